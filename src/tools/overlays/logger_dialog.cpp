#include "tools/overlays/logger_dialog.hpp"

#include <fmt/ranges.h>

#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/time/time_model.hpp"
#include "core/utilities/clipboard_extension.hpp"
#include "monetisation/vip/vip_data.hpp"
#include "monetisation/vip/vip_settings.hpp"
#include "tools/tool_widgets.hpp"

namespace game {
namespace {

std::string VIPDebugView() {
  const Game& root = *Game::Instance();
  const VIPData& saved = root.EditableData().VIPEditable();
  const VIPSettings& terms = root.Settings().Vip();
  return fmt::format("Current time: {}\nNext claim time: {}\nPrevious claim time: {}\nClaim cooldown: {} s\nPeriod duration: {} s",
                     root.TimeModel().UnixTime(), saved.plannedClaimTime, saved.previousClaimTime,
                     terms.showClaimDialogCooldownSec, terms.durationSec);
}

}  // namespace

void DebugErrorMessageLog::SetText(std::string text) {
  node().SetActive(true);
  _messageText->SetText(std::move(text));
}

void DebugErrorMessageLog::Clear() {
  node().SetActive(false);
  _messageText->SetText("");
}

std::string ErrorHistory() {
  return CaughtErrors().empty() ? "No error has been caught in this run" : fmt::to_string(fmt::join(CaughtErrors(), "\n"));
}

Ref<DebugErrorMessageLog> BuildLoggerDialog(Node& parent) {
  constexpr float kLogHeight = 1000;
  const auto dialog = theme::Dialog(parent, {.name = "logger_dialog", .title = "Log", .dim = true});
  dialog.root->SetActive(false);
  const auto log = dialog.root->Add<DebugErrorMessageLog>(tools::Scroller(*dialog.body, place::Wide(kLogHeight)));
  dialog.close.OnPress(log, &DebugErrorMessageLog::Clear);

  Node& keys = tools::Line(*dialog.footer);
  tools::Key(keys, "Copy history").OnPress([] { ClipboardExtension::CopyToClipboard(ErrorHistory()); });
  tools::Key(keys, "VIP times", {.tone = theme::Tone::Gold}).OnPress([log] { log->SetText(VIPDebugView()); });
  return log;
}

}  // namespace game
