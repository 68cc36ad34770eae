// Presents a tile mechanic the first time it comes up.
#pragma once

#include "core/prelude.hpp"
#include "level/mechanics/mechanics.hpp"

namespace game {

struct MechanicsIntroductionVisual {
  Ref<Image> MechanicImage;
  Ref<Image> MechanicIcon;
  Ref<Text> MechanicText;
  Ref<Text> NewTileTypeUnlockedText;
  Ref<Text> TapToClose;
};

class PuzzleMechanicsIntroductionPanel : public Component {
 public:
  // Long enough to be read before a stray tap can close it.
  static constexpr float kClosableAfter = 2.75f;

  struct MechanicIconPair {
    MECHANICS _type = MECHANICS::MECHANIC_NONE;
    Picture _image;
    Picture _icon;
    std::string _name;
  };
  struct Parts {
    std::vector<MechanicIconPair> images;
    MechanicsIntroductionVisual visual;
  };
  explicit PuzzleMechanicsIntroductionPanel(Parts parts) : _parts(std::move(parts)) {}

  void Show(MECHANICS mechanicType);
  void OnCloseButtonClick();

 private:
  Parts _parts;
  double _closableAfterTime = 0;
};

// Plays the panel's entrance each time it is shown.
class PuzzleMechanicsIntroductionPanelView : public Component {
 public:
  explicit PuzzleMechanicsIntroductionPanelView(MechanicsIntroductionVisual visual) : _visual(visual) {}

 private:
  void OnEnable() override;

  MechanicsIntroductionVisual _visual;
};

// Fills its parent, and starts hidden.
Ref<PuzzleMechanicsIntroductionPanel> BuildMechanicsIntroduction(Node& canvas);

}  // namespace game
