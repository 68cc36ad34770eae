#include "tools/debug/debug_panel_frame.hpp"

#include "tools/debug/debug_panel.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"
#include "tools/overlays/developer_controls.hpp"
#include "tools/overlays/finger_video.hpp"
#include "tools/overlays/logger_dialog.hpp"
#include "ui/buttons/ui_button.hpp"
#include "ui/frame/canvases.hpp"

namespace game {
namespace {

using namespace tools;
using theme::Tone;

constexpr float kSlowMotion = 0.25f;

class DebugSwitch final : public Component {
 public:
  DebugSwitch(UIButtonReferences buttons, std::function<bool()> isOn) : _buttons(buttons), _isOn(std::move(isOn)) {}

 private:
  void OnEnable() override { SetToggleState(_isOn()); }
  void OnLateUpdate() override { SetToggleState(_isOn()); }
  void SetToggleState(bool state) {
    _buttons._positive->node().SetActive(state);
    _buttons._negative->node().SetActive(!state);
  }

  UIButtonReferences _buttons;
  std::function<bool()> _isOn;
};

void AddWalletLine(Node& column, const std::string& label, const std::string& name, int amount, void (*add)(int),
                   void (*wipe)()) {
  Node& line = Line(column);
  Caption(line, label);
  Key(line, fmt::format("+{}", amount), {.name = "add_" + name, .tone = Tone::Gold, .width = 236}).OnPress([=] {
    add(amount);
  });
  Key(line, "Wipe", {.name = "wipe_" + name, .tone = Tone::Red, .width = 236}).OnPress(wipe);
}

void AddRecordingLines(const DebugPanelFrame& frame, Ref<DebugPanel> panel) {
  Node& column = *frame.testLayout;
  AddDebugSwitch(column, "finger", "Finger for recordings",
                 {DebugCamera::IsFingerEnabled, DebugPanel::EnableVideoFinger, DebugPanel::DisableVideoFinger});

  const auto slow = frame.overlays->Add<TimeScale>(kSlowMotion);
  slow->SetEnabled(false);
  AddDebugSwitch(
      column, "slow_motion", "Slow motion",
      {[slow] { return slow->enabled(); }, [slow] { slow->SetEnabled(true); }, [slow] { slow->SetEnabled(false); }});

  Node& keys = Line(column);
  panel->_fingerStyleText =
      Key(keys, "", {.name = "finger_style"}).OnPress(panel, &DebugPanel::ChnangeFingerStyle).label;
  Key(keys, "Screenshot").OnPress([panel] {
    panel->PanelToggle(false);
    ScreenshotModule::DoScreenshot();
  });
  Key(keys, "Log").OnPress(BuildLoggerDialog(*frame.root->parent()), &LoggerDialog::ShowHistory);
}

}  // namespace

DebugPanelFrame BuildDebugPanelFrame(const Place& buttonPlace, float tabHeight) {
  Node& canvas = AddCanvas(SceneRoot(), "developer_tools", order::kDeveloperTools);
  canvas.Add<ScreenshotModule>();
  BuildFingerVideo(SceneRoot());

  Node& safeArea = AddRect(canvas, "safe_area").Add<SafeArea>()->node();
  DebugPanelFrame frame{.overlays = AddRect(safeArea, "overlays")};
  frame.open = Key(safeArea, "Dev", {.name = "debug", .tone = Tone::Violet});
  RectOf(*frame.open.root).SetPlace(buttonPlace);
  frame.open.root->Add<DebugButtonActiveSelf>();

  const auto dialog =
      theme::Dialog(safeArea, {.name = "debug_panel", .title = "Developer tools", .tone = Tone::Violet, .dim = true});
  dialog.root->SetActive(false);
  dialog.close.root->name = "close_debug";
  frame.root = dialog.root;
  frame.close = dialog.close;

  Node& tabs = Line(*dialog.body);
  frame.homeTab = Key(tabs, "Game", {.name = "home_tab", .tone = Tone::Violet});
  frame.testTab = Key(tabs, "Display", {.name = "test_tab", .tone = Tone::Violet});
  LightLastPressed({frame.homeTab, frame.testTab});
  Node& pages = AddRect(*dialog.body, "tabs", place::Wide(tabHeight));
  frame.homeLayout = Column(pages, "home");
  frame.testLayout = Column(pages, "test");
  return frame;
}

void FinishDebugPanel(const DebugPanelFrame& frame, Ref<DebugPanel> panel, std::string keysHelp) {
  panel->_homeLayout = frame.homeLayout;
  panel->_testLayout = frame.testLayout;
  frame.homeTab.OnPress(panel, &DebugPanel::StartHome);
  frame.testTab.OnPress(panel, &DebugPanel::StartTest);

  const auto toggle = [panel] { panel->PanelToggle(!panel->node().activeSelf()); };
  frame.open.OnPress(toggle);
  frame.close.OnPress(toggle);
  frame.overlays->Add<Debug_OnInput>()->debugActions = {{"f1", toggle}};

  AddRecordingLines(frame, panel);
  Caption(*frame.testLayout, "F1 opens this panel, Escape pauses, Space takes a screenshot.\n" + keysHelp, Cell(),
          Align::Centre, theme::type::kSmallest);
}

void AddDebugSwitch(Node& column, const std::string& name, std::string label, DebugSwitchActions actions) {
  constexpr float kSwitchLine = 112;
  Node& line = Line(column, kSwitchLine);
  Caption(line, std::move(label));
  const auto [turnOn, turnOff] = theme::Switch(line, name);
  for (const Ref<Node>& face : {turnOn.root, turnOff.root}) face->Get<PointerTarget>()->minimumSize = {0, 0};
  turnOn.OnPress(std::move(actions.turnOn));
  turnOff.OnPress(std::move(actions.turnOff));
  line.Add<DebugSwitch>(UIButtonReferences{turnOff.general, turnOn.general}, std::move(actions.isOn));
}

void AddCheatLines(Node& column) {
  AddWalletLine(column, "Coins", "coins", 1000, DebugCurrencyHandler::AddCoinsDebug,
                DebugCurrencyHandler::WipeCoinsDebug);
  AddWalletLine(column, "Gems", "gems", 100, DebugCurrencyHandler::AddGemsDebug, DebugCurrencyHandler::WipeGemsDebug);
}

}  // namespace game
