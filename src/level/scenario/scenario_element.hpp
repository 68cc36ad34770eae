// What the scenario runner asks of whatever stands for a step of the level: a board or a panel.
#pragma once

#include <boost/describe/enum.hpp>

namespace game {

enum class ScenarioElementState { BEGIN, INPROGRESS, ENDED, FAILED, RESTART };
BOOST_DESCRIBE_ENUM(ScenarioElementState, BEGIN, INPROGRESS, ENDED, FAILED, RESTART)

class IScenarioElement {
 public:
  virtual ~IScenarioElement() = default;
  virtual ScenarioElementState GetState() const = 0;
};

}  // namespace game
