// The ground behind the board: the location's own, master mode's, or a cold one while a penalty perk holds.
#pragma once

#include "board/background/puzzle_background_data.hpp"

namespace game {

class Puzzle_Background final : public Component {
 public:
  static inline Ref<Puzzle_Background> instance;

  struct Parts {
    Ref<Image> background;
    // In grid order.
    Refs<Image> logos_holders;
    std::vector<Puzzle_Background_Data> negative_backgrounds;
    std::vector<Puzzle_Background_Data> master_backgrounds;
  };
  explicit Puzzle_Background(Parts parts) : _parts(std::move(parts)) {}

  void SetBackground(BackgroundType type);
  static void SetPositiveBackground();
  static void Fade(float end);
  void Change_Logos_Fade(bool toggle, float speed);

  bool initialized = true;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Apply(const Puzzle_Background_Data& set);

  Parts _parts;
  float logos_target_fade = 0;
};

Ref<Puzzle_Background> BuildPuzzleBackground(Node& parent);

}  // namespace game
