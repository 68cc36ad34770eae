// Builds models from the lines of model files; docs/content.md describes the language.
#pragma once

#include <map>
#include <span>

#include "engine/modelling/model.hpp"
#include "engine/modelling/value.hpp"

namespace engine::modelling {

// Errors are `ScriptError`s.
class ModelKit {
 public:
  // Takes in the file's `use`, `let` and `model` lines, and returns the others. A later definition replaces an
  // earlier one, also inside the models that use it.
  std::vector<Statement> Load(const std::string& assetPath);
  std::vector<Statement> Define(std::vector<Statement> lines);

  // For the caller's own variables: `Scope scope(&kit.globals())`.
  const Scope& globals() const { return _globals; }
  // Null for an unknown name.
  const Statement* FindModel(std::string_view name) const;
  std::vector<std::string> ModelNames() const;

  // The models that the lines call also see the variables of `scope`.
  Model Build(std::span<const Statement> lines, const Scope& scope, const Mat4& transform = Mat4(1)) const;

 private:
  Scope _globals;
  std::map<std::string, Statement, std::less<>> _models;
  std::vector<std::string> _loaded;
};

}  // namespace engine::modelling
