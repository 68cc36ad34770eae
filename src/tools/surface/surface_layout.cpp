/*
 * Builds the whole layout tool: a surface node with the grid, camera rig and light, and a panel of
 * controls over the safe area. The helpers create nodes and pass references on, so the order in
 * BuildLayoutSurface follows what each part needs: points before the rig, the rig's camera before
 * the region, and the region before its keys. The parts of DataModification are gathered in one
 * record along the way, and that component is made last. Afterwards the parts speak to each other
 * through bound keys and Region's events.
 */
#include "tools/surface/surface_layout.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "tools/surface/camera_pan.hpp"
#include "tools/surface/data_modification.hpp"
#include "tools/surface/region.hpp"
#include "tools/tool_widgets.hpp"

namespace game {
namespace {

using namespace tools;
using theme::Tone;

constexpr int kGridPoints = 15;
// The middle of points numbered 0 to 14 on both axes, so it has to change together with
// kGridPoints.
constexpr Vec3 kGridCentre{7, 0, 7};
constexpr float kPointThickness = 0.06f;
constexpr float kRim = 24;
constexpr std::array kSwatches{kWhite,         theme::kYellow, theme::kHard, theme::kRed,
                               theme::kViolet, theme::kBlue,   theme::kGreen};

// Gives each of the six faces its own four vertices, 24 in all, because a corner shared between
// faces could not hold three different normals.
void AddBox(Mesh& mesh, Vec3 centre, Vec3 size, Color color) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 normal{0};
      Vec3 across{0};
      normal[axis] = side;
      across[(axis + 1) % 3] = 1;
      // Taking the cross product with the normal flips this direction along with the side, so the
      // triangles on opposite faces both wind outward. For the normal (1, 0, 0), across is (0, 1,
      // 0) and along is (0, 0, 1).
      const Vec3 along = glm::cross(normal, across);
      const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
      // These corners go round the face in order, which lets 0, 1, 2 and 0, 2, 3 split it into two
      // triangles.
      for (const Vec3 corner : {-across - along, across - along, across + along, along - across}) {
        mesh.vertices.push_back(
            {.position = centre + (normal + corner) * size / 2.0f, .normal = normal, .color = color});
      }
      for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
    }
  }
}

// A bright face in a darker rim, so that tiles of one colour can be told apart.
Template TileTemplate() {
  auto mesh = std::make_shared<Mesh>();
  AddBox(*mesh, kZero, kOne, Color::Grey(0.55f));
  // Its top lies at 0.05 + 0.5 = 0.55, just above the rim's 0.5, and its bottom at -0.45 stays
  // hidden inside the rim.
  AddBox(*mesh, {0, 0.05f, 0}, {0.88f, 1, 0.88f}, kWhite);
  // The captured mesh is shared by the tiles, while each gets a renderer of its own for SetColor
  // to tint.
  return [mesh](Node& parent) -> Node& {
    Node& tile = parent.AddChild("tile");
    tile.Add<MeshRenderer>(mesh);
    // Without a collider the ray in Region::HitAt would pass through, and the tile could not be
    // removed.
    tile.Add<BoxCollider>();
    return tile;
  };
}

std::shared_ptr<const Mesh> Dot(float size) {
  auto mesh = std::make_shared<Mesh>();
  AddBox(*mesh, kZero, {size, kPointThickness, size}, kWhite);
  return mesh;
}

Node& AddPoints(Node& surface) {
  const auto plain = Dot(0.22f);
  // The two middle lines stand out, for keeping a pattern symmetrical.
  const auto bold = Dot(0.42f);
  Node& points = surface.AddChild("points");
  for (int x = 0; x < kGridPoints; ++x) {
    for (int z = 0; z < kGridPoints; ++z) {
      Node& point = points.AddChild("point");
      point.SetLocalPosition(Vec3(x, 0, z));
      // Index 15 / 2 = 7 is the middle one, with seven points on either side.
      point.Add<MeshRenderer>(x == kGridPoints / 2 || z == kGridPoints / 2 ? bold : plain)->castsShadow = false;
      // As large as its cell, so that any click on the grid finds the nearest point.
      point.Add<BoxCollider>(Vec3(1, kPointThickness, 1));
      point.Add<RegionPoint>();
    }
  }
  return points;
}

// The arm reaches out toward the viewer, and the camera on its end looks back.
Camera_Pan::Parts AddRig(Node& surface, Node& points) {
  constexpr Vec3 kAboutFace{0, 180, 0};
  // The target hangs under the points and so rises with the layer, while the pivot stays under the
  // surface and glides after it.
  Camera_Pan::Parts rig{.target = points.AddChild("target"), .root = surface.AddChild("pivot")};
  rig.target->SetLocalPosition(kGridCentre);
  rig.root->SetLocalPosition(kGridCentre);
  // Turned about, the arm's positive Z leads to the viewer's side, so zoom distances can stay
  // positive.
  rig.root->SetLocalEuler(kAboutFace);
  // Yaw sits above pitch, so a turn goes about the upright axis whatever the tilt.
  rig.angle_h = rig.root->AddChild("yaw");
  rig.angle_v = rig.angle_h->AddChild("pitch");
  rig.arm = rig.angle_v->AddChild("arm");
  Node& eye = rig.arm->AddChild("camera");
  eye.SetLocalEuler(kAboutFace);
  rig.camera = eye.Add<Camera>();
  rig.camera->orthographic = false;
  rig.camera->order = order::kMainCamera;
  rig.camera->background = theme::kNight;
  Camera::main = rig.camera;

  Node& sun = surface.AddChild("sun");
  sun.SetLocalEuler({65, 25, 0});
  sun.Add<Light>()->lighting.shadowCentre = kGridCentre;
  return rig;
}

Node& AddPanel(Node& tools, Vec2 edge, int lines) {
  // The last line needs no gap after it: four lines take four heights, three gaps and the rim
  // twice.
  const float height = static_cast<float>(lines) * (kLine + kSpacing) - kSpacing + 2 * kRim;
  const Place band =
      edge == anchor::kTop ? place::TopBand(height, kSpacing, kSpacing) : place::BottomBand(height, kSpacing, kSpacing);
  const Ref<Image> panel = theme::RoundBox(tools, band, theme::kCream, theme::kRadius / 2);
  // Keeps a press on the panel from also reaching what lies behind it.
  panel->blocksTouch = true;
  return Column(panel->node(), "lines", place::Fill(Insets::All(kRim)));
}

Ref<InputField> AddNumberField(Node& line, std::string name, std::string label) {
  Caption(line, std::move(label), Cell(130), Align::End);
  const auto field = theme::TextField(line, std::move(name), "0", Cell(120));
  field->content = InputField::Content::Integer;
  return field;
}

void AddSwatches(Node& line, Ref<Image> selection) {
  for (int index = 0; const Color color : kSwatches) {
    // The outer box is the edge: 68 less 4 on both sides leaves a coloured square of 60.
    Node& swatch = theme::RoundBox(line, Cell(68, 68), theme::kInk)->node();
    swatch.name = fmt::format("swatch_{}", index++);
    theme::RoundBox(swatch, place::Fill(Insets::All(4)), color);
    // Each swatch holds its own colour but writes to the one shared selection image.
    swatch.Add<Button>()->clicked.Bind(swatch.Add<ColorPick>(color, selection), &ColorPick::ChangeSelection);
  }
}

// The modes and the layer views form two separate groups, so a press in one leaves the other's lit
// key alone. The first key of each group stands for the state in which Region starts.
void AddRegionKeys(Node& line, Ref<Region> region) {
  LightLastPressed(
      {Key(line, "Pan", {.name = "mode_none"}).OnPress(region, &Region::Mode_None),
       Key(line, "Add", {.name = "mode_add", .tone = Tone::Green}).OnPress(region, &Region::Mode_Add),
       Key(line, "Remove", {.name = "mode_remove", .tone = Tone::Red}).OnPress(region, &Region::Mode_Remove),
       Key(line, "Edit", {.name = "mode_edit"}).OnPress(region, &Region::Mode_Edit)});
  LightLastPressed(
      {Key(line, "All layers", {.tone = Tone::Violet, .width = 220}).OnPress(region, &Region::ShowAllLayers),
       Key(line, "This layer", {.tone = Tone::Violet, .width = 220}).OnPress(region, &Region::ShowCurrentLayer)});
}

// Takes the rig by value and completes it with the three bars. They must be in place before
// Camera_Pan is added, since it keeps its own copy of the parts and subscribes to the bars in
// OnCreate.
void AddCameraKeys(Node& panel, Node& surface, Node& panPad, Camera_Pan::Parts rig) {
  Node& bars = Line(panel);
  const auto bar = [&bars](std::string name, std::string label) {
    Caption(bars, std::move(label), Cell(110), Align::End);
    return theme::ScrollBarField(bars, std::move(name), Cell(220, 60), false);
  };
  rig.scrollbar_zoom = bar("zoom", "Zoom");
  rig.scrollbar_angle = bar("pitch", "Tilt");
  rig.scrollbar_angle_h = bar("yaw", "Turn");
  const auto pan = surface.Add<Camera_Pan>(std::move(rig));

  Node& views = Line(panel);
  Key(views, "Above").OnPress(pan, &Camera_Pan::Default);
  Key(views, "Below").OnPress(pan, &Camera_Pan::Out);
  LightLastPressed({Key(views, "Perspective", {.tone = Tone::Violet}).OnPress(pan, &Camera_Pan::CameraPerspMode),
                    Key(views, "Flat", {.tone = Tone::Violet}).OnPress(pan, &Camera_Pan::CameraOrthoMode)});

  const auto target = panPad.Add<PointerTarget>();
  // The press sets the point from which the first drag is measured; otherwise the view would jump
  // by the distance from the last one.
  target->down.Bind(pan, [pan](const PointerEvent&) { pan->TranslateDeltaOrigin(); });
  target->drag.Bind(pan, [pan](const PointerEvent&) { pan->TranslateDelta(); });
}

}  // namespace

Ref<DataModification> BuildLayoutSurface(Node& safeArea, Node& pages) {
  Node& surface = Node::Create("surface");
  Node& tools = AddRect(safeArea, "build_tools");
  surface.SetActive(false);
  // Switched off before BuildTools is added, because enabling that component hides the editor's
  // pages and shows the surface.
  tools.SetActive(false);
  const auto buildTools = tools.Add<BuildTools>(surface, pages);
  Node& panPad = AddRect(tools, "pan_pad");
  Node& points = AddPoints(surface);
  const Camera_Pan::Parts rig = AddRig(surface, points);

  Node& top = AddPanel(tools, anchor::kTop, 2);
  Node& heading = Line(top);
  DataModification::Parts record{.buildTools = tools,
                                 .title = Caption(heading, "", Cell(), Align::Start, theme::type::kBody)};
  const auto save = Key(heading, "Save", {.name = "save_layout", .tone = Tone::Green, .width = 260, .guarded = true});
  record.btn_save = save.controller;
  record.saveLabel = save.label;
  // Lies within the save key's own face, so it disappears together with the key.
  record.progress = AddImage(*save.face, "progress", place::BottomBand(10, 16, 24), {}, theme::kYellow);
  Key(heading, "Close", {.name = "close_layout", .tone = Tone::Red, .width = 200})
      .OnPress(buildTools, &BuildTools::Return);

  Node& counts = Line(top);
  record.info_tiles = Caption(counts, "");
  record.info_knots = Caption(counts, "");
  record.stackCount = AddNumberField(counts, "stack_count", "Stacks");
  record.stackSize = AddNumberField(counts, "stack_size", "of size");
  const auto applyStacks = Key(counts, "Set", {.name = "set_stacks", .width = 140});

  Node& bottom = AddPanel(tools, anchor::kBottom, 4);
  Node& layer = Line(bottom);
  const auto down = Key(layer, "-", {.name = "layer_down", .width = 110});
  // One image serves as the backing of the layer's name, the colour that Region reads and the
  // target of the swatches.
  const auto swatch = theme::RoundBox(layer, Cell(), kWhite, theme::kRadius / 2);
  const auto layerText = LightCaption(swatch->node(), "", place::Fill());
  const auto up = Key(layer, "+", {.name = "layer_up", .width = 110});
  record.region = surface.Add<Region>({.camera = rig.camera,
                                       .content = surface.AddChild("tiles"),
                                       .points = points,
                                       .tile = TileTemplate(),
                                       .currentLayerText = layerText,
                                       .currentLayerColor = swatch,
                                       .regionMode = LightCaption(tools, "", place::TopBand(kLine, 290)),
                                       .panPad = panPad});
  down.OnPress(record.region, &Region::LayerDown);
  up.OnPress(record.region, &Region::LayerUp);
  AddSwatches(layer, swatch);
  AddRegionKeys(Line(bottom), record.region);
  // This copy of the rig has no bars, and the function fills them in on its own copy.
  AddCameraKeys(bottom, surface, panPad, rig);

  const auto modification = Node::Create("record").Add<DataModification>(std::move(record));
  // Save and Set are bound only here, because their receiver needs the finished record, which
  // already holds the save key's controller and label.
  save.OnPress(modification, &DataModification::Save);
  applyStacks.OnPress(modification, &DataModification::SetStacks);
  return modification;
}

}  // namespace game
