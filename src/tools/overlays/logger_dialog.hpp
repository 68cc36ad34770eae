// The developer's dialog of the errors caught in this run and of the membership's clocks.
#pragma once

#include "core/prelude.hpp"

namespace game {

// A scrolling text that is there only while it has something to say.
class DebugErrorMessageLog : public Component {
 public:
  explicit DebugErrorMessageLog(Ref<Text> messageText) : _messageText(messageText) {}

  void SetText(std::string text);
  void Clear();

 private:
  Ref<Text> _messageText;
};

// The times that the membership's rewards are worked out from, as they stand.
class VIPDebugView : public Component {
 public:
  struct Parts {
    Ref<Text> currentTime, periodStart, periodDuration, previousClaimTime, nextClaimTime, claimCooldown;
  };
  explicit VIPDebugView(const Parts& parts) : _parts(parts) {}

 private:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;

  Parts _parts;
};

class LoggerDialog : public Component {
 public:
  LoggerDialog(Ref<DebugErrorMessageLog> log, Ref<VIPDebugView> vipView) : _log(log), _vipView(vipView) {}

  // The errors caught so far and the notes made between them, a line each.
  static std::string History();
  static void Note(std::string text);

  // Both open the dialog.
  void ShowHistory();
  void ShowVIPView();

 private:
  // By the number of errors caught before them.
  static inline Global<std::multimap<std::size_t, std::string>> _notes;

  Ref<DebugErrorMessageLog> _log;
  Ref<VIPDebugView> _vipView;
};

// On a developer's button that leaves a line in the log.
class Debug_Buttons final : public Component {
 public:
  void Do_Debug(std::string text);
};

// Starts hidden.
Ref<LoggerDialog> BuildLoggerDialog(Node& parent);

}  // namespace game
