// The loading screen's version label.
#pragma once

#include "core/prelude.hpp"

namespace game {

class DisplayGameVersion final : public Component {
 public:
  explicit DisplayGameVersion(Ref<Text> label) : versionTxt(label) {}

  Ref<Text> versionTxt;

 private:
  void OnCreate() override { Show(); }
  void OnStart() override;
  void Show();
};

}  // namespace game
