// Something that makes entries of the undo log obsolete: the belt, the matcher, the move and the shuffle.
#pragma once

#include "core/prelude.hpp"

namespace game {

class BeltSlot;

class IEraseUndoLogs {
 public:
  virtual ~IEraseUndoLogs() = default;

  // Carries the slots whose entries go; no slots means the whole log.
  Event<const Refs<BeltSlot>&> UndoActionLogClear;
};

}  // namespace game
