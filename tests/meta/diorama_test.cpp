/*
 * Checks the plans, sets and characters that locations are made of, without booting the home
 * screen. The first three tests read each authored location's plan and compare looks, pictures and
 * ground pair by pair, so a newly authored location comes under the same rules. The last two build
 * a set and characters in the scene, send triggers to their state machines and watch whether nodes
 * or joints move.
 */
#include <gtest/gtest.h>

#include "driver/decorating.hpp"
#include "driver/fixture.hpp"
#include "engine/motion/state_machine.hpp"
#include "engine/render/bitmap.hpp"
#include "meta/diorama/character_model.hpp"
#include "meta/diorama/location_data.hpp"
#include "meta/diorama/location_plan.hpp"

namespace game {
namespace {

using Diorama = EngineTest;

TEST_F(Diorama, EveryLookOfAPropDiffersFromTheOthersInShapeAndColour) {
  // Two looks differ in shape when either the number of indices or the upper corner of the model
  // differs, so a mesh with as many indices but another height passes.
  const auto shapeOf = [](const LookPlan& look) { return std::pair(look.model.mesh->indices.size(), look.model.max); };
  for (const std::string& id : driver::AuthoredLocations()) {
    for (const PropPlan& prop : ReadLocationPlan(FindLocation(id)->objAdress).props) {
      for (int a = 0; a < kLookCount; ++a) {
        for (int b = 0; b < a; ++b) {
          SCOPED_TRACE(testing::Message() << id << " " << prop.name << ", looks " << b << " and " << a);
          EXPECT_NE(shapeOf(prop.looks[a]), shapeOf(prop.looks[b]));
          EXPECT_NE(prop.looks[a].swatch, prop.looks[b].swatch);
        }
      }
    }
  }
}

// Each look's picture shows the prop filling much of it, and no two of one prop's pictures are alike.
TEST_F(Diorama, EveryLookOfEveryPropHasAPictureOfItsOwn) {
  constexpr double kLeastCover = 0.03;
  constexpr double kMostCover = 0.9;
  for (const std::string& id : driver::AuthoredLocations()) {
    const std::string& file = FindLocation(id)->objAdress;
    for (const PropPlan& prop : ReadLocationPlan(file).props) {
      std::vector<std::vector<std::uint8_t>> looks;
      for (int look = 0; look < kLookCount; ++look) {
        const std::string name = PropPictureName(file, prop.id, look);
        SCOPED_TRACE(testing::Message() << id << " " << prop.name << ", look " << look);
        ASSERT_TRUE(Picture::Exists(name));
        const Bitmap picture = Bitmap::FromPng(Assets().Read("art/" + name + ".png"));
        double cover = 0;
        // Pixels are four bytes with alpha last, so this adds up opacity from 0 to 1 for each
        // pixel. After the division, 100 pixels with 20 opaque and 10 at alpha 51 give a cover of
        // 0.22.
        for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) cover += picture.pixels[alpha] / 255.0;
        cover /= static_cast<double>(picture.width * picture.height);
        EXPECT_GT(cover, kLeastCover);
        EXPECT_LT(cover, kMostCover);
        EXPECT_EQ(std::ranges::count(looks, picture.pixels), 0);
        looks.push_back(picture.pixels);
      }
    }
  }
}

// Every look of a prop counts, so that no option reaches into a neighbour's ground.
TEST_F(Diorama, NoTwoPropsShareGround) {
  for (const std::string& id : driver::AuthoredLocations()) {
    const auto props = ReadLocationPlan(FindLocation(id)->objAdress).props;
    for (std::size_t a = 0; a < props.size(); ++a) {
      for (std::size_t b = 0; b < a; ++b) {
        const Bounds& one = props[a].bounds;
        const Bounds& other = props[b].bounds;
        // A gap along x or z is enough. Height is ignored, so a prop hanging over another's ground
        // still fails, while edges may touch: one ending at x 2 and the next starting at 2 are
        // apart.
        const bool apart = one.max.x <= other.min.x || other.max.x <= one.min.x || one.max.z <= other.min.z ||
                           other.max.z <= one.min.z;
        EXPECT_TRUE(apart) << id << ": " << props[a].name << " and " << props[b].name;
      }
    }
  }
}

TEST_F(Diorama, AMovingLookHoldsStillWhileFrozen) {
  const LocationSet park = BuildLocationSet(*FindLocation("PARK"), SceneRoot());
  Node& carousel = *std::ranges::find(park.props, "Carousel", &PropSet::name)->plain.node;
  const auto turnsAfter = [&](std::string_view trigger) {
    carousel.Get<StateMachine>()->SetTrigger(trigger);
    // Lets the trigger take hold before the first rotation is read, so a last bit of turning is
    // not taken for movement while frozen.
    Frames(2);
    const Quat before = carousel.child(0).localRotation();
    Wait(0.5);
    return carousel.child(0).localRotation() != before;
  };
  EXPECT_FALSE(turnsAfter("freeze"));
  EXPECT_TRUE(turnsAfter("continue"));
}

TEST_F(Diorama, EverythingInAWardrobeCanBeWornAndEveryStateHasItsClip) {
  for (const std::string_view name : {"boy", "girl", "cashier", "main"}) {
    Node& node = BuildCharacter(name, SceneRoot());
    const auto model = node.Get<ICharacterModel>();
    const Wardrobe& wardrobe = model->wardrobe();
    // Read before the first Dress call; each accessory must change this index count to prove that
    // it shows on the mesh.
    const std::size_t bareHeaded = node.Get<MeshRenderer>()->mesh->indices.size();
    const Outfit first{wardrobe.skins[0], wardrobe.hairStyles[0].name, wardrobe.hairStyles[0].textures[0]};
    // The loops each vary one part and keep the rest of the first outfit, so the calls add up
    // instead of multiplying: 3 skins and 4 hair textures take 7 calls, not 12.
    for (const std::string& skin : wardrobe.skins) model->Dress({skin, first.hairStyle, first.hairTexture});
    for (const Wearable& hair : wardrobe.hairStyles) {
      for (const std::string& colour : hair.textures) model->Dress({first.skin, hair.name, colour});
    }
    for (const Wearable& accessory : wardrobe.accessories) {
      for (const std::string& colour : accessory.textures) {
        model->Dress({first.skin, first.hairStyle, first.hairTexture, accessory.name, colour});
        EXPECT_NE(node.Get<MeshRenderer>()->mesh->indices.size(), bareHeaded) << accessory.name;
      }
    }

    const auto pose = [&node] {
      std::vector<Mat4> joints;
      for (const Ref<Node>& joint : node.Get<MeshRenderer>()->joints) joints.push_back(joint->worldMatrix());
      return joints;
    };
    for (const std::string& trigger : node.Get<StateMachine>()->TriggerNames()) {
      node.Get<StateMachine>()->SetTrigger(trigger);
      Wait(0.25);
      const auto before = pose();
      Frames(3);
      // One joint moving within three frames is enough; a state without a clip would leave the
      // matrices as they were.
      EXPECT_NE(pose(), before) << name << " " << trigger;
    }
  }
}

}  // namespace
}  // namespace game
