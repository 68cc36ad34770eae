// Presents a tile mechanic the first time it comes up.
#pragma once

#include "core/prelude.hpp"
#include "level/mechanics/mechanics.hpp"

namespace game {

// What the panel's view animates. Each carries a canvas group.
struct IPuzzleMechanicsIntroductionPanelVisual {
  Ref<Node> MechanicImage;
  Ref<Node> MechanicIcon;
  Ref<Node> MechanicText;
  Ref<Node> NewTileTypeUnlockedText;
  Ref<Node> TapToClose;
};

class PuzzleMechanicsIntroductionPanel : public Component {
 public:
  // Long enough to be read before a stray tap can close it.
  static constexpr float kClosableAfter = 2.75f;

  struct MechanicIconPair {
    MECHANICS _type = MECHANICS::MECHANIC_NONE;
    // Put together from the board's own pictures, so that they always look like the real tiles.
    Template _image;
    Template _icon;
    std::string _name;
    std::string _rule;
  };
  struct Parts {
    std::vector<MechanicIconPair> images;
    Ref<Node> imageSpot;
    Ref<Node> iconSpot;
    Ref<Text> name;
    Ref<Text> rule;
  };
  explicit PuzzleMechanicsIntroductionPanel(Parts parts) : _parts(std::move(parts)) {}

  void Show(MECHANICS mechanicType);
  void OnCloseButtonClick();
  // Until then its close button turns taps away.
  bool IsClosable() const;

 private:
  Parts _parts;
  double _closableAfterTime = 0;
};

// Plays the panel's entrance each time it is shown.
class PuzzleMechanicsIntroductionPanelView : public Component {
 public:
  explicit PuzzleMechanicsIntroductionPanelView(IPuzzleMechanicsIntroductionPanelVisual visual) : _visual(visual) {}

 private:
  void OnEnable() override;

  IPuzzleMechanicsIntroductionPanelVisual _visual;
  std::vector<Tween> _entrance;
};

// Fills its parent, and starts hidden.
Ref<PuzzleMechanicsIntroductionPanel> BuildMechanicsIntroduction(Node& canvas);

}  // namespace game
