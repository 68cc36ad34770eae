// The base of every modal screen: activating its node opens it, and deactivation finishes closing it.
#pragma once

#include "core/prelude.hpp"

namespace game {

class Panel : public Component {
 public:
  // Closes every open closeable panel.
  static inline Event<> CLOSE;

  Event<> OnClose;
  Event<> OnOpen;
  // Activated when this panel is deactivated, with the overlay left up.
  Ref<Node> _panel_to_open;
  bool closeOverlayOnDisable = true;
  bool closeable = false;
  // Pop in one after another.
  Refs<Node> animation_target;
  Ref<Node> _openPanelOnExit;

  // Opens the panel, also out of its closing shrink, which plain activation could not.
  void Show();
  // Does nothing while the panel is already shrinking.
  virtual void Close();
  virtual void Open();
  virtual void Open(Ref<Node> p) { _panel_to_open = p; }
  virtual void Clear_PanelToOpen() { _panel_to_open = nullptr; }
  virtual void SetEmptyPanel();
  void OpenOnExit(Ref<Node> o) { _openPanelOnExit = o; }
  void OnClick_Exit();
  bool IsClosing() const { return _shrink.IsRunning(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OpenAnimation();
  virtual void CloseAnimation();

  // The steps of an opening, for panels that replace `OnEnable`.
  // Raises `CLOSE`, then listens to it when closeable.
  void DisplaceOthers();
  void FadeIn();
  static void SetBoardInput(bool on);
  void SetAnswering(bool on);
  // A panel that opened later is still open, so board input and the overlay are its to restore.
  bool IsDisplaced() const;

  Ref<CanvasGroup> _panelCanvasGroup;

 private:
  void OnAttach() override;

  Tween _shrink;
  ListenerId _closeListener = ListenerId::None;
};

// Also raises the overlay.
class Panel_Extended : public Panel {
 protected:
  void OnEnable() override;
};

// Opens at once, without animation.
class Panel_Extended_None : public Panel {
 public:
  void Overlay_Close();

 protected:
  void OnEnable() override;
};

}  // namespace game
