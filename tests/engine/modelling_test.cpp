/*
 * Builds models from short scripts and checks their volume, the place of their parts, their motion
 * and the wording of errors. Each test goes through Make, which reads a shared prelude first and
 * then the test's own script in the same kit, so the scripts can use the colour c and the model
 * post without defining them.
 */
#include <gmock/gmock.h>

#include "driver/fixture.hpp"
#include "engine/modelling/model_kit.hpp"

namespace engine::modelling {
namespace {

using Modelling = EngineTest;

Model Make(std::string_view script, int look = 0) {
  ModelKit kit;
  // Must come before the test's script, which calls post. The name given here is the one that
  // errors inside post report.
  kit.Define(ParseScript("let c=#FF0000\nmodel post h=1 { box 1,h,1 c }", "shared"));
  const auto lines = kit.Define(ParseScript(script, "test"));
  Scope scope(&kit.globals());
  scope.look = look;
  return kit.Build(lines, scope);
}

// Comes out right only for a closed surface whose triangles all face outward.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // Each triangle adds a signed tetrahedron. Without the shift, a face in a plane through the
    // origin would add nothing, so its absence would go unnoticed.
    const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(1, 2, 3); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(Modelling, EverySolidIsClosedAndFacesOutwardAlsoInAMirror) {
  // Ideal volumes: the lathe is a cylinder of 8 pi less a bore of pi, 21.99. The prism and the
  // plate give one outline in opposite directions.
  const std::pair<std::string, float> cases[] = {{"box 1,2,3 c", 6},
                                                 {"box 4 c r=1", 55.04f},
                                                 {"slab 4,1,2 c r=1", 7.14f},
                                                 {"cyl 1,2 c stripes=c", 6.28f},
                                                 {"cone 1,3 c flat", 3.14f},
                                                 {"ball 1,2,1 c", 8.38f},
                                                 {"dome 1 c", 2.09f},
                                                 {"lathe 2,0; 2,2; 1,2; 1,1 c", 21.99f},
                                                 {"torus 2,.5 c", 9.87f},
                                                 {"tube .5 0,0,0; 0,9,0 c", 7.07f},
                                                 {"prism 2 0,0; 2,0; 2,1; 1,1; 1,2; 0,2 c", 6},
                                                 {"plate 2 0,2; 1,2; 1,1; 2,1; 2,0; 0,0 c", 6}};
  // The mirror doubles the solid, hence the half. A copy with its triangles left unflipped would
  // count as negative and cancel the first.
  for (const auto& [shape, volume] : cases) {
    // As a joint, so that it keeps its underside.
    EXPECT_NEAR(Volume(*Make(shape + " joint=part mirror=x").mesh) / 2, volume, volume * 0.1f) << shape;
  }
}

TEST_F(Modelling, OptionsLooksAndCallsPutPartsWhereTheySay) {
  // The last i of the row is 2, so h=2+2*2=6 and x=4+0.5. The remainder is never negative: -6%4
  // gives 2, and the top is 3. Look 3 is past the end of 1|2|3 and takes the last.
  const std::tuple<std::string, int, Vec3> farCorners[] = {
      {"post 3 at=2,5", 0, {2.5f, 3, 5.5f}},
      {"post h=2+i*2 row=3,4 # a comment", 0, {4.5f, 6, 0.5f}},
      {"post x=-3 mirror=x scale=2", 0, {4, 2, 1}},
      {"post 4 rot=0,0,-90", 0, {4, 0.5f, 0.5f}},
      {"group yaw=90 { post z=-3 }", 0, {-2.5f, 1, 0.5f}},
      {"post ring=4,3 if=i<2", 0, {0.5f, 1, 0.5f}},
      {"post along=0,0;\n 0,8 step=2", 0, {0.5f, 1, 7.5f}},
      {"post 1|2|3", 1, {0.5f, 2, 0.5f}},
      {"post 1|2|3", 3, {0.5f, 3, 0.5f}},
      {"@01 post 9\n@23 { post y=(1+2)*-2%4 }", 2, {0.5f, 3, 0.5f}},
      {"let part=\"post\" none=\"\"\npart 2\nnone", 0, {0.5f, 2, 0.5f}}};
  for (const auto& [script, look, corner] : farCorners) {
    EXPECT_LT(glm::distance(Make(script, look).max, corner), 0.01f) << script;
  }
}

TEST_F(Modelling, AMovingPartTurnsAboutItsOwnOriginAndCarriesThoseInside) {
  Node& node = Node::Create("mill");
  Assemble(Make("group y=5 scale=2 spin=0,0,90 { post x=1 joint=tip }"), node);
  Wait(1);
  // After 90 degrees the scaled offset (2, 0) has become (0, 2), on top of the group's height of
  // 5.
  EXPECT_LT(glm::distance(node.Find("tip")->position(), Vec3(0, 7, 0)), 0.01f);
}

TEST_F(Modelling, AMistakeNamesItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"\npots", "test:2: there is no shape or model \"pots\""},
      {"box 1 blue", "unknown name \"blue\""},
      {"box 1,2 c", "one number or three"},
      {"box 1", "needs at least 2 values"},
      {"post hh=2", "no option \"hh\""},
      {"\n\npost -1", "shared:2: a size must be above 0 (called at test:3)"},
      {"post 1/0", "is not finite"},
      {"post row=2,1 ring=3,1", "one repeat"},
      {"post repeat=48 spin=0,1,0", "at most 47"},
      {"group {\npost", "test:1: this block is never closed"},
      {"model a { a }\na", "must not contain itself"},
      {"pic 1 \"no/such\"", "there is no \"no/such\""}};
  for (const auto& [script, message] : cases) {
    EXPECT_THAT([&] { Make(script); }, testing::ThrowsMessage<ScriptError>(testing::HasSubstr(message))) << script;
  }
}

}  // namespace
}  // namespace engine::modelling
