/*
 * Reads JSON into described structs and writes it back, then checks the errors, which name the
 * path to the faulty value. The enum and structs below are the samples: Outer holds a list of
 * Inner, so paths pass through both fields and indices.
 */
#include "engine/data/records.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

BOOST_DEFINE_ENUM_CLASS(Size, Small, Large)

struct Inner {
  Size size = Size::Small;
  std::vector<int> numbers;
};
// Reflection sees just the fields listed here, so a new field must be added to the list as well.
BOOST_DESCRIBE_STRUCT(Inner, (), (size, numbers))

struct Outer {
  std::string name = "unnamed";
  float weight = 0.1f;
  std::vector<Inner> inners;
  Vec2 at{0};
};
BOOST_DESCRIBE_STRUCT(Outer, (), (name, weight, inners, at))

TEST(Records, ReadByNameKeepDefaultsAndWriteInFieldOrder) {
  // Covers an unknown key being skipped, an enum given by name or number but written as a number,
  // and 2.0 accepted as the integer 2.
  const auto read =
      FromJson<Outer>(R"({"extra":1,"inners":[{"size":"Large"},{"numbers":[1,2.0],"size":1}],"name":"a\"é"})");
  EXPECT_EQ(
      ToJson(read),
      R"({"name":"a\"é","weight":0.1,"inners":[{"size":1,"numbers":[]},{"size":1,"numbers":[1,2]}],"at":[0.0,0.0]})");
}

TEST(Records, ErrorsNameTheField) {
  // 3000000000 is above the largest 32-bit int, 2147483647. The deep nesting must end in an error
  // rather than exhaust the stack.
  const std::pair<std::string, std::string> cases[]{
      {R"({"inners":[{},{"numbers":[1,"2"]}]})", "inners[1].numbers[1] is not a number"},
      {R"({"inners":[{"numbers":[3000000000]}]})", "inners[0].numbers[0] is out of range"},
      {R"({"inners":[{"size":"Huge"}]})", "inners[0].size has no member \"Huge\""},
      {R"({"at":[1]})", "at needs 2 entries"},
      {"[]", "the document is not an object"},
      {"null", "the document is null"},
      {R"({"name":)", "parse error"},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& [text, expected] : cases) {
    std::string problem;
    EXPECT_FALSE(TryFromJson<Outer>(text, &problem));
    EXPECT_THAT(problem, testing::HasSubstr(expected));
  }
  // By default the misspelt key would be skipped and the name would silently stay "unnamed".
  EXPECT_THROW(ReadRecord<Outer>(Json::Parse(R"({"nmae":"x"})"), UnknownFields::Refuse), JsonError);
}

// A repeated key keeps its first place and takes its last value.
TEST(Records, ADocumentKeepsItsOrderAndItsPlacesAfterAFault) {
  const Json json = Json::Parse(R"({"b": 1, "a": [true, null, {"c": "x"}], "b": 2})", "doc");
  EXPECT_EQ(json.Dump(), R"({"b":2,"a":[true,null,{"c":"x"}]})");
  const Json inner = json.At("a").Items()[2].At("c");
  // The second round shows that a failed read leaves the recorded path intact, so the same message
  // comes again.
  for (int fault = 0; fault < 2; ++fault) {
    EXPECT_THROW(json.At("b").AsString(), JsonError);
    try {
      inner.AsInteger();
      ADD_FAILURE() << "a text was read as a number";
    } catch (const JsonError& error) {
      EXPECT_STREQ(error.what(), "doc: a[2].c is not a number");
    }
  }
}

}  // namespace
}  // namespace engine
