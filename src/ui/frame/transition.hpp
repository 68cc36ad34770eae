// The curtain that closes before a scene change and opens after it, with the flags that others poll meanwhile.
#pragma once

#include "ui/frame/shop_front.hpp"

namespace game {

enum class Scene;

class Transition final : public Component {
 public:
  static inline Ref<Transition> Instance;

  explicit Transition(const ShopFront& front) : _front(front) {}

  // The loading bar on the left door: shown while its node is active, and hidden for good by a closing.
  Ref<Image> fill;
  // Set half a second into an opening, and never cleared.
  bool transitionFinished = false;
  bool closeTransitionStarted = false;
  // Opens by itself a second after the scene starts.
  bool on_enable = true;
  Event<> On_Close;
  Event<> On_Open;

  bool IsAnyTransitonActive() const { return _isAnyTransitonActive; }
  void Open_Transition_Anim();
  // With `Scene::None` the scene stays and the caller acts on `On_Close`. Ignored while a closing runs.
  void StartCloseTransition(Scene nextScene);
  // Keeps touches away from the whole screen while the curtain is open.
  void BlockInput(bool blocked) const { _front.rayblock->SetActive(blocked); }
  void Next();
  void Restart();

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void CancelOpening();
  void OnCovered(Scene nextScene);

  ShopFront _front;
  std::vector<Tween> _openingSteps;
  bool _isAnyTransitonActive = false;
  bool _closing = false;
};

}  // namespace game
