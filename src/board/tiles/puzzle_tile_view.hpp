// Shows a tile's state with colours, sprites and sorting orders, fades it, and plays the idle hint's pulse.
#pragma once

#include <array>

#include "board/tiles/i_puzzle_tile.hpp"

namespace game {

class PuzzleTileView final : public Component, public IPuzzleTileView {
 public:
  static constexpr float COLOR_DISABLED = 157.0f / 255;
  static constexpr float COLOR_STASHED = COLOR_DISABLED;
  static constexpr float COLOR_ENABLED = 1;
  static constexpr float COLOR_STASHEDTOP = COLOR_ENABLED;
  // The alpha that state changes use: 0 while a board is being built.
  static inline Global<float> GLOBAL_FADE_VALUE{1.0f};

  struct Parts {
    Ref<SpriteRenderer> content;
    Ref<SpriteRenderer> tile;
    Ref<SpriteRenderer> tile_depth;
    Ref<SpriteRenderer> tile_shadow;
    Ref<TrailRenderer> trail;
    Picture tile_side_active;
    // Of a tile in a side stack or a pile.
    Picture tile_side_inactive;
  };
  explicit PuzzleTileView(const Parts& parts) : _parts(parts) {}

  void Init(IPuzzleTile& tile) override;
  void Fade(float value, float time) override;
  void FadeOut(float value, float time) override { Fade(value, time); }
  void SetSortingOrder(int order) override;
  void SetGraphics(const GraphicsCollectionTile& sprites) override;
  void StartHintAnimation() override;
  void StopHintAnimation() override;

 private:
  std::array<Ref<SpriteRenderer>, 3> Body() const { return {_parts.tile, _parts.content, _parts.tile_depth}; }
  void OnStateChanged(PuzzleTileState state);
  void Shade(float grey, float shadowAlpha, float seconds);
  void ShowSide(bool stacked);
  void ShowCollected();

  Parts _parts;
  Ref<IPuzzleTile> _puzzleTile;
  Tween _hintAnimation;
  Vec3 _hintAnimaitonInitialScale = kOne;
};

}  // namespace game
