#include "tools/debug/debug_panel_frame.hpp"

#include "core/data/v.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"
#include "tools/overlays/developer_controls.hpp"
#include "tools/overlays/finger_video.hpp"
#include "tools/overlays/logger_dialog.hpp"
#include "tools/overlays/resources_debug_view.hpp"
#include "tutorial/tutorial_master.hpp"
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
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    _buttons._positive->node().SetActive(_isOn());
    _buttons._negative->node().SetActive(!_isOn());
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

void AddFingerStyleKey(Node& line) {
  const auto name = [] { return fmt::format("Finger Style {}", V::GetCount(A::DEBUG_MOUSE_ICON_STYLE_INDEX) + 1); };
  const auto key = Key(line, name(), {.name = "finger_style"});
  key.OnPress([name, label = key.label] {
    FingerVideo& video = DebugCamera::Instance->GetFingerVideo();
    const int stored = V::GetInt(A::DEBUG_MOUSE_ICON_STYLE_INDEX);
    const int next = stored < video.GetFingerStyleCount() - 1 ? stored + 1 : 0;
    V::Save(A::DEBUG_MOUSE_ICON_STYLE_INDEX, next);
    video.SetFingerStyle(next);
    label->SetText(name());
  });
}

}  // namespace

DebugPanelFrame BuildDebugPanelFrame(const Place& buttonPlace, float tabHeight) {
  Node& canvas = AddCanvas(SceneRoot(), "developer_tools", order::kDeveloperTools);
  Node& safeArea = AddRect(canvas, "safe_area").Add<SafeArea>()->node();
  DebugPanelFrame frame{.overlays = AddRect(safeArea, "overlays"), .requests = canvas.Add<DebugPanelRequests>()};
  const auto button = Key(safeArea, "Dev", {.name = "debug", .tone = Tone::Violet});
  RectOf(*button.root).SetPlace(buttonPlace);
  button.root->Add<DebugButtonActiveSelf>();

  const auto dialog =
      theme::Dialog(safeArea, {.name = "debug_panel", .title = "Developer tools", .tone = Tone::Violet, .dim = true});
  dialog.root->SetActive(false);
  dialog.close.root->name = "close_debug";
  frame.root = dialog.root;

  Node& tabs = Line(*dialog.body);
  Node& pages = AddRect(*dialog.body, "tabs", place::Wide(tabHeight));
  frame.homeLayout = Column(pages, "home");
  frame.testLayout = Column(pages, "test");
  const auto homeTab = Key(tabs, "Game", {.name = "home_tab"});
  const auto testTab = Key(tabs, "Display", {.name = "test_tab"});
  const auto showTab = [=](bool test) {
    frame.homeLayout->SetActive(!test);
    frame.testLayout->SetActive(test);
    homeTab.plate->tone = test ? Tone::Grey : Tone::Violet;
    testTab.plate->tone = test ? Tone::Violet : Tone::Grey;
  };
  showTab(false);
  homeTab.OnPress([showTab] { showTab(false); });
  testTab.OnPress([showTab] { showTab(true); });

  const auto toggle = [frame] { frame.requests->toggled(!frame.root->activeSelf()); };
  button.OnPress(toggle);
  dialog.close.OnPress(toggle);
  canvas.Add<Debug_OnInput>()->debugActions = {{"f1", toggle}};
  canvas.Add<ScreenshotModule>();
  BuildFingerVideo(SceneRoot());
  return frame;
}

void AddDebugSwitch(Node& column, const std::string& name, std::string label, std::function<bool()> isOn,
                    std::function<void(bool)> set) {
  constexpr float kSwitchLine = 112;
  Node& line = Line(column, kSwitchLine);
  Caption(line, std::move(label));
  const auto [turnOn, turnOff] = theme::Switch(line, name);
  for (const Ref<Node>& face : {turnOn.root, turnOff.root}) face->Get<PointerTarget>()->minimumSize = {0, 0};
  turnOn.OnPress([set] { set(true); });
  turnOff.OnPress([set] { set(false); });
  line.Add<DebugSwitch>(UIButtonReferences{turnOff.general, turnOn.general}, std::move(isOn));
}

void AddCheatLines(Node& column) {
  AddDebugSwitch(column, "tutorials", "Tutorials", TutorialMaster::IsTutorialEnabled,
                 [](bool on) { on ? DebugPuzzleScene::TutorialDebugOn() : DebugPuzzleScene::TutorialDebugOff(); });
  AddWalletLine(column, "Coins", "coins", 1000, DebugCurrencyHandler::AddCoinsDebug,
                DebugCurrencyHandler::WipeCoinsDebug);
  AddWalletLine(column, "Gems", "gems", 100, DebugCurrencyHandler::AddGemsDebug, DebugCurrencyHandler::WipeGemsDebug);
}

void AddRecordingLines(const DebugPanelFrame& frame) {
  Node& column = *frame.testLayout;
  AddRect(*frame.overlays, "wallet").Add<ResourcesDebugView>();
  AddDebugSwitch(column, "wallet", "Wallet", [] { return *ResourcesDebugView::isActive; }, ResourcesDebugView::Switch);
  AddDebugSwitch(column, "finger", "Finger for recordings", DebugCamera::IsFingerEnabled,
                 [](bool on) { DebugCamera::Instance->SwitchFinger(on); });

  const auto slow = frame.overlays->Add<TimeScale>(kSlowMotion);
  slow->SetEnabled(false);
  AddDebugSwitch(
      column, "slow_motion", "Slow motion", [slow] { return slow->enabled(); },
      [slow](bool on) { slow->SetEnabled(on); });

  Node& keys = Line(column);
  AddFingerStyleKey(keys);
  Key(keys, "Screenshot").OnPress([frame] {
    frame.requests->toggled(false);
    ScreenshotModule::DoScreenshot();
  });
  Key(keys, "Log").OnPress([log = BuildLoggerDialog(*frame.root->parent())] { log->SetText(ErrorHistory()); });
  Caption(column, "F1 opens this panel, Escape pauses, Space takes a screenshot", Cell(), Align::Centre,
          theme::type::kSmallest);
}

}  // namespace game
