/*
 * Builds the jointed characters described in `kPeopleFile` and gives each a state machine. The
 * file is read once, when first needed, into a shared cast of palettes and wardrobes. A figure
 * keeps its model's name and asks the cast for a newly built model at each change of outfit. A
 * character has to be dressed before its child nodes are looked up, since the first dressing
 * creates them.
 */
#include "meta/diorama/character_model.hpp"

#include <fmt/format.h>
#include <map>

#include "engine/modelling/model_kit.hpp"
#include "engine/motion/state_machine.hpp"

namespace game {
namespace {

using namespace modelling;

constexpr const char* kPeopleFile = "characters/people.txt";

// The models, palettes and wardrobes of the people file.
class Cast {
 public:
  Cast() {
    for (Statement& line : _kit.Load(kPeopleFile)) {
      const std::string name = line.Word(0);
      if (line.verb == "palette") {
        _palettes[name] = std::move(line);
      } else if (line.verb == "wardrobe") {
        _wardrobes[name] = ReadWardrobe(line);
      } else {
        line.Fail("expected a palette or a wardrobe");
      }
    }
  }

  const Wardrobe& WardrobeOf(std::string_view model) const { return Named(_wardrobes, model); }

  // Turns an outfit into variables and then builds the statement `model` + "_figure" with them, so
  // "main" builds "main_figure". The scope is new for each call and sits on the kit's globals, so
  // one character's colours don't reach the next.
  Model Build(const std::string& model, const Outfit& outfit) const {
    Scope scope(&_kit.globals());
    // An empty name sets nothing, which is how an outfit goes without an accessory.
    for (const std::string& name : {outfit.skin, outfit.hairTexture, outfit.accessoryTexture}) {
      if (name.empty()) continue;
      const Statement& palette = Named(_palettes, name);
      for (const Option& option : palette.options)
        scope.Set(option.name, Reader(palette, scope).Evaluate(option.value));
    }
    // Brows borrow a hair palette but take only its first option, under a name of their own, so
    // they can differ from the hair. `at(0)` throws if that palette has no options.
    if (!outfit.eyebrowTexture.empty()) {
      const Statement& palette = Named(_palettes, outfit.eyebrowTexture);
      scope.Set("brow", Reader(palette, scope).Evaluate(palette.options.at(0).value));
    }
    scope.Set("hair_style", {.text = outfit.hairStyle});
    scope.Set("accessory", {.text = outfit.accessory});
    // Figures are modelled facing -z; the half turn makes them face +z, as walkers must.
    const Statement call{.place = kPeopleFile, .verb = model + "_figure", .options = {{"yaw", "180"}}};
    return _kit.Build({&call, 1}, scope);
  }

 private:
  // The reference points into the map. It stays good because the one cast is const and lives until
  // the program ends.
  template <class Map>
  static const typename Map::mapped_type& Named(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end()) throw ScriptError(fmt::format("{}: there is no \"{}\"", kPeopleFile, name));
    return found->second;
  }

  static Wardrobe ReadWardrobe(const Statement& block) {
    Wardrobe wardrobe;
    for (const Statement& line : block.body) {
      // The word itself is dropped; asking for it checks that the line is long enough for
      // `front()` below. Skins need one word, the other lines a name and at least one texture,
      // which `BuildCharacter` relies on.
      line.Word(line.verb == "skins" ? 0 : 1);
      const Wearable wearable{line.words.front(), {line.words.begin() + 1, line.words.end()}};
      if (line.verb == "skins") {
        // A second skins line replaces the first, while hair styles and accessories add up.
        wardrobe.skins = line.words;
      } else {
        (line.verb == "hair" ? wardrobe.hairStyles : wardrobe.accessories).push_back(wearable);
      }
    }
    if (wardrobe.skins.empty() || wardrobe.hairStyles.empty()) block.Fail("a wardrobe needs skins and hair");
    return wardrobe;
  }

  ModelKit _kit;
  std::map<std::string, Statement, std::less<>> _palettes;
  std::map<std::string, Wardrobe, std::less<>> _wardrobes;
};

// Made on the first call. If reading the file throws, nothing is kept and the next call tries
// again.
const Cast& TheCast() {
  static const Cast cast;
  return cast;
}

class Figure : public Component, public ICharacterModel {
 public:
  explicit Figure(std::string_view model) : _model(model) {}

  const Wardrobe& wardrobe() const override { return TheCast().WardrobeOf(_model); }
  float Height() const override { return _height; }

  // Hair and accessories have no joints of their own, so after the first outfit only the mesh changes.
  void Dress(const Outfit& outfit) override {
    // Built before anything is changed, so a bad outfit throws and leaves the figure as it was.
    const Model dressed = TheCast().Build(_model, outfit);
    if (!_renderer) _renderer = Assemble(dressed, node());
    _renderer->mesh = dressed.mesh;
    _height = dressed.max.y;
  }

 private:
  std::string _model;
  Ref<MeshRenderer> _renderer;
  float _height = 0;
};

MotionGraph GraphFor(std::string_view model) {
  MotionGraph graph{.clips = LoadClips("people"), .floats = {{"IdleSpeed", 1}, {"speedCheer", 1}}};
  // `like` is a copy, so each name in the list gets the same settings under its own name.
  const auto add = [&graph](std::initializer_list<const char*> names, MotionState like) {
    for (const char* name : names) {
      like.name = name;
      graph.states.push_back(like);
    }
  };
  add({"idle", "walk"}, {});
  add({"idle1", "idle2", "idle3", "idle4"}, {.next = "idle", .speedFloat = "IdleSpeed"});
  add({"cheer1", "cheer2", "cheer3"}, {.speedFloat = "speedCheer"});
  if (model == kMainCharacterModel) {
    add({"cheer", "normal"}, {.clip = "idle"});
    add({"intro", "confetti", "start1", "start2"}, {.next = "idle"});
    add({"test"}, {.clip = "start1", .next = "idle"});
  } else if (model == kCashierModel) {
    add({"cheer"}, {.clip = "idle"});
  } else {
    // With no blend, a customer is in this pose from the first frame.
    add({"appear"}, {.next = "idle", .blendSeconds = 0});
    add({"choose"}, {});
    add({"receiveo", "sad"}, {.next = "idle"});
    add({"leave"}, {.next = "walk"});
  }
  return graph;
}

}  // namespace

Node& BuildCharacter(std::string_view model, Node& parent) {
  const Wardrobe& wardrobe = TheCast().WardrobeOf(model);
  const Wearable& hair = wardrobe.hairStyles.front();
  Node& node = parent.AddChild(std::string(model));
  const auto figure = node.Add<Figure>(model);
  figure->Dress({.skin = wardrobe.skins.front(),
                 .hairStyle = hair.name,
                 .hairTexture = hair.textures.front(),
                 .eyebrowTexture = hair.textures.front()});
  node.Find("lids")->SetActive(false);
  // Only some models hold a popper, so its absence is accepted; lids are expected in all of them.
  if (const Ref<Node> popper = node.Find("popper")) popper->SetActive(false);
  node.Add<StateMachine>(GraphFor(model));
  return node;
}

}  // namespace game
