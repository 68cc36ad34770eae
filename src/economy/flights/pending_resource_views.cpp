#include "economy/flights/pending_resource_views.hpp"

#include "audio/sound_effect.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/random.hpp"

namespace game {
namespace {

constexpr float kResourceSpinSpeed = 7;
constexpr float kInitialRandomRotation = 180;
constexpr float kScaleTime = 0.15f;
constexpr float kMarkerScale = 2;
constexpr float kMarkerTime = 0.7f;

void Enter(const PendingResourceView::Stage& stage) {
  if (stage.shown) stage.shown->SetActive(true);
  if (stage.sound) stage.sound->Play();
}

}  // namespace

void PendingResourceCarrier::Init(Ref<IPendingResourceHolder> holder) {
  _pendingResourceHolder = holder;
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
  _parts.model->SetLocalScale(0);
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
    Enter(_parts.birth);
    tween::Scale(*_parts.model, 1, kScaleTime).Ease(ease::OutBack{});
  } else if (state == life) {
    Enter(_parts.life);
  } else if (state == death) {
    Enter(_parts.death);
    tween::Kill(_parts.model);
    tween::Scale(*_parts.model, 0, kScaleTime);
  }
}

void PendingResourceView::Turn(float degrees) {
  _angle += degrees;
  _parts.model->SetLocalEuler({0, 0, _angle});
}

void ResourceMarker::OnStart() {
  _targetTransform->SetLocalScale(kMarkerScale);
  tween::Scale(*_targetTransform, 0, kMarkerTime).Ease(ease::Linear).OnComplete(this, [this] { node().Destroy(); });
}

}  // namespace game
