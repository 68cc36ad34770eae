/*
 * Keeps a header counter in step with the pending resources and makes its icon the target of their
 * flights. A trigger for this counter's placement and type starts the flights; later change events
 * carry the value to show, and a new number makes the icon pulse. The hearts variant also
 * refreshes its clock text on updates.
 */
#include "economy/flights/resource_view_item.hpp"

#include "core/game.hpp"
#include "economy/flights/pending_resource_model.hpp"
#include "economy/hearts/hearts_view.hpp"
#include "economy/hearts/i_hearts_model.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/text.hpp"

namespace game {
namespace {

constexpr float kPulseScale = 1.25f;
constexpr float kPulseTime = 0.1f;

PendingResourceModel& Pending() { return Game::Instance()->PendingResourceModel(); }

}  // namespace

void ResourceViewItem::OnCreate() {
  Pending().PendingResourcesTriggered.Add(this, &ResourceViewItem::OnTriggered);
  Pending().PendingResourceChanged.Add(this, &ResourceViewItem::OnChanged);
  _parts.text->SetText(std::to_string(Pending().GetResourceValue(_parts.resourceType)));
}

// What was still bound for this screen must not be held back from the next one's counters.
void ResourceViewItem::OnDestroy() {
  if (!Game::IsReady()) return;
  Pending().PendingResourceChanged.Remove(this);
  Pending().TerminateAt(_parts.placement);
}

void ResourceViewItem::OnTriggered(PendingResourcePlacement placement, ResourceType type, Vec3 start) {
  if (placement != _parts.placement || type != _parts.resourceType || !IsLive()) return;
  // A start of kZero means no marker; the flights are spawned all the same.
  if (start != kZero) Pending().SpawnMarker(node(), start, type);
  Pending().SpawnVisualPendingResources(node(), placement, type, _parts.icon->position());
}

void ResourceViewItem::OnChanged(int value, ResourceType type) {
  std::string text = std::to_string(value);
  // Comparing the texts keeps a repeated value from pulsing the icon again.
  if (type != _parts.resourceType || text == _parts.text->text()) return;
  _parts.text->SetText(std::move(text));
  // A pulse still running would fight the new one over the scale, so it is ended first.
  tween::Kill(_parts.icon);
  _parts.icon->SetLocalScale(kPulseScale);
  tween::Scale(*_parts.icon, 1, kPulseTime);
}

void ResourceViewItemHearts::OnUpdate() {
  _heartsTimer->SetText(HeartsClockText());
  if (_addSign) _addSign->SetActive(TheHearts().GetState() != HeartsState::FULL);
}

}  // namespace game
