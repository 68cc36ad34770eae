// The developer's dialog of the errors caught in this run and of the membership's clocks.
#pragma once

#include "core/prelude.hpp"

namespace game {

class DebugErrorMessageLog : public Component {
 public:
  explicit DebugErrorMessageLog(Ref<Text> messageText) : _messageText(messageText) {}

  // Also opens the dialog.
  void SetText(std::string text);
  void Clear();

 private:
  Ref<Text> _messageText;
};

// The errors caught so far, a line each.
std::string ErrorHistory();

// Starts hidden.
Ref<DebugErrorMessageLog> BuildLoggerDialog(Node& parent);

}  // namespace game
