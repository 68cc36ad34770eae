/*
 * Builds the belt's node tree: two layouts with their points and pictures, the slot blocker, the
 * stash points and the holders for stash and slots, then hands them to TilesBelt. The belt root is
 * scaled by TilesBelt::kScale, and multiplying by kUnit cancels that where a size is meant in
 * world units. Layouts, the blocker and the construction effect start inactive. The layouts come
 * first, because the stash spacing is read from the last of them.
 */
#include "board/belt/belt_configurations.hpp"
#include "board/belt/belt_modifications.hpp"
#include "board/belt/belt_points_alignment.hpp"
#include "board/belt/belt_slot.hpp"
#include "board/belt/stash_stack_visual.hpp"
#include "board/belt/tiles_belt.hpp"
#include "board/board_space.hpp"
#include "board/board_sprites.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/theme/effects.hpp"

namespace game {
namespace {

constexpr int kStashPoints = BeltConfiguration_Extended::kSlots;
// The belt's own units in one world unit.
constexpr float kUnit = 1 / TilesBelt::kScale;
// Both layouts run from -3.72 to 3.72, so the extended one fits its eighth slot by narrower steps:
// about 1.06 instead of 1.24.
constexpr float kHalfWidth = BeltConfiguration::beltWidth / 2;
constexpr Vec2 kPictureSize{18.6f, 3.8f};
// Below the belt, and near enough to the stashed tiles for a short ray to find them.
constexpr float kStashPointDepth = 24;

std::vector<BeltPointsSettings> PointRows() {
  return {{._x0 = -kHalfWidth,
           ._x1 = kHalfWidth,
           ._slotsCount = BeltConfiguration_Normal::kSlots,
           ._sprite = Picture("board/belt/normal")},
          {._x0 = -kHalfWidth,
           ._x1 = kHalfWidth,
           ._slotsCount = BeltConfiguration_Extended::kSlots,
           ._sprite = Picture("board/belt/extended"),
           .MODS = {BeltPointsMod::EXTEND}}};
}

// A spray of dust and stars that runs along the belt while it is rebuilt.
Node& AddConstruction(Node& flat) {
  Node& construction = flat.AddChild("construction");
  // Stays hidden until Sweep turns it on for the length of a switch.
  construction.SetActive(false);
  AddSprite(construction, "hammer", Picture("board/belt/hammer"), Vec2(1.5f), {0, 0.3f, 0})->sortingOrder =
      board_space::kEffectOrder + 1;
  const auto dust =
      construction.AddChild("dust").Add<ParticleSystem>({.pictures = {Picture("ui/puff"), Picture("ui/sparkle")},
                                                         .rate = 140,
                                                         .loop = true,
                                                         .lifetime = {0.2f, 0.35f},
                                                         .speed = {0.5f, 2},
                                                         .size = {0.5f, 1.1f},
                                                         .area = {1, 1, 0},
                                                         .endSize = 0.3f,
                                                         .worldSpace = true});
  dust->sortingOrder = board_space::kEffectOrder;
  return construction;
}

// Layout supplies the slot count and picture scale at compile time, so the number of points made
// matches the step that GetStepSize derives from the same kSlots.
template <class Layout>
Ref<IBeltConfiguration> AddLayout(Node& belt, const std::string& name, BeltConfigType type) {
  Node& root = belt.AddChild(name);
  root.SetActive(false);
  Node& row = root.AddChild("points");
  for (int index = 0; index < Layout::kSlots; ++index) row.AddChild("point");
  Node& flat = AddFlatChild(root, "flat");

  const auto layout = root.Add<Layout>();
  layout->configType = type;
  layout->points = row.ChildRefs();
  // Settle scales the picture by kGraphicScale, so the size is divided by it here: 18.6 / 0.85,
  // scaled by 0.85, is 18.6 again. BeltConfiguration_Normal::OnCreate reads the picture's position
  // and needs this field set by then.
  layout->graphic = AddSprite(flat, "picture", {}, kPictureSize * kUnit / Layout::kGraphicScale, {0, -0.2f * kUnit, 1});
  layout->construction = AddConstruction(flat);
  // SwitchIn sweeps from right to left between these ends, and SwitchOut from left to right.
  layout->birthPoint = {kHalfWidth, 0, 0};
  layout->deathPoint = {-kHalfWidth, 0, 0};

  const Ref<BeltPointsAlignment> alignment = row.Add<BeltPointsAlignment>(PointRows(), layout->graphic);
  if (type == BeltConfigType::EXTENDED) {
    alignment->Mod_Add(BeltPointsMod::EXTEND);
  } else {
    alignment->Setup();
  }
  return layout;
}

Ref<IBeltModification> AddBlocker(Node& belt) {
  Node& blocker = AddFlatChild(belt, "blocker");
  blocker.SetActive(false);
  const auto ice = AddSprite(blocker, "ice", Picture("board/belt/blocker"), Vec2(2.5f * kUnit));
  return blocker.Add<BeltModification_SlotBlocker>(
      {.graphic = ice, .birthPoint = {0, -0.03f, 0.5f}, .deathPoint = {0, 1.5f, 0.5f}});
}

// One over each slot of the widest layout, so that no pile has to move when the layout changes.
Ref<StashPoints> AddStashPoints(Node& belt, float step) {
  // The step passed in is the extended layout's, 7.44 / 7 or about 1.063, which puts point 0 at
  // -3.72 and point 7 at 3.72.
  const auto stash = belt.AddChild("stash_points").Add<StashPoints>();
  for (int index = 0; index < kStashPoints; ++index) {
    Node& point = AddFlatChild(stash->node(), "point",
                               {step * static_cast<float>(index) - kHalfWidth, -kStashPointDepth * kUnit,
                                board_space::kStashAboveBelt * kUnit});
    // Cancels the belt's scale, so what is placed under a point keeps its world size.
    point.SetLocalScale(kUnit);
    stash->points.emplace_back(point);
  }
  return stash;
}

Node& BuildSlot(Node& parent) {
  Node& slot = parent.AddChild("slot");
  slot.SetLocalScale(kUnit);
  slot.Add<BeltSlot>();
  return slot;
}

}  // namespace

Ref<TilesBelt> BuildBelt(Node& parent, Ref<IMatchFeedbackProvider> feedback) {
  Node& belt = parent.AddChild("belt");
  belt.layer = board_space::kBeltLayer;
  belt.SetLocalScale(TilesBelt::kScale);

  const auto configurations = belt.Add<BeltConfigurations>();
  const auto modifications = belt.Add<BeltModifications>();
  // The extended layout must stay last: back() below supplies the step for the stash points, and
  // the normal layout's wider step would spread eight points past the belt's end.
  configurations->configurationsList = {
      AddLayout<BeltConfiguration_Normal>(belt, "normal", BeltConfigType::NORMAL),
      AddLayout<BeltConfiguration_Extended>(belt, "extended", BeltConfigType::EXTENDED)};
  // The two components refer to each other, so both are added before either is wired.
  configurations->modifications = modifications;
  modifications->configurations = configurations;
  modifications->_modificationsList = {AddBlocker(belt)};

  return belt.Add<TilesBelt>(
      {.configurations = configurations,
       .modifications = modifications,
       .feedback = feedback,
       .stashPoints = AddStashPoints(belt, configurations->configurationsList.back()->GetStepSize()),
       .stash = belt.AddChild("stash"),
       .points = belt.AddChild("slots"),
       .slot = BuildSlot});
}

}  // namespace game
