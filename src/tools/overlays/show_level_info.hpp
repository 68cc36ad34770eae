// Names the level that the play button starts and, in master mode, the season.
#pragma once

#include "core/prelude.hpp"
#include "ui/theme/buttons.hpp"

namespace game {

class ShowLevelInfo : public Component {
 public:
  struct Parts {
    Ref<Text> header;
    Ref<Text> body;
    Ref<theme::Plate> img;
    Ref<Node> masterModeSeason;
    Ref<Text> masterModeText;
  };
  explicit ShowLevelInfo(const Parts& parts) : _parts(parts) {}

 private:
  void OnEnable() override;

  Parts _parts;
};

// Takes over the label of a text button.
void AddLevelInfo(const theme::ButtonView& playButton);

}  // namespace game
