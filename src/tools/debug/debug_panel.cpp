#include "tools/debug/debug_panel.hpp"

#include "core/data/v.hpp"
#include "engine/widgets/text.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "tools/debug/debug_puzzle_scene.hpp"
#include "tools/overlays/finger_video.hpp"

namespace game {

void DebugPanel::OnCreate() {
  StartHome();
  ShowFingerStyle();
}

void DebugPanel::PanelToggle(bool value) {
  if (!DebugPuzzleScene::IsDebugEnabledInRemote() || (value && !CanOpen())) return;
  if (value) GameAnalytics::TrackScreenDisplay(ScreenType::DEBUG);
  node().SetActive(value);
}

void DebugPanel::ShowTab(const Node& tab) {
  for (Node* each : {_homeLayout.get(), _testLayout.get()}) each->SetActive(each == &tab);
}

void DebugPanel::EnableVideoFinger() { DebugCamera::Instance->EnableFinger(); }

void DebugPanel::DisableVideoFinger() { DebugCamera::Instance->DisableFinger(); }

void DebugPanel::ChnangeFingerStyle() {
  FingerVideo& video = DebugCamera::Instance->GetFingerVideo();
  const int stored = V::GetInt(A::DEBUG_MOUSE_ICON_STYLE_INDEX);
  const int next = stored < video.GetFingerStyleCount() - 1 ? stored + 1 : 0;
  V::Save(A::DEBUG_MOUSE_ICON_STYLE_INDEX, next);
  video.SetFingerStyle(next);
  ShowFingerStyle();
}

void DebugPanel::ShowFingerStyle() {
  _fingerStyleText->SetText(fmt::format("Finger Style {}", V::GetCount(A::DEBUG_MOUSE_ICON_STYLE_INDEX) + 1));
}

}  // namespace game
