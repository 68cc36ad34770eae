/*
 * Checks when the gate lets a frame be presented: the first one, one that differs from the last,
 * or one asked for by Redraw. The fixture builds a small scene, and Presents runs a frame and then
 * asks the gate. Each such question also updates what the gate compares with, so asking twice
 * without a change gives true and then false. The last test also looks at the recorded frame to
 * see what was left out of it.
 */
#include "engine/render/frame_gate.hpp"

#include "driver/fixture.hpp"
#include "engine/modelling/solids.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect.hpp"

namespace engine {
namespace {

// A little of everything that a frame can show: a lit and shadowed block, a sprite, a text and a masked canvas.
class Gate : public EngineTest {
 protected:
  // The members below are built before this body runs, in the order of their declaration, so the
  // window has to stand ahead of its mask. The image is added here, once the window exists.
  Gate() {
    SetScreen(270, 480);
    camera->node().SetPosition({0, 0, -10});
    camera->background = kBlack;
    sun->node().SetLocalEuler({45, 0, 0});
    block->node().SetPosition({-2, 0, 0});
    sprite->node().SetPosition({2, 0, 0});
    sprite->solid = true;
    text->text = "12";
    image = AddImage(window, "image", place::Centre({400, 400}), {}, kWhite);
  }

  // Runs a frame and answers whether a window would present it.
  bool Presents() {
    Frames();
    return gate.Pass();
  }

  FrameGate gate;
  Ref<Camera> camera = Node::Create("camera").Add<Camera>();
  Ref<Light> sun = Node::Create("sun").Add<Light>();
  Ref<MeshRenderer> block =
      Node::Create("block").Add<MeshRenderer>(std::make_shared<Mesh>(modelling::RoundedBox({1, 1, 1}, 0, 1, kWhite)));
  Ref<SpriteRenderer> sprite = Node::Create("sprite").Add<SpriteRenderer>(Picture(), Vec2(1));
  Ref<WorldText> text = Node::Create("text").Add<WorldText>();
  Node& window = AddRect(AddCanvas(SceneRoot(), "canvas", 0), "window", place::Centre({300, 300}));
  Ref<Mask> mask = window.Add<Mask>();
  Ref<Image> image;
  Node& empty = Node::Create("empty");
};

TEST_F(Gate, LetsThroughTheFirstFrameEveryChangeOfThePictureAndAskedRedraws) {
  EXPECT_TRUE(Presents());
  // Nothing has changed since the last call, so the same picture is not presented twice.
  EXPECT_FALSE(Presents());
  gate.Redraw();
  EXPECT_TRUE(Presents());
  EXPECT_FALSE(Presents());

  // The walks note what a node's components are: a component that comes or goes must still be seen at once.
  Ref<SpriteRenderer> added;
  // The changes pile up: each starts from the scene that the one before it left, and the second
  // entry destroys the sprite that the first one made. Many steps are tiny, such as 0.001 in a
  // position, to show that small differences count too.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a sprite on a node that drew nothing",
       [&] {
         added = empty.Add<SpriteRenderer>(Picture(), Vec2(1));
         added->solid = true;
       }},
      {"that sprite taken away", [&] { added->Destroy(); }},
      {"a group fading the canvas", [&] { window.Add<CanvasGroup>()->alpha = 0.5f; }},
      {"a sprite's colour", [&] { sprite->color = kWhite.WithAlpha(0.5f); }},
      {"a sprite's place", [&] { sprite->node().SetPosition({2, 0.001f, 0}); }},
      {"a text", [&] { text->text = "13"; }},
      {"a mesh's place", [&] { block->node().SetPosition({-2, 0.001f, 0}); }},
      {"a mesh's material", [&] { block->material.color = Color{1, 1, 0.99f}; }},
      {"a mesh that stops casting a shadow", [&] { block->castsShadow = false; }},
      {"the background", [&] { camera->background = Color{0, 0, 0.01f}; }},
      {"the camera's place", [&] { camera->node().SetPosition({0, 0, -10.001f}); }},
      {"the light's colour", [&] { sun->lighting.sun = kWhite; }},
      {"the light's direction", [&] { sun->node().SetLocalEuler({45, 1, 0}); }},
      {"shadows switched off", [] { quality::SetShadows(ShadowQuality::None); }},
      {"a mask's corners", [&] { mask->cornerRadius = 10; }},
      {"an image's size", [&] { image->node().Get<Rect>()->SetSize({401, 400}); }},
      {"the screen's size", [&] { SetScreen(270, 481); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(Presents()) << what;
    // The new picture must have become the one compared with, or a single change would keep
    // presenting frames.
    EXPECT_FALSE(Presents()) << what;
  }
}

TEST_F(Gate, HoldsBackChangesThatShowNothing) {
  EXPECT_TRUE(Presents());
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a node that draws nothing moved", [&] { empty.SetPosition({1, 2, 3}); }},
      {"a text given the same words again", [&] { text->text = std::string("1") + "2"; }},
      {"a sprite that the camera does not see",
       [&] {
         sprite->node().layer = 5;
         camera->layerMask = ~(1U << 5);
         // Hiding the sprite is itself a visible change. This frame and Pass use it up, so the
         // answer that follows is about the colour alone.
         Frames();
         gate.Pass();
         sprite->color = kWhite.WithAlpha(0.5f);
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_FALSE(Presents()) << what;
  }
}

// A picture that lays opaque colour over the whole screen hides all before it: that is not drawn, and what changes
// there shows nothing. A picture that leaves any pixel of it to show through hides nothing.
TEST_F(Gate, WhatAnOpaquePictureHidesOnTheWholeScreenIsNeitherDrawnNorAChange) {
  constexpr Color kRed{1, 0, 0};
  constexpr Color kGreen{0, 1, 0};
  constexpr Color kBlue{0, 0, 1};
  Node& over = AddCanvas(SceneRoot(), "over", 5);
  const Ref<Image> cover = AddImage(over, "cover", place::Fill(), {}, kBlue);
  // A gradient between two opaque colours still covers everything behind it.
  cover->bottomColor = kRed;
  // The label is half transparent, but what shows through it is the cover, so the scene stays
  // hidden.
  const Ref<Image> label = AddImage(over, "label", place::Centre({100, 100}), {}, kWhite.WithAlpha(0.5f));
  EXPECT_TRUE(Presents());
  EXPECT_FALSE(Presents());
  // An assertion that stops the test, because the next line takes the front of the list.
  ASSERT_EQ(gate.shown().passes.size(), 1U);
  EXPECT_EQ(gate.shown().passes.front().batches.size(), 1U);
  // Two quads of four vertices. The image on the lower canvas would add another four.
  EXPECT_EQ(gate.shown().vertices.size(), 8U) << "the cover and the label over it";
  EXPECT_EQ(gate.shown().cells().size(), 1U);

  // All of these lie behind the cover: the world is drawn before the canvases, and the image's
  // canvas has order 0 against 5.
  const std::pair<const char*, std::function<void()>> hidden[] = {
      {"a mesh's place", [&] { block->node().SetPosition({-2, 0.5f, 0}); }},
      {"a sprite's colour", [&] { sprite->color = kGreen.WithAlpha(0.5f); }},
      {"a text", [&] { text->text = "99"; }},
      {"the light", [&] { sun->node().SetLocalEuler({40, 10, 0}); }},
      {"the camera", [&] { camera->node().SetPosition({0, 1, -10}); }},
      {"an image under the cover", [&] { image->color = kRed; }},
  };
  for (const auto& [what, change] : hidden) {
    change();
    EXPECT_FALSE(Presents()) << what;
  }
  label->color = kGreen;
  EXPECT_TRUE(Presents()) << "what lies over the cover still shows";

  // Each entry opens the cover in one way. The inset of the third is the canvas width divided by
  // the screen width, which is one screen pixel in canvas units.
  const std::pair<const char*, std::function<void()>> leaky[] = {
      {"a cover that lets a little through", [&] { cover->color = kBlue.WithAlpha(0.99f); }},
      {"a cover fading at the bottom", [&] { cover->bottomColor = kRed.WithAlpha(0.5f); }},
      {"a cover a pixel short of the edge",
       [&] { cover->rect().SetPlace(place::Fill({.left = kCanvasWidth / screen::Size().x})); }},
      {"a cover turned a little", [&] { cover->node().SetLocalEuler({0, 0, 0.5f}); }},
      {"a cover of a picture with soft edges", [&] { cover->picture = atlas::Dot(); }},
      {"a cover with round corners", [&] { cover->node().Add<Mask>()->cornerRadius = 20; }},
      {"a cover switched off", [&] { cover->node().SetActive(false); }},
  };
  for (const auto& [what, change] : leaky) {
    // Undoes the previous entry so that one leak is tested at a time. A mask is not removed here,
    // which the last entry can bear because a cover switched off hides nothing anyway.
    cover->color = kBlue;
    cover->bottomColor = kRed;
    cover->picture = {};
    cover->rect().SetPlace(place::Fill());
    cover->node().SetLocalEuler({0, 0, 0});
    cover->node().SetActive(true);
    Frames();
    gate.Pass();
    change();
    // Takes in the change to the cover itself, so that the answer below depends on the block
    // alone.
    Frames();
    gate.Pass();
    // Moves on from where the block stands, so every round makes a new difference.
    block->node().SetPosition(block->node().position() + Vec3(0.01f, 0, 0));
    EXPECT_TRUE(Presents()) << what;
    // The recorded frame must contain meshes again, which shows that the world was really drawn
    // and not just that something changed.
    EXPECT_GT(std::ranges::count_if(gate.shown().passes, [](const DrawPass& pass) { return !pass.meshes.empty(); }), 0)
        << what;
  }
}

}  // namespace
}  // namespace engine
