#include <deque>
#include <gmock/gmock.h>

#include "driver/fixture.hpp"
#include "engine/modelling/solids.hpp"
#include "engine/render/atlas_layout.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "platform/gl/renderer.hpp"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Shows, color, color.ToHex()) {
  *result_listener << arg.ToHex();
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

// The real renderer, looking along +z at a black backdrop with 48 pixels to a unit.
class Pixels : public EngineTest {
 protected:
  Pixels() {
    SetScreen(270, 480);
    camera->node().SetPosition({0, 0, -10});
    camera->order = -10;
    camera->background = kBlack;
  }

  static SpriteRenderer& Square(Color color, Vec3 position, int order = 0) {
    const auto sprite = Node::Create("square").Add<SpriteRenderer>(Picture(), Vec2(2), order);
    sprite->node().SetPosition(position);
    sprite->solid = true;
    sprite->color = color;
    return *sprite;
  }
  static MeshRenderer& Block(Vec3 size, Vec3 position) {
    Node& node = Node::Create("block");
    node.SetPosition(position);
    return *node.Add<MeshRenderer>(std::make_shared<Mesh>(modelling::RoundedBox(size, 0, 1, kWhite)));
  }

  // A cube held one unit up by the second of its joints, which a test moves.
  static std::shared_ptr<Mesh> CubeOnAJoint(float side) {
    Mesh cube = modelling::RoundedBox(Vec3(side), 0, 1, kWhite);
    for (MeshVertex& vertex : cube.vertices) {
      vertex.position.y += 1;
      vertex.joint = 1;
    }
    return std::make_shared<Mesh>(std::move(cube));
  }
  // Such a cube standing at `place`: answers the joint that moves it.
  static Node& Held(std::shared_ptr<Mesh> cube, Vec3 place = kZero) {
    Node& holder = Node::Create("holder");
    holder.SetPosition(place);
    Node& joint = holder.AddChild("joint");
    holder.Add<MeshRenderer>(std::move(cube))->joints = {holder, joint};
    return joint;
  }

  static Color PixelOf(const Bitmap& frame, Vec2 pixel) {
    const auto* rgb =
        &frame.pixels[4UL * ((frame.height - 1 - static_cast<int>(pixel.y)) * frame.width + static_cast<int>(pixel.x))];
    return Color::Hex(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
  }
  Color AtPixel(Vec2 pixel) {
    Frames();
    DrawFrame(list);
    return PixelOf(driver::OffscreenRenderer().Capture(list), pixel);
  }
  Color At(Vec3 point) { return AtPixel(camera->WorldToScreen(point)); }

  // A frame through the renderer that the tests share, which keeps what it drew before.
  Bitmap Frame() {
    Frames();
    DrawFrame(list);
    return driver::OffscreenRenderer().Capture(list);
  }
  // As a renderer that has kept nothing draws the same list.
  void ExpectAsIfDrawnWhole(const Bitmap& kept) {
    EXPECT_LT(driver::ValuesApartFromAFreshRender(list, kept), 40) << "of " << kept.pixels.size() / 4 << " pixels";
  }

  Ref<Camera> camera = Node::Create("camera").Add<Camera>();
  DrawList list;
};

TEST_F(Pixels, SpritesSortByLayerThenOrderThenDistanceAndBlend) {
  SpriteRenderer& near = Square(kRed, {0, 0, 0});
  SpriteRenderer& far = Square(kGreen, {0, 0, 5});
  EXPECT_THAT(At(kZero), Shows(kRed));
  far.sortingOrder = 1;
  EXPECT_THAT(At(kZero), Shows(kGreen));
  near.sortingLayer = 1;
  EXPECT_THAT(At(kZero), Shows(kRed));
  near.color.a = 0.5f;
  EXPECT_THAT(At(kZero), Shows(Color{0.5f, 0.5f, 0}));
  near.blend = Blend::Additive;
  EXPECT_THAT(At(kZero), Shows(Color{0.5f, 1, 0}));
}

TEST_F(Pixels, ASecondCameraLiftsWhatItsPlanesAndLayersAdmitOverACanvas) {
  Square(kRed, {-1.5f, 0, 0}).node().layer = 3;
  Square(kGreen, {1.5f, 0, 5});
  AddImage(AddCanvas(SceneRoot(), "cover", 0), "blue", place::Fill(), {}, kBlue);
  const auto overlay = camera->node().Add<Camera>();
  overlay->order = -1;
  EXPECT_THAT(At({-1.5f, 0, 0}), Shows(kBlue));

  overlay->order = 1;
  overlay->farPlane = 12;
  EXPECT_THAT(At({-1.5f, 0, 0}), Shows(kRed));
  EXPECT_THAT(At({1.5f, 0, 0}), Shows(kBlue));
  overlay->farPlane = 20;
  overlay->layerMask = 1;
  EXPECT_THAT(At({-1.5f, 0, 0}), Shows(kBlue));
  EXPECT_THAT(At({1.5f, 0, 0}), Shows(kGreen));
}

TEST_F(Pixels, MasksCutToTheirBoxTheirCornersOrTheirOutside) {
  Node& window = AddRect(AddCanvas(SceneRoot(), "canvas", 0), "window", place::Centre({600, 600}));
  const auto mask = window.Add<Mask>();
  AddImage(window, "red", place::Centre({1000, 1000}), {}, kRed);
  const auto shown = [this] {
    std::vector<bool> red;
    for (const Vec2 point : {Vec2(0), Vec2(270, 270), Vec2(400, 0)})
      red.push_back(AtPixel(CanvasToPixel(point)).r > 0.5f);
    return red;
  };
  EXPECT_THAT(shown(), testing::ElementsAre(true, true, false));
  mask->cornerRadius = 300;
  EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
  mask->inverted = true;
  EXPECT_THAT(shown(), testing::ElementsAre(false, true, true));
}

TEST_F(Pixels, PicturesLinesAndOutlinedTextStandUprightAndShareOneCall) {
  Node::Create("icon").Add<SpriteRenderer>(Picture("app/icon"), Vec2(4))->node().SetPosition({0, 2.5f, 0});
  const auto text = Node::Create("text").Add<WorldText>();
  text->node().SetPosition({0, -2, 0});
  text->text = "<COLOR=#00FF00>T</COLOR>";
  text->style = {.size = 4, .outline = 0.1f, .outlineColor = kRed};
  const auto line = Node::Create("line").Add<LineRenderer>();
  line->points = {{-2, -4.5f, 0}, {0, -4.5f, 0}, {0, -4.5f, 0}, {2, -4.5f, 0}};
  line->look.width = 0.4f;

  EXPECT_GT(At({0, 4.35f, 0}).r, At({0, 0.65f, 0}).r + 0.1f);
  EXPECT_THAT(At({0, -2.8f, 0}), Shows(kGreen));
  EXPECT_THAT(At({0.7f, -1, 0}), Shows(kGreen));
  EXPECT_THAT(At({0.55f, -2.8f, 0}), Shows(kRed));
  EXPECT_THAT(At({1, -2.8f, 0}), Shows(kBlack));
  EXPECT_THAT(At({1, -4.4f, 0}), Shows(kWhite));
  EXPECT_THAT(At({1, -4.2f, 0}), Shows(kBlack));
  EXPECT_EQ(list.DrawCallCount(), 1);
}

TEST_F(Pixels, MeshesHideSpritesAndCastShadowsUntilThoseAreSwitchedOff) {
  camera->orthographic = false;
  camera->node().SetPosition({0, 12, 0});
  camera->node().SetLocalEuler({90, 0, 0});
  Node::Create("sun").Add<Light>()->node().SetLocalEuler({45, 0, 0});
  Block({8, 1, 12}, -kUp);
  Block({2, 2, 2}, kZero).material.color = kBlue;
  Square(kRed, {0, 0.5f, 0}).node().SetLocalEuler({90, 0, 0});

  EXPECT_LT(At({0, 2, 0}).r, 0.05f);
  const Color inTheSun = At({0, 0, -2.2f});
  EXPECT_LT(At({0, 0, 2.2f}).r, inTheSun.r - 0.15f);
  quality::SetShadows(ShadowQuality::None);
  EXPECT_THAT(At({0, 0, 2.2f}), Shows(inTheSun));
}

TEST_F(Pixels, TheSlantedEdgesOfAMeshAreSmoothed) {
  Block({4, 4, 1}, kZero).node().SetLocalEuler({0, 0, 20});
  const float face = At(kZero).r;
  ASSERT_GT(face, 0.3f);
  const Bitmap frame = driver::OffscreenRenderer().Capture(list);
  int between = 0;
  for (std::size_t pixel = 0; pixel < frame.pixels.size(); pixel += 4) {
    const float red = frame.pixels[pixel] / 255.0f;
    between += red > 0.15f * face && red < 0.85f * face ? 1 : 0;
  }
  // The outline is some 770 pixels long, and a hard edge would show none in between.
  EXPECT_GT(between, 150);
}

TEST_F(Pixels, AShadowThatStoodStillFollowsItsMeshItsJointAndTheSun) {
  camera->node().SetPosition({0, 12, 0});
  camera->node().SetLocalEuler({90, 0, 0});
  Node& sun = Node::Create("sun").Add<Light>()->node();
  sun.SetLocalEuler({45, 0, 0});
  Block({8, 1, 12}, -kUp);
  MeshRenderer& block = Block({1, 2, 1}, kZero);
  // A second pillar, on a joint.
  Mesh pair = *block.mesh;
  for (const std::uint32_t index : block.mesh->indices) pair.indices.push_back(index + pair.vertices.size());
  for (const MeshVertex& vertex : block.mesh->vertices) pair.vertices.emplace_back(vertex).joint = 1;
  block.mesh = std::make_shared<Mesh>(pair);
  Node& joint = block.node().AddChild("joint");
  block.joints = {block.node(), joint};

  const float sunny = At({0, 0, 4.5f}).r;
  const auto shaded = [&] {
    std::string row;
    for (const float x : {-2.0f, 0.0f, 2.0f}) row += At({x, 0, 1.5f}).r < sunny - 0.15f ? '#' : '.';
    return row;
  };
  EXPECT_EQ(shaded(), ".#.");
  joint.SetLocalPosition({-2, 0, 0});
  EXPECT_EQ(shaded(), "##.");
  block.node().SetPosition({2, 0, 0});
  EXPECT_EQ(shaded(), ".##");
  sun.SetLocalEuler({45, 180, 0});
  EXPECT_EQ(shaded(), "...");
}

TEST_F(Pixels, OfTheMovingPartsOnlyThoseLargerThanAFacesFeaturesCastShadows) {
  camera->node().SetPosition({0, 12, 0});
  camera->node().SetLocalEuler({90, 0, 0});
  Node::Create("sun").Add<Light>()->node().SetLocalEuler({45, 0, 0});
  Block({8, 1, 12}, -kUp);
  const float sunny = At({0, -0.5f, 4.5f}).r;
  // Whether a cube held up above the floor shades any of the line its shadow falls on.
  const auto shades = [&](float size, float joint) {
    Mesh cube = modelling::RoundedBox(Vec3(size), 0, 1, kWhite);
    for (MeshVertex& vertex : cube.vertices) {
      vertex.position.y += 1;
      vertex.joint = joint;
    }
    Node& node = Node::Create("cube");
    node.Add<MeshRenderer>(std::make_shared<Mesh>(cube))->joints = {node, node.AddChild("joint")};
    Frames();
    DrawFrame(list);
    const Bitmap frame = driver::OffscreenRenderer().Capture(list);
    bool shaded = false;
    for (float z = 0.5f; z < 2; z += 0.02f) {
      const Vec2 pixel = camera->WorldToScreen({0, -0.5f, z});
      const int row = frame.height - 1 - static_cast<int>(pixel.y);
      shaded |= frame.pixels[4UL * (row * frame.width + static_cast<int>(pixel.x))] / 255.0f < sunny - 0.15f;
    }
    node.Destroy();
    return shaded;
  };
  EXPECT_TRUE(shades(0.12f, 0)) << "what stands still keeps its small pieces";
  EXPECT_FALSE(shades(0.12f, 1));
  EXPECT_TRUE(shades(0.3f, 1));
}

// Frames after the first draw what stood still from a layer kept from the frame before. They must look as a renderer
// that has kept nothing draws them, whatever moved or changed in between.
TEST_F(Pixels, WhatStoodStillIsKeptAndStillShowsWhatMovesOrChanges) {
  camera->node().SetPosition({0, 12, 0});
  camera->node().SetLocalEuler({90, 0, 0});
  Node::Create("sun").Add<Light>()->node().SetLocalEuler({45, 0, 0});
  Block({8, 1, 12}, -kUp);
  MeshRenderer& pillar = Block({1, 2, 1}, kZero);
  // A cube held up on a joint, moved a little each frame.
  Node& joint = Held(CubeOnAJoint(0.8f));

  const float sunny = At({0, 0, 4.5f}).r;
  const auto frame = [&](float cubeX) {
    joint.SetLocalPosition({cubeX, 0, 0});
    Frames();
    DrawFrame(list);
    return driver::OffscreenRenderer().Capture(list);
  };
  const auto red = [this](const Bitmap& bitmap, Vec3 point) {
    const Vec2 pixel = camera->WorldToScreen(point);
    return bitmap.pixels[4UL *
                         ((bitmap.height - 1 - static_cast<int>(pixel.y)) * bitmap.width + static_cast<int>(pixel.x))] /
           255.0f;
  };
  // Where the floor is in shade along the line the shadows fall on, beside the cube and the pillar.
  const auto shaded = [&](const Bitmap& bitmap) {
    std::string row;
    for (const float x : {-2.0f, 0.0f, 2.0f}) row += red(bitmap, {x, 0, 1.5f}) < sunny - 0.15f ? '#' : '.';
    return row;
  };
  const auto expectAsIfDrawnWhole = [this](const Bitmap& kept) { ExpectAsIfDrawnWhole(kept); };

  frame(-2.2f);
  frame(-2.1f);
  Bitmap kept = frame(-2.0f);
  EXPECT_EQ(shaded(kept), "##.");
  expectAsIfDrawnWhole(kept);
  // The cube's shadow follows it over the floor that is kept.
  kept = frame(2.0f);
  EXPECT_EQ(shaded(kept), ".##");
  expectAsIfDrawnWhole(kept);

  // The pillar moves once, and is then kept where it stands.
  pillar.node().SetPosition({-2, 0, 0});
  frame(2.1f);
  kept = frame(2.0f);
  kept = frame(2.1f);
  EXPECT_EQ(shaded(kept), "#.#") << "the pillar left no shadow behind";
  expectAsIfDrawnWhole(kept);

  pillar.material.color = kBlue;
  for (int i = 0; i < 3; ++i) EXPECT_LT(red(frame(2.0f), {-2, 1, 0}), 0.1f) << "frame " << i;
  expectAsIfDrawnWhole(frame(2.0f));
}

// Under a sky bluer than the floor can show, the sun drives the blue of the kept floor past full. The shadow of what
// moves must still take the lavender that a whole frame gives it, not fall to grey.
TEST_F(Pixels, AMovingShadowOnAFloorTheSunDrivesPastFullKeepsItsTint) {
  camera->node().SetPosition({0, 12, 0});
  camera->node().SetLocalEuler({90, 0, 0});
  const Ref<Light> sun = Node::Create("sun").Add<Light>();
  sun->node().SetLocalEuler({45, 0, 0});
  sun->lighting.sky = Color::Hex(0xB8C0F8);
  Block({8, 1, 12}, -kUp);
  Node& joint = Held(CubeOnAJoint(1.2f));
  const auto pixelAt = [this](const Bitmap& bitmap, Vec3 point) {
    return PixelOf(bitmap, camera->WorldToScreen(point));
  };
  for (const float x : {-2.0f, -1.9f, -1.8f, 0.0f, 2.0f}) {
    SCOPED_TRACE(x);
    joint.SetLocalPosition({x, 0, 0});
    const Bitmap kept = Frame();
    const Color shade = pixelAt(kept, {x, 0, 1.5f});
    const Color sunny = pixelAt(kept, {x, 0, 4.5f});
    EXPECT_LT(shade.r, sunny.r - 0.1f) << "the cube's shadow is there";
    EXPECT_GT(shade.b, 0.97f) << shade.ToHex();
    ExpectAsIfDrawnWhole(kept);
  }
}

// A canvas that covers the screen hides the meshes, which are not drawn while it does. What moves or changes under it
// in that time must show, once it goes, as a renderer that has kept nothing draws it: what the renderer kept from
// before stands for nothing that changed.
TEST_F(Pixels, WhatChangedUnderACoverShowsAsItStandsWhenTheCoverGoes) {
  camera->node().SetPosition({0, 12, 0});
  camera->node().SetLocalEuler({90, 0, 0});
  Node::Create("sun").Add<Light>()->node().SetLocalEuler({45, 0, 0});
  Block({8, 1, 12}, -kUp);
  MeshRenderer& pillar = Block({1, 2, 1}, kZero);
  MeshRenderer& cube = Block(Vec3(0.8f), {-2, 1, 0});
  Node& cover = AddRect(AddCanvas(SceneRoot(), "cover", 10), "cover", place::Fill());
  cover.Add<Image>(Picture(), kGreen);
  cover.SetActive(false);
  Frame();
  Frame();
  ExpectAsIfDrawnWhole(Frame());

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a still mesh's colour", [&] { pillar.material.color = kBlue; }},
      {"a still mesh's place and another's",
       [&] {
         pillar.node().SetPosition({2, 0, 0});
         cube.node().SetPosition({0, 1, 2});
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    cover.SetActive(true);
    EXPECT_THAT(AtPixel({135, 240}), Shows(kGreen));
    change();
    Frame();
    Frame();
    cover.SetActive(false);
    ExpectAsIfDrawnWhole(Frame());
    ExpectAsIfDrawnWhole(Frame());
  }
}

// Casters far apart move, each over its own part of a kept floor, with still pillars beside them: a frame is drawn
// again in many small boxes, and must still look as a renderer that has kept nothing draws it, shadows and all. A
// picture half seen through lies over the floor between two of them, in the boxes but not where anything changes.
TEST_F(Pixels, ManyMovingCastersApartAreDrawnAgainInTheirOwnBoxesWithTheirShadows) {
  camera->node().SetPosition({0, 12, 0});
  camera->node().SetLocalEuler({90, 0, 0});
  Node::Create("sun").Add<Light>()->node().SetLocalEuler({50, 30, 0});
  Block({10, 1, 16}, -kUp);
  for (const Vec3 at : {Vec3(-1, 0, -2), Vec3(1, 0, 2), Vec3(0, 0, 0)}) Block({0.3f, 1, 0.3f}, at);
  Square(kRed.WithAlpha(0.5f), {-0.2f, 0.2f, -3.5f}).node().SetLocalEuler({90, 0, 0});
  const auto shared = CubeOnAJoint(0.35f);
  std::vector<Node*> joints;
  const Vec3 places[] = {{-1.8f, 0, -3.5f}, {1.4f, 0, -3.5f}, {-1.8f, 0, 0},
                         {1.4f, 0, 0},      {-1.8f, 0, 3.5f}, {1.4f, 0, 3.5f}};
  for (const Vec3 place : places) {
    joints.push_back(&Held(shared, place));
  }
  Frame();
  Frame();
  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE(step);
    // Every other caster moves in odd steps; all of them in even ones; in the last two, one after another comes to
    // rest.
    for (std::size_t i = 0; i < joints.size(); ++i) {
      const bool moves = step < 7 ? (step % 2 == 0 || i % 2 == 0) : i + 7 > static_cast<std::size_t>(step) + 4;
      if (moves)
        joints[i]->SetLocalPosition({0.1f * static_cast<float>(step % 4), 0, 0.1f * static_cast<float>(step % 3)});
    }
    ExpectAsIfDrawnWhole(Frame());
  }
  // Their shadows leave the floor that is kept when they go.
  for (Node* joint : joints) joint->SetActive(false);
  ExpectAsIfDrawnWhole(Frame());
  ExpectAsIfDrawnWhole(Frame());
}

// While the view moves nothing can be kept: every mesh on screen is drawn lit, nearest first, and what the view has
// left is not drawn at all. The frames must look as a renderer that has kept nothing draws them, with every piece that
// reaches into them. The renderer owes the screen a frame once the view rests, which has its shadows' full softness.
TEST_F(Pixels, WhileTheViewMovesEachFrameShowsAllThatReachesItInItsPlace) {
  camera->orthographic = false;
  camera->node().SetLocalEuler({90, 0, 0});
  Node::Create("sun").Add<Light>()->node().SetLocalEuler({45, 0, 0});
  Block({40, 1, 16}, -kUp);
  // Pillars of many heights and colours in a row, some standing on a plinth that is listed first and hides less.
  for (int i = 0; i < 9; ++i) {
    const auto x = static_cast<float>(i * 3 - 12);
    if (i % 3 == 0) Block({2.5f, 0.5f, 2.5f}, {x, 0, 1}).material.color = kGreen;
    Block({1, static_cast<float>(1 + i % 4), 1}, {x, 0, 1}).material.color = i % 2 == 0 ? kRed : kBlue;
  }
  const auto slide = [&](float x) {
    camera->node().SetPosition({x, 12, 0});
    return Frame();
  };
  quality::SetShadows(ShadowQuality::None);
  slide(-6);
  for (float x = -5.5f; x <= 6; x += 0.7f) {
    SCOPED_TRACE(x);
    ExpectAsIfDrawnWhole(slide(x));
  }

  quality::SetShadows(ShadowQuality::All);
  // A cube held up on a joint, which runs ahead of the view.
  Node& joint = Held(CubeOnAJoint(0.8f), {-2, 0, -4});
  const float sunny = At({5, 0, -5}).r;
  const auto shaded = [&](const Bitmap& bitmap, Vec3 point) {
    const Vec2 pixel = camera->WorldToScreen(point);
    return bitmap.pixels[4UL *
                         ((bitmap.height - 1 - static_cast<int>(pixel.y)) * bitmap.width + static_cast<int>(pixel.x))] /
               255.0f <
           sunny - 0.15f;
  };
  for (float x = 6; x >= 0.9f; x -= 0.5f) {
    joint.SetLocalPosition({(x - 0.4f) * 3, 0, 0});
    slide(x);
  }
  joint.SetLocalPosition({0, 0, 0});
  const Bitmap moving = slide(0.4f);
  // While the view passes, a pillar that stands still shades the floor beyond it, and so does the cube where it is
  // now, and not where it was.
  EXPECT_TRUE(shaded(moving, {3, -0.5f, 2.3f}));
  EXPECT_TRUE(shaded(moving, {-2, -0.5f, -2.5f}));
  EXPECT_FALSE(shaded(moving, {-0.5f, -0.5f, -2.5f}));
  EXPECT_TRUE(driver::OffscreenRenderer().OwesStillFrame());
  ExpectAsIfDrawnWhole(slide(0.4f));
  EXPECT_FALSE(driver::OffscreenRenderer().OwesStillFrame());
}

// A frame of pictures alone is drawn again only where its batches changed, over the one kept from before. It must look
// as a renderer that has kept nothing draws it, whatever moved, changed, went, came or swapped places.
TEST_F(Pixels, OnlyWhereThePicturesChangedIsDrawnAgainAndTheFrameStillShowsThemAll) {
  SpriteRenderer& under = Square(kRed, {-1, 0, 0}, 0);
  SpriteRenderer& over = Square(kGreen, {0, 0, 0}, 1);
  SpriteRenderer& moving = Square(kBlue, {-3, 3, 0}, 2);
  SpriteRenderer& corner = Square(kWhite, {2, -4, 0}, 0);
  Frame();
  // It crosses the others, and what it leaves must show again.
  for (const float x : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f}) {
    moving.node().SetPosition({x, 0.5f, 0});
    ExpectAsIfDrawnWhole(Frame());
  }
  // Two changes far apart in one frame.
  moving.color = kRed;
  corner.color = kBlue;
  ExpectAsIfDrawnWhole(Frame());
  // The two that overlap swap places, and nothing else about them changes.
  std::swap(under.sortingOrder, over.sortingOrder);
  EXPECT_THAT(At({-0.5f, 0, 0}), Shows(kRed));
  ExpectAsIfDrawnWhole(Frame());
  corner.SetEnabled(false);
  EXPECT_THAT(At({2, -4, 0}), Shows(kBlack));
  Square(kGreen, {2, 4, 0}, 3);
  EXPECT_THAT(At({2, 4, 0}), Shows(kGreen));
  ExpectAsIfDrawnWhole(Frame());
  // Nothing changed: the frame is the one kept.
  ExpectAsIfDrawnWhole(Frame());
}

TEST_F(Pixels, PicturesStayRightWhileTheAtlasTurnsOverAndGrows) {
  // Each takes most of a page. Cells live as long as the process.
  static std::deque<PictureInfo> posters;
  const auto poster = [](std::uint8_t grey) {
    constexpr int kSide = 1100;
    const auto paint = [grey] {
      Bitmap bitmap{kSide, kSide, std::vector(4UL * kSide * kSide, grey)};
      for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
      return bitmap;
    };
    return Picture(posters.emplace_back("poster", &atlas::AddCell({kSide, kSide}, paint), Vec2(1)));
  };
  std::vector<SpriteRenderer*> sprites;
  const auto expectShown = [&](int i) {
    EXPECT_NEAR(At(sprites[i]->node().position()).r * 255, 40 * (i + 1), 2) << "poster " << i;
  };
  for (int i = 0; i < 5; ++i) {
    sprites.push_back(&Square(kWhite, {0, 2 * i - 4, 0}));
    sprites[i]->picture = poster(40 * (i + 1));
    expectShown(i);
    expectShown(0);
    sprites[i]->SetEnabled(i == 0);
  }
  for (SpriteRenderer* sprite : sprites) sprite->SetEnabled(true);
  for (int i = 0; i < 5; ++i) expectShown(i);
}

TEST_F(Pixels, AMeshWithMoreVerticesThanShortIndicesReachStillDrawsItsLastFaces) {
  // Thousands of small boxes far off to the side, each in a place of its own, and then one in the middle.
  const Mesh box = modelling::RoundedBox(Vec3(0.01f), 0, 1, kWhite);
  Mesh many;
  const auto add = [&many, &box](Vec3 at, float scale) {
    const auto first = static_cast<std::uint32_t>(many.vertices.size());
    for (const MeshVertex& vertex : box.vertices)
      many.vertices.emplace_back(vertex).position = at + vertex.position * scale;
    for (const std::uint32_t index : box.indices) many.indices.push_back(first + index);
  };
  for (int i = 0; many.vertices.size() <= 70000; ++i) add({50, 0.02f * static_cast<float>(i), 0}, 1);
  add(kZero, 200);
  Block(kOne, kZero).mesh = std::make_shared<Mesh>(many);

  EXPECT_GT(At(kZero).g, 0.5f);
  EXPECT_THAT(At({1.5f, 0, 0}), Shows(kBlack));
}

TEST_F(Pixels, AMeshFollowsItsJointsAndItsTextureOffset) {
  MeshRenderer& block = Block(kOne, {0, -0.5f, 0});
  Node& joint = block.node().AddChild("joint");
  block.joints = {joint, block.node()};
  joint.SetLocalPosition({2, 0, 0});
  EXPECT_THAT(At(kZero), Shows(kBlack));
  EXPECT_GT(At({2, 0, 0}).g, 0.5f);

  // Every vertex samples one point: first the icon's empty corner, then its violet rim.
  block.material.texture = Picture("app/icon");
  EXPECT_THAT(At({2, 0, 0}), Shows(kBlack));
  block.material.textureOffset = {0.5f, 0.05f};
  EXPECT_GT(At({2, 0, 0}).b, At({2, 0, 0}).g + 0.2f);
  joint.SetActive(false);
  EXPECT_THAT(At({2, 0, 0}), Shows(kBlack));
}

TEST(AtlasLayouts, ManyCellsPassThroughAFewPagesWithoutOverlapping) {
  std::vector<AtlasCell> cells;
  for (int id = 0; id < 400; ++id) cells.push_back({id, {20 + id * 97 % 500, 20 + id * 61 % 500}, {}});
  AtlasLayout layout(2);
  std::deque<const AtlasCell*> frame;
  for (const AtlasCell& cell : cells) {
    frame.push_back(&cell);
    if (frame.size() > 15) frame.pop_front();
    const std::vector shown(frame.begin(), frame.end());
    ASSERT_THAT(layout.Admit(shown), testing::Contains(&cell));
    ASSERT_THAT(layout.Admit(shown), testing::IsEmpty());
    const auto boxOf = [&layout](const AtlasCell* each) {
      const AtlasPlace& place = layout.PlaceOf(each->id);
      EXPECT_LE(place.corner.y + atlas::WithMargin(each->size).y, atlas::kPageSize);
      const Vec2 corner = place.corner + glm::ivec2(0, place.page * atlas::kPageSize);
      return Box2{corner, corner + Vec2(atlas::WithMargin(each->size))};
    };
    for (const AtlasCell* a : shown) {
      for (const AtlasCell* b : shown) ASSERT_TRUE(a == b || boxOf(a).Intersection(boxOf(b)).IsEmpty());
    }
  }
  EXPECT_EQ(layout.pageCount(), 2);
}

using Cameras = EngineTest;

TEST_F(Cameras, ScreenPointsRaysAndMatricesAgreeInBothProjections) {
  const auto camera = Node::Create("camera").Add<Camera>();
  camera->node().SetPosition({3, 9, -4});
  camera->node().SetLocalEuler({50, 20, 0});
  const Vec2 pixel{200, 1500};
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 point = camera->ScreenToWorld(pixel, 7);
    EXPECT_LT(glm::distance(camera->WorldToScreen(point), Vec3(pixel, 7)), 0.01f);
    const Vec4 clip = camera->Projection() * camera->View() * Vec4(point, 1);
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * screen::Size(), pixel), 0.01f);
    const Ray ray = camera->ScreenRay(pixel);
    EXPECT_LT(glm::distance(glm::normalize(point - ray.origin), ray.direction), 1e-4f);
  }
}

using TextLayouts = EngineTest;

float Width(std::string_view text) { return LayOutText(text, {.wrap = false}, {}).extent.x; }

int LineCount(const TextLayout& layout) {
  return static_cast<int>(std::lround(layout.extent.y / (layout.fontSize * TextStyle().lineSpacing)));
}

TEST_F(TextLayouts, KernWrapAlignAndShrinkToFit) {
  EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
  EXPECT_NE(LayOutText("∞", {}, {}).glyphs.at(0).glyph, 0U);

  const float word = Width("tiles");
  EXPECT_EQ(LineCount(LayOutText("tiles", {}, {word, 500})), 1);
  EXPECT_EQ(LineCount(LayOutText("tiles tiles\n\ntiles", {}, {word, 500})), 4);
  EXPECT_EQ(LineCount(LayOutText("tiles", {}, {word * 0.7f, 500})), 2);
  EXPECT_NEAR(LayOutText("tiles  ", {.horizontal = Align::End}, {400, 60}).glyphs[0].pen.x, 400 - word, 0.01f);

  const TextLayout fitted = LayOutText("tiles", {.minSize = 10}, {word * 0.7f, 500});
  EXPECT_EQ(LineCount(fitted), 1);
  EXPECT_NEAR(fitted.fontSize, 48 * 0.68f, 1);
  EXPECT_FALSE(fitted.overflows);
  EXPECT_TRUE(LayOutText("tiles tiles", {.minSize = 44}, {word, 50}).overflows);
}

TEST_F(TextLayouts, MarkupNestsAndAnythingElseIsShownAsWritten) {
  const auto glyphs = LayOutText("<color=#FF0000>a<B><Color=#0000ff>b</color>c</b></COLOR>d", {}, {}).glyphs;
  ASSERT_EQ(glyphs.size(), 4U);
  EXPECT_EQ(glyphs[1].color, kBlue);
  EXPECT_EQ(glyphs[2].color, kRed);
  EXPECT_TRUE(glyphs[2].bold);
  EXPECT_FALSE(glyphs[3].color || glyphs[3].bold);
  EXPECT_EQ(StripMarkup("1 < 2 <i> <color=nope></color><b"), "1 < 2 <i> <color=nope><b");
}

}  // namespace
}  // namespace engine
