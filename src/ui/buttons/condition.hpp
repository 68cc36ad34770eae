// Guards: components on a button that must all agree before its action runs.
#pragma once

#include "core/prelude.hpp"

namespace game {

class ICondition {
 public:
  virtual ~ICondition() = default;
  // A guard that refuses shows its own refusal first.
  virtual bool IsValid() = 0;
  // Higher is asked first.
  virtual int GetPriority() const = 0;
};

class BaseCondition : public Component, public ICondition {
 public:
  int _priority = 0;
  int GetPriority() const override { return _priority; }
};

}  // namespace game
