/*
 * Shows a holder's progress on screen without influencing it. The carrier copies the holder's
 * position every update, while the view beneath it reacts to state changes with scaling, effects
 * and sounds. When the holder reaches util the carrier destroys its own node, and the view goes
 * with it.
 */
#include "economy/flights/pending_resource_views.hpp"

#include "audio/sound_effect.hpp"
#include "economy/flights/reward_panel.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/random.hpp"

namespace game {
namespace {

// Degrees per update, added only while the unit is in flight.
constexpr float kResourceSpinSpeed = 7;
constexpr float kInitialRandomRotation = 180;
constexpr float kScaleTime = 0.15f;
constexpr float kMarkerScale = 2;
constexpr float kMarkerTime = 0.7f;

void Enter(Ref<Node> shown, SoundEffect* sound) {
  if (shown) shown->SetActive(true);
  if (sound) sound->Play();
}

}  // namespace

void PendingResourceCarrier::Init(Ref<IPendingResourceHolder> holder) {
  _pendingResourceHolder = holder;
  // Placing the carrier at once keeps it from waiting elsewhere until its first update.
  node().SetPosition(holder->GetPosition());
  holder->StateChanged.Add(this, [this](PendingResourceHolderStates state) {
    if (state == PendingResourceHolderStates::util) node().Destroy();
  });
}

void PendingResourceCarrier::OnUpdate() {
  if (_pendingResourceHolder) node().SetPosition(_pendingResourceHolder->GetPosition());
}

void PendingResourceView::Init(Ref<IPendingResourceHolder> holder) {
  _pendingResourceHolder = holder;
  holder->StateChanged.Add(this, &PendingResourceView::OnStateChanged);
  _parts._3DObject->SetLocalScale(0);
  // A random first angle keeps units of one gain from spinning in step.
  Turn(rng::Range(0.0f, kInitialRandomRotation));
}

void PendingResourceView::OnUpdate() {
  if (_pendingResourceHolder && _pendingResourceHolder->GetState() == PendingResourceHolderStates::life) {
    Turn(kResourceSpinSpeed);
  }
}

void PendingResourceView::OnStateChanged(PendingResourceHolderStates state) {
  using enum PendingResourceHolderStates;
  if (state == birth) {
    Enter(_parts._birth, _parts._SFX_birth);
    tween::Scale(*_parts._3DObject, 1, kScaleTime).Ease(ease::OutBack{});
  } else if (state == life) {
    Enter(_parts._life, _parts._SFX_life);
  } else if (state == death) {
    if (node().Get<FlyingCurrency>()) FlyingCurrency::OnCompleteStatic();
    Enter(_parts._death, _parts._SFX_death);
    // A flight can be as short as one frame, so the growth started at birth may still be running
    // and would compete with the shrinking.
    tween::Kill(_parts._3DObject);
    tween::Scale(*_parts._3DObject, 0, kScaleTime);
  }
}

void PendingResourceView::Turn(float degrees) {
  _angle += degrees;
  _parts._3DObject->SetLocalEuler({0, 0, _angle});
}

// The mark shrinks evenly from double size, passing normal size after 0.35 seconds, and removes
// its own node at the end.
void ResourceMarker::OnStart() {
  _targetTransform->SetLocalScale(kMarkerScale);
  tween::Scale(*_targetTransform, 0, kMarkerTime).Ease(ease::Linear).OnComplete(this, [this] { node().Destroy(); });
}

}  // namespace game
