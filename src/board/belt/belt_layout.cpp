#include "board/belt/belt_configurations.hpp"
#include "board/belt/belt_modifications.hpp"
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

constexpr int kNormalSlots = 7;
constexpr int kExtendedSlots = 8;
// The belt's own units in one world unit.
constexpr float kUnit = 1 / TilesBelt::kScale;
constexpr float kHalfWidth = BeltConfiguration::beltWidth / 2;
constexpr Vec2 kPictureSize{18.6f, 3.8f};
// Below the belt, and near enough to the stashed tiles for a short ray to find them.
constexpr float kStashPointDepth = 24;

float PointX(int index, int count) {
  return -kHalfWidth + BeltConfiguration::beltWidth * static_cast<float>(index) / static_cast<float>(count - 1);
}

// A spray of dust and stars that runs along the belt while it is rebuilt.
Node& AddConstruction(Node& flat) {
  Node& construction = flat.AddChild("construction");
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

Ref<IBeltConfiguration> AddLayout(Node& belt, const std::string& name, BeltConfigType type, int slots) {
  Node& layout = belt.AddChild(name);
  layout.SetActive(false);
  Refs<Node> points;
  for (int index = 0; index < slots; ++index) {
    points.emplace_back(layout.AddChild("point"));
    points.back()->SetLocalPosition({PointX(index, slots), 0, 0});
  }
  Node& flat = AddFlatChild(layout, "flat");
  const auto graphic = AddSprite(flat, "picture", Picture("board/belt/" + name),
                                 kPictureSize * kUnit / BeltConfiguration::kGraphicScale, {0, -0.2f * kUnit, 1});
  return layout.Add<BeltConfiguration>({.configType = type,
                                        .points = points,
                                        .graphic = graphic,
                                        .construction = AddConstruction(flat),
                                        .birthPoint = {kHalfWidth, 0, 0},
                                        .deathPoint = {-kHalfWidth, 0, 0}});
}

Ref<IBeltModification> AddBlocker(Node& belt) {
  Node& blocker = AddFlatChild(belt, "blocker");
  blocker.SetActive(false);
  const auto ice = AddSprite(blocker, "ice", Picture("board/belt/blocker"), Vec2(2.5f * kUnit));
  return blocker.Add<BeltModification_SlotBlocker>(
      {.graphic = ice, .birthPoint = {0, -0.03f, 0.5f}, .deathPoint = {0, 1.5f, 0.5f}});
}

Ref<StashPoints> AddStashPoints(Node& belt) {
  const auto stash = belt.AddChild("stash_points").Add<StashPoints>();
  for (int index = 0; index < kExtendedSlots; ++index) {
    Node& point =
        AddFlatChild(stash->node(), "point",
                     {PointX(index, kExtendedSlots), -kStashPointDepth * kUnit, board_space::kStashAboveBelt * kUnit});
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
  configurations->configurationsList = {AddLayout(belt, "normal", BeltConfigType::NORMAL, kNormalSlots),
                                        AddLayout(belt, "extended", BeltConfigType::EXTENDED, kExtendedSlots)};
  configurations->modifications = modifications;
  modifications->configurations = configurations;
  modifications->_modificationsList = {AddBlocker(belt)};

  return belt.Add<TilesBelt>({.configurations = configurations,
                              .modifications = modifications,
                              .feedback = feedback,
                              .stashPoints = AddStashPoints(belt),
                              .stash = belt.AddChild("stash"),
                              .points = belt.AddChild("slots"),
                              .slot = BuildSlot});
}

}  // namespace game
