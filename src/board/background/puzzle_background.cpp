/*
 * Builds and drives the backdrop: one stretched picture over a plain ground, with 72 logos in a
 * staggered grid on top. SetBackground picks a random set of the asked kind, and Apply puts it on
 * the existing images, so no nodes are made after the build. The static calls go through instance,
 * which OnCreate sets, and do nothing before that. Fade animates what Apply has set up.
 */
#include "board/background/puzzle_background.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/scene/random.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "level/master/master_mode.hpp"
#include "level/start/loader_puzzle_scene.hpp"
#include "meta/diorama/location_data.hpp"
#include "ui/theme/order.hpp"
#include "ui/theme/palette.hpp"

namespace game {
namespace {

constexpr float kFadeTime = 0.1f;
// Enough cells of the usual size for the tallest screen.
constexpr int kLogoColumns = 6;
constexpr int kLogoRows = 12;
// Of a cell.
constexpr float kLogoShare = 0.46f;
constexpr float kLogoTilt = 18;

// Rows run from the top, every other one shifted by half a cell.
Place LogoPlace(int index, float cell) {
  // With a cell of 256, index 7 is row 1, column 1: inGrid is (1.75, 1.5), less the half grid (3,
  // 6) that is (-1.25, -4.5), and the logo lands at (-320, 1152) from the centre.
  const int row = index / kLogoColumns;
  const Vec2 inGrid(static_cast<float>(index % kLogoColumns) + (row % 2 == 0 ? 0.25f : 0.75f), row + 0.5f);
  return place::Centre(Vec2(cell * kLogoShare), (inGrid - Vec2(kLogoColumns, kLogoRows) / 2.0f) * Vec2(cell, -cell));
}

std::vector<Puzzle_Background_Data> CurrentLocationBackgrounds() {
  const auto loader = Loader_PuzzleScene::instance;
  const LocationData* location = loader ? FindLocation(loader->locationName()) : nullptr;
  return location ? LoadBackgrounds(location->puzzle_backgrounds) : std::vector<Puzzle_Background_Data>();
}

}  // namespace

void Puzzle_Background::OnCreate() { instance = this; }

void Puzzle_Background::OnEnable() { SetPositiveBackground(); }

void Puzzle_Background::SetPositiveBackground() {
  if (instance) instance->SetBackground(MasterMode::IsMasterMode() ? BackgroundType::master : BackgroundType::positive);
}

void Puzzle_Background::SetBackground(BackgroundType type) {
  const auto sets = type == BackgroundType::positive   ? CurrentLocationBackgrounds()
                    : type == BackgroundType::negative ? _parts.negative_backgrounds
                                                       : _parts.master_backgrounds;
  // Each call draws again. When there is no set, as with no loader or an unknown location, the
  // current look stays.
  if (!sets.empty()) Apply(sets[rng::Index(sets)]);
}

void Puzzle_Background::Apply(const Puzzle_Background_Data& set) {
  if (!set.background.empty()) _parts.background->picture = set.background[rng::Index(set.background)];
  logos_target_fade = set.logos_fade;
  for (int index = 0; const auto& logo : _parts.logos_holders) {
    // A fade still running would overwrite the colour set below.
    tween::Kill(logo);
    logo->picture = set.logo;
    logo->color = kWhite.WithAlpha(set.logos_fade);
    logo->rect().SetPlace(LogoPlace(index, set.logo_sizes));
    // The index is compared before it is raised: a limit of 10 keeps logos 0 to 9. The default of
    // 88 is above the 72 logos built, so it hides none.
    if (index++ >= set.logos_count_limit) logo->node().SetActive(false);
  }
}

void Puzzle_Background::Fade(float end) {
  if (!instance || !instance->initialized) return;
  tween::Fade(*instance->_parts.background, end, kFadeTime);
  // Logos are either at their set's alpha or gone: Fade(0.5f) takes the picture to half but the
  // logos to their full logos_fade.
  instance->Change_Logos_Fade(end > 0, kFadeTime);
}

void Puzzle_Background::Change_Logos_Fade(bool toggle, float speed) {
  for (const auto& logo : _parts.logos_holders) tween::Fade(*logo, toggle ? logos_target_fade : 0, speed);
}

Ref<Puzzle_Background> BuildPuzzleBackground(Node& parent) {
  Node& canvas = AddCanvas(parent, "background", order::kBackground);
  AddImage(canvas, "ground", place::Fill(), {}, theme::kDeepViolet);
  const auto picture = AddImage(canvas, "picture", place::Fill(), Picture("board/backgrounds/park_1"));
  picture->mode = Image::Mode::Stretch;

  Refs<Image> logos;
  for (int index = 0; index < kLogoColumns * kLogoRows; ++index) {
    // No picture, size or colour yet; Apply gives all three.
    logos.push_back(AddImage(canvas, "logo", place::Centre({0, 0}), {}, kClear));
    logos.back()->node().SetLocalEuler({0, 0, index / kLogoColumns % 2 == 0 ? kLogoTilt : -kLogoTilt});
  }
  return canvas.Add<Puzzle_Background>({.background = picture,
                                        .logos_holders = logos,
                                        .negative_backgrounds = LoadBackgrounds({"negative"}),
                                        .master_backgrounds = LoadBackgrounds({"master"})});
}

}  // namespace game
