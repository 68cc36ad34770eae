// A finger that follows the pointer, for screen recordings.
#pragma once

#include "tutorial/hints/finger.hpp"

namespace game {

class FingerVideo : public Component {
 public:
  explicit FingerVideo(std::vector<FingerReference> styles) : _fingerStyles(std::move(styles)) {}

  // An index past the last gives the first.
  void SetFingerStyle(int index);
  int GetFingerStyleCount() const { return static_cast<int>(_fingerStyles.size()); }

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  std::vector<FingerReference> _fingerStyles;
  int _style = 0;
};

// The finger's switch.
class DebugCamera : public Component {
 public:
  static inline Ref<DebugCamera> Instance;

  explicit DebugCamera(Ref<FingerVideo> fingerVideo) : _fingerVideo(fingerVideo) {}

  static bool IsFingerEnabled();
  // Both are remembered for later scenes.
  void EnableFinger();
  void DisableFinger();
  void CameraToggle(bool value) { _fingerVideo->node().SetActive(value); }
  FingerVideo& GetFingerVideo() const { return *_fingerVideo; }

 private:
  void OnCreate() override;

  Ref<FingerVideo> _fingerVideo;
};

// On a canvas of its own, above everything.
Ref<DebugCamera> BuildFingerVideo(Node& parent);

}  // namespace game
