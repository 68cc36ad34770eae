/*
 * Shows a dialog with two views on one page: the errors caught in this run mixed with the
 * developer's notes, and the VIP times. Each show function hides the other view before it opens
 * the dialog. The history is put together anew when it is shown or copied, so an open view does
 * not follow later errors, whereas the VIP times are renewed on each update.
 */
#include "tools/overlays/logger_dialog.hpp"

#include <fmt/chrono.h>

#include "core/config/settings.hpp"
#include "core/data/data.hpp"
#include "core/game.hpp"
#include "core/logger.hpp"
#include "core/time/time_model.hpp"
#include "core/utilities/clipboard_extension.hpp"
#include "monetisation/vip/claim_schedule.hpp"
#include "monetisation/vip/vip_model.hpp"
#include "monetisation/vip/vip_settings.hpp"
#include "tools/tool_widgets.hpp"

namespace game {
namespace {

using namespace tools;

std::string Moment(std::int64_t unixSeconds) {
  // Zero stands for a time that is not set, and one from the year 2100 on also counts as none.
  // 86400 gives "1970-01-02 00:00:00 UTC".
  if (unixSeconds <= 0 || unixSeconds >= ClaimSchedule::Year2100UnixTime) return "none";
  return fmt::format("{:%F %T} UTC", fmt::gmtime(static_cast<std::time_t>(unixSeconds)));
}

Ref<VIPDebugView> AddVIPView(Node& parent) {
  Node& view = Column(parent, "vip_view");
  // Adds a line with a label of fixed width and returns the caption for its value. The
  // initialisers below run in their written order, which is also the order of the lines on screen.
  const auto row = [&view](std::string label) {
    Node& line = Line(view);
    Caption(line, std::move(label), Cell(340));
    return Caption(line, "", Cell(), Align::End);
  };
  return view.Add<VIPDebugView>({.currentTime = row("Current time"),
                                 .periodStart = row("Period start"),
                                 .periodDuration = row("Period duration"),
                                 .previousClaimTime = row("Previous claim"),
                                 .nextClaimTime = row("Next claim"),
                                 .claimCooldown = row("Claim cooldown")});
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

void VIPDebugView::OnUpdate() {
  const Game& root = *Game::Instance();
  const VIPData& saved = root.EditableData().VIPEditable();
  const VIPSettings& terms = root.Settings().Vip();
  // The period start is read from the concrete model. If the game runs another kind, the cast
  // gives null and the line reads "none".
  const auto* model = dynamic_cast<const VIPModel*>(&root.VIPModel());
  _parts.currentTime->SetText(Moment(root.TimeModel().UnixTime()));
  _parts.periodStart->SetText(Moment(model ? model->PeriodStart() : 0));
  _parts.periodDuration->SetText(fmt::format("{} s", terms.durationSec));
  _parts.previousClaimTime->SetText(Moment(saved.previousClaimTime));
  _parts.nextClaimTime->SetText(Moment(saved.plannedClaimTime));
  _parts.claimCooldown->SetText(fmt::format("{} s", terms.showClaimDialogCooldownSec));
}

std::string LoggerDialog::History() {
  const auto& errors = CaughtErrors();
  // A note's key is the number of errors caught before it. Equal keys keep the order of insertion,
  // so a note made after two errors has key 2 and comes before errors[2], which is added later.
  // This holds as long as the error list only grows.
  std::multimap<std::size_t, std::string> lines = *_notes;
  for (std::size_t i = 0; i < errors.size(); ++i) lines.emplace(i, errors[i]);
  // Stands above the notes too, when there are notes but no errors.
  std::string history = errors.empty() ? "No error has been caught in this run\n" : "";
  for (const auto& [position, line] : lines) history += line + "\n";
  return history;
}

void LoggerDialog::Note(std::string text) { _notes->emplace(CaughtErrors().size(), std::move(text)); }

void LoggerDialog::ShowHistory() {
  _vipView->node().SetActive(false);
  // SetText also makes the log's node active again, which Clear had switched off.
  _log->SetText(History());
  node().SetActive(true);
}

void LoggerDialog::ShowVIPView() {
  _log->Clear();
  _vipView->node().SetActive(true);
  node().SetActive(true);
}

void Debug_Buttons::Do_Debug(std::string text) {
  // Logged first, because the text is moved away in the next line.
  Logger::Log(text);
  LoggerDialog::Note(std::move(text));
}

Ref<LoggerDialog> BuildLoggerDialog(Node& parent) {
  constexpr float kPageHeight = 1000;
  const auto dialog = theme::Dialog(parent, {.name = "logger_dialog", .title = "Log", .dim = true});
  dialog.root->SetActive(false);
  dialog.close.root->name = "close_log";
  // Captures the root by value, since the local dialog is gone by the time the key is pressed.
  dialog.close.OnPress([root = dialog.root] { root->SetActive(false); });

  // The fixed height gives both views the same room, so the dialog keeps its size when they
  // change.
  Node& page = AddRect(*dialog.body, "page", place::Wide(kPageHeight));
  Node& history = AddRect(page, "lines");
  const auto log = history.Add<DebugErrorMessageLog>(Scroller(history, place::Fill()));
  const auto logger = dialog.root->Add<LoggerDialog>(log, AddVIPView(page));

  Node& keys = Line(*dialog.footer);
  Key(keys, "History").OnPress(logger, &LoggerDialog::ShowHistory);
  const auto mark = Key(keys, "Mark");
  const auto marker = mark.root->Add<Debug_Buttons>();
  // The mark is noted first and the history shown after it, so the new line is already in view.
  mark.OnPress([marker] { marker->Do_Debug("Marked at " + Moment(Game::Instance()->TimeModel().UnixTime())); })
      .OnPress(logger, &LoggerDialog::ShowHistory);
  Key(keys, "Copy", {.name = "copy_history"}).OnPress([] {
    // Copies the history even while the VIP times are on show.
    ClipboardExtension::CopyToClipboard(LoggerDialog::History());
  });
  Key(keys, "VIP times", {.tone = theme::Tone::Gold}).OnPress(logger, &LoggerDialog::ShowVIPView);
  return logger;
}

}  // namespace game
