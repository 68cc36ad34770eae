/*
 * Runs parsed script lines and gathers their shapes into one mesh with joints and attachments.
 * ModelKit keeps the definitions: Load and Define sort a file's lines into globals, models and the
 * rest, and must run before a Build that needs them. Build hands its lines to a Builder, where
 * Block takes each line, Copies repeats and mirrors it, and Copy merges a shape, adds an
 * attachment, or goes back to Block for a group or a called model. A Context carries the
 * transform, joint and look down that recursion, while the mesh and the joint list are shared by
 * all of it.
 */
#include "engine/modelling/model_kit.hpp"

#include <fmt/format.h>

#include "engine/modelling/shapes.hpp"
#include "engine/services/services.hpp"

namespace engine::modelling {
namespace {

constexpr int kDeepestNesting = 32;
// Walls darken toward the ground over this height, which seats things on it.
constexpr float kGroundShadeHeight = 0.45f;
constexpr float kGroundShade = 0.9f;

void Let(const Statement& line, Scope& scope) {
  if (!line.words.empty()) line.Fail("\"let\" takes only name=value");
  // Each value is set before the next is evaluated, so a later name on the line can use an earlier
  // one.
  for (const Option& option : line.options) scope.Set(option.name, Reader(line, scope).Evaluate(option.value));
}

bool IsRepeated(const Statement& line) {
  return std::ranges::any_of(line.options, [](const Option& option) {
    // These are the names that Repeats knows. A repeat missing here would still place its copies,
    // but they would get no `i` and `n`.
    return IsAmong(option.name, "row grid ring spots along scatter repeat");
  });
}

// Gives every triangle three vertices of its own, so that no normal is shared across an edge: 12
// triangles become 36 vertices.
Mesh Faceted(const Mesh& smooth) {
  Mesh mesh;
  for (std::size_t i = 0; i < smooth.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return smooth.vertices[smooth.indices[i + k]]; };
    const Vec3 normal = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    // A triangle without area has no normal, and normalizing zero would give NaN.
    if (normal == kZero) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
      mesh.vertices.emplace_back(corner(k)).normal = glm::normalize(normal);
    }
  }
  return mesh;
}

// The cube root of the change in volume: scales of 1, 2 and 4 multiply to 8 and average to 2.
float AverageScale(const Mat4& transform) { return std::cbrt(std::abs(glm::determinant(glm::mat3(transform)))); }
// Two flips cancel out: a mirror in both x and z is a half turn and does not count as mirrored.
bool IsMirrored(const Mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

// What a line hands down to the lines inside it.
struct Context {
  // From the line's own space into the model's.
  Mat4 toModel{1};
  // From the model's space into that of the joint that the line belongs to.
  Mat4 toJoint{1};
  // Index into the model's joints; 0 means that the part never moves by itself.
  int joint = 0;
  float glow = 0;
  bool flat = false;
  // Counts groups and model calls alike, which is what stops a model that calls itself.
  int depth = 0;
};

// A node can neither shear nor mirror, so it takes only the position and the rotation of a context.
Joint JointAt(const Context& context, std::string name) {
  const Mat4 local = context.toJoint * context.toModel;
  // Columns 3, 2 and 1 are the origin and the z and y axes. The scale and mirroring lost here are
  // not forgotten: Merge puts them into the vertices.
  return {std::move(name), context.joint, local[3], LookRotation(local[2], local[1])};
}

JointMotion ReadMotion(const Reader& reader, const Context& context) {
  const auto wave = [&reader](std::string_view option) {
    const std::string* source = reader.line.Find(option);
    if (!source) return Wave{};
    const auto x = reader.Numbers(*source, 4, 4);
    // The period is a divisor when the wave is played.
    if (x[3] <= 0) reader.line.Fail("a period must be above 0");
    return Wave{{x[0], x[1], x[2]}, x[3]};
  };
  JointMotion motion{reader.TripleOr("spin", kZero), wave("swing"), wave("bob"), wave("pulse"),
                     reader.NumberOr("phase", 0)};
  // A bob is a distance and grows with the model; angles and the relative pulse do not.
  motion.bob.amount *= AverageScale(context.toModel);
  // JointAt keeps the y and z axes, so a mirroring is left in x. Seen in that mirror, turns about
  // y and z run backwards and turns about x do not: a spin of 0 90 0 becomes 0 -90 0.
  if (IsMirrored(context.toModel)) {
    motion.spin *= Vec3(1, -1, -1);
    motion.swing.amount *= Vec3(1, -1, -1);
    motion.bob.amount.x *= -1;
  }
  return motion;
}

class Builder {
 public:
  Builder(const ModelKit& kit, const Scope& root) : _kit(kit), _root(root) {}

  void Block(std::span<const Statement> lines, const Scope& outer, const Context& context) {
    // Variables set in the block end with it, and the lines around it never see them.
    Scope scope(&outer);
    for (const Statement& line : lines) {
      // Each line has draws of its own, so that what one look adds does not move the rest.
      scope.seed = outer.seed * 31 + static_cast<std::uint32_t>(&line - lines.data()) * 7919;
      if (!line.IsIn(scope.look)) continue;
      if (line.verb == "let") {
        Let(line, scope);
      } else {
        Copies(line, scope, context);
      }
    }
  }

  Model Finish() && {
    _model.mesh = std::make_shared<const Mesh>(std::move(_mesh));
    return std::move(_model);
  }

 private:
  void Copies(const Statement& line, const Scope& outer, const Context& context) {
    if (context.depth > kDeepestNesting) line.Fail("a model must not contain itself");
    // Worked out once, in the scope around the line, so every mirror image reflects the same
    // places. The repeat itself cannot use its own `i` and `n`.
    const auto repeats = Repeats({line, outer});
    const bool counts = IsRepeated(line);
    for (const Mat4& mirror : Mirrors(line)) {
      for (std::size_t i = 0; i < repeats.size(); ++i) {
        Scope scope(&outer);
        // The offset differs from copy to copy but not from mirror to mirror.
        scope.seed += static_cast<std::uint32_t>(i) * 104729;
        // A line without a repeat leaves both unset, so inside a repeated group it still reads the
        // group's count.
        if (counts) {
          scope.Set("i", {{static_cast<float>(i)}});
          scope.Set("n", {{static_cast<float>(repeats.size())}});
        }
        const Reader reader(line, scope);
        // Read for each copy, so a condition may depend on `i`. Copies left out still count in
        // `n`.
        if (reader.NumberOr("if", 1) == 0) continue;
        Context inner = context;
        // The rightmost applies first: turn and scale on the spot, go to the copy's place, shift
        // the whole set, then mirror. A line shifted to x = 3 thus gets its mirror image at x =
        // -3.
        inner.toModel *= mirror * Shift(reader) * repeats[i] * TurnAndScale(reader);
        inner.glow = reader.NumberOr("glow", context.glow);
        inner.flat = reader.NumberOr("flat", context.flat) != 0;
        ++inner.depth;
        // A part scaled to nothing along some axis has a matrix without an inverse, which Merge
        // needs for the normals.
        if (AverageScale(inner.toModel) > 0) Copy(reader, inner);
      }
    }
  }

  void Copy(const Reader& reader, Context context) {
    const Statement& line = reader.line;
    const std::string* name = line.Find("joint");
    // A name alone also makes a joint, even if nothing moves it.
    if (const JointMotion motion = ReadMotion(reader, context); name || motion != JointMotion{}) {
      // The list includes joint 0, hence one less in the message.
      if (std::ssize(_model.joints) == kMostJoints)
        line.Fail(fmt::format("at most {} parts can move", kMostJoints - 1));
      Joint& joint = _model.joints.emplace_back(JointAt(context, name ? *name : line.verb));
      joint.motion = motion;
      Mat4 frame = glm::mat4_cast(joint.rotation);
      frame[3] = Vec4(joint.position, 1);
      // `frame` leads from the new joint to its parent joint, so its inverse takes the last step
      // inward. With an unturned joint at x = 2, a point at x = 3 in the parent's space lands at x
      // = 1.
      context.toJoint = glm::inverse(frame) * context.toJoint;
      context.joint = static_cast<int>(_model.joints.size()) - 1;
    }

    if (line.verb == "group") {
      reader.Allow(kCommonOptions);
      return Block(line.body, reader.scope, context);
    }
    if (!line.body.empty()) line.Fail("only a group has a block");
    if (IsShape(line.verb)) {
      const Mesh shape = MakeShape(reader, AverageScale(context.toModel));
      return Merge(context.flat ? Faceted(shape) : shape, context);
    }
    if (IsAmong(line.verb, "pic text fx")) return Attach(reader, context);
    Call(reader, context);
  }

  void Call(const Reader& reader, const Context& context) {
    const Statement& line = reader.line;
    // A variable that holds a text calls the model of that name, or nothing when it is empty.
    const bool indirect = !_kit.FindModel(line.verb) && reader.scope.Find(line.verb);
    const std::string name = indirect ? reader.Text(line.verb) : line.verb;
    if (name.empty()) return;
    const Statement* model = _kit.FindModel(name);
    if (!model) line.Fail(fmt::format("there is no shape or model \"{}\"", name));
    if (line.words.size() > model->options.size()) line.Fail("there are too many values");
    for (const Option& option : line.options) {
      if (model->Find(option.name) || IsAmong(option.name, kCommonOptions)) continue;
      line.Fail(fmt::format("\"{}\" has no option \"{}\"", line.verb, option.name));
    }

    // Starts from the root and not from the caller's scope, so a model sees the caller's own
    // variables only through its options.
    Scope scope(&_root);
    scope.seed = reader.scope.seed;
    // The model keeps the caller's count, so that a list of colours takes turns over the copies of a group around it.
    if (const Value* copy = reader.scope.Find("i")) scope.Set("i", *copy);
    for (std::size_t i = 0; i < model->options.size(); ++i) {
      const Option& parameter = model->options[i];
      // A value given by position beats one given by name.
      const std::string* given = i < line.words.size() ? &line.words[i] : line.Find(parameter.name);
      // Given values are read in the caller's scope, defaults in the model's, where the parameters
      // before them are already set.
      Value value = given ? reader.Evaluate(*given) : Reader(*model, scope).Evaluate(parameter.value);
      // On a repeated line a list of colours is shared out, one to each copy; otherwise the model
      // receives the whole list.
      if (given && value.colors.size() > 1 && IsRepeated(line)) value.colors = {ColorOfCopy(reader, *given)};
      scope.Set(parameter.name, std::move(value));
    }
    try {
      Block(model->body, scope, context);
    } catch (const ScriptError& error) {
      // Only calls at depths below 32 / 4 = 8 add their place, so endless recursion does not yield
      // an endless message.
      if (context.depth >= kDeepestNesting / 4) throw;
      throw ScriptError(fmt::format("{} (called at {})", error.what(), line.place));
    }
  }

  void Attach(const Reader& reader, const Context& context) {
    using enum Attachment::Kind;
    const Statement& line = reader.line;
    reader.Allow("outline", kCommonOptions);
    const Attachment::Kind kind = line.verb == "pic" ? Picture : line.verb == "text" ? Text : Effect;
    // The words are size, content and colour. The joint has no scale, so the size takes it on.
    const Attachment attachment{.kind = kind,
                                .content = kind == Effect ? line.Word(1) : reader.Text(line.Word(1)),
                                .color = line.words.size() > 2 ? ColorOfCopy(reader, line.Word(2)) : kWhite,
                                .outline = reader.ColorOr("outline", kClear),
                                .place = JointAt(context, line.verb),
                                .size = reader.Number(line.Word(0)) * AverageScale(context.toModel)};
    // Comes before the check for existence, so an empty text or picture name shows nothing and is
    // no error.
    if (attachment.content.empty()) return;
    if ((kind == Effect && !IsEffect(attachment.content)) ||
        (kind == Picture && !engine::Picture::Exists(attachment.content))) {
      line.Fail(fmt::format("there is no \"{}\"", attachment.content));
    }
    _model.attachments.push_back(attachment);
  }

  void Merge(const Mesh& shape, const Context& context) {
    const Mat4 toJoint = context.toJoint * context.toModel;
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toJoint)));
    const bool still = context.joint == 0;
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (MeshVertex vertex : shape.vertices) {
      // The bounds are measured in the model's space for moving parts too, while their vertices
      // are stored in the joint's space.
      const Vec3 inModel = TransformPoint(context.toModel, vertex.position);
      _model.min = glm::min(_model.min, inModel);
      _model.max = glm::max(_model.max, inModel);
      vertex.position = still ? inModel : TransformPoint(toJoint, vertex.position);
      vertex.normal = glm::normalize(normals * vertex.normal);
      vertex.glow = context.glow;
      vertex.joint = static_cast<float>(context.joint);
      const float openness = std::max({inModel.y / kGroundShadeHeight, vertex.normal.y, context.glow});
      // On a side wall without glow, y = 0 gives 0.9, y = 0.225 gives 0.95, and 0.45 or more gives
      // 1. Lerp clamps, so nothing gets darker than 0.9. The multiplication also scales alpha,
      // which is set back to 1. Moving parts are left out, as their height changes.
      if (still) vertex.color = (vertex.color * Lerp(kGroundShade, 1.0f, openness)).WithAlpha(1);
      _mesh.vertices.push_back(vertex);
    }

    // Mirroring reverses the winding, so two corners swap to keep the front outside.
    const bool mirrored = IsMirrored(toJoint);
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
      const std::array corners{first + shape.indices[i], first + shape.indices[i + (mirrored ? 2 : 1)],
                               first + shape.indices[i + (mirrored ? 1 : 2)]};
      // Cameras and the sun are always above, so nobody sees an underside that cannot move.
      const auto facesDown = [this](std::uint32_t index) { return _mesh.vertices[index].normal.y < -0.8f; };
      // Only the triangle goes; its vertices stay, so the indices of the others hold.
      if (still && std::ranges::all_of(corners, facesDown)) continue;
      _mesh.indices.insert(_mesh.indices.end(), corners.begin(), corners.end());
    }
  }

  const ModelKit& _kit;
  const Scope& _root;
  Mesh _mesh;
  // Joint 0 is there from the start, so new joints count from 1.
  Model _model{.joints = {Joint{}}};
};

}  // namespace

std::vector<Statement> ModelKit::Load(const std::string& assetPath) {
  // Noted before the file is read, so that files which use each other do not load forever.
  _loaded.push_back(assetPath);
  return Define(ParseScript(services().assets.Read(assetPath), assetPath));
}

std::vector<Statement> ModelKit::Define(std::vector<Statement> lines) {
  std::vector<Statement> others;
  for (Statement& line : lines) {
    if (line.verb == "use") {
      const std::string path = line.Word(0) + ".txt";
      if (std::ranges::find(_loaded, path) != _loaded.end()) continue;
      if (!services().assets.Has(path)) line.Fail(fmt::format("there is no file {}", path));
      // The used file's other lines take the place of the `use` line, so the order holds.
      std::ranges::move(Load(path), std::back_inserter(others));
    } else if (line.verb == "let") {
      Let(line, _globals);
    } else if (line.verb == "model") {
      const std::string name = line.Word(0);
      // Copy tries shapes first, so a model with a shape's name could never be called.
      if (IsShape(name) || line.words.size() > 1) line.Fail("a model needs a name of its own and name=default options");
      for (const Option& option : line.options) {
        if (IsAmong(option.name, kCommonOptions))
          line.Fail(fmt::format("\"{}\" is an option of every line", option.name));
      }
      // `name` is a copy, since the line it came from is moved here.
      _models.insert_or_assign(name, std::move(line));
    } else {
      others.push_back(std::move(line));
    }
  }
  return others;
}

// The pointer stays good while other models are added, as map entries do not move; defining the
// same name again changes what it points to.
const Statement* ModelKit::FindModel(std::string_view name) const {
  const auto found = _models.find(name);
  return found == _models.end() ? nullptr : &found->second;
}

std::vector<std::string> ModelKit::ModelNames() const {
  std::vector<std::string> names;
  for (const auto& [name, model] : _models) names.push_back(name);
  return names;
}

Model ModelKit::Build(std::span<const Statement> lines, const Scope& scope, const Mat4& transform) const {
  Builder builder(*this, scope);
  // The transform starts out in `toModel`, so it ends up in the vertices and joints, not on a
  // node.
  builder.Block(lines, scope, {.toModel = transform});
  return std::move(builder).Finish();
}

}  // namespace engine::modelling
