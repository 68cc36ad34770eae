/*
 * Keeps the header counters behind the wallet until the gains have visibly arrived. Holders are
 * created waiting in one list, and a trigger moves them to a second list and announces them,
 * whereupon a counter calls SpawnVisualPendingResources to start them. OnUpdate then advances the
 * second list and drops what is finished. The wallet itself is already up to date;
 * GetResourceValue subtracts whatever is still pending, and Refresh sends the result out whenever
 * either side changes.
 */
#include "economy/flights/pending_resource_model.hpp"

#include "economy/flights/pending_resource_views.hpp"
#include "economy/level_end/session_record.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "engine/scene/clock.hpp"
#include "ui/catalogues/catalogues.hpp"

namespace game {
namespace {

constexpr float kBeginTimeStep = 0.07f;
// Beyond this a unit stands for more than one, so that a huge gain cannot flood the screen.
constexpr int kMostSessionFlights = 200;
// Equal shares of a whole amount may add up to a hair under it.
constexpr double kShareTolerance = 1e-4;

// The member pointer lets one table serve both the queueing and the triggering of session gains.
// Starts are in flight units: coins leave from (-8, 15) * 40, which is (-320, 600).
struct SessionGain {
  ResourceType type;
  int SessionRecord::* amount;
  Vec3 start;
};
constexpr std::array kSessionGains{SessionGain{ResourceType::Coin, &SessionRecord::_sessionCoins, {-8, 15, 0}},
                                   SessionGain{ResourceType::Gem, &SessionRecord::_sessionGems, {8, 15, 0}},
                                   SessionGain{ResourceType::Heart, &SessionRecord::_sessionHearts, {0, 15, 0}}};

const FlyingResourceObjectEnumPair* LooksOf(const GraphicsCollection& graphics, ResourceType type) {
  const auto& all = graphics._collection_FlyingResource;
  const auto found = std::ranges::find(all, type, &FlyingResourceObjectEnumPair::type);
  return found == all.end() ? nullptr : &*found;
}

}  // namespace

PendingResourceModel::PendingResourceModel(const GraphicsCollection& graphicsCollection, IResourcesModel& resourceModel)
    : _graphicsCollection(graphicsCollection), _resourceModel(resourceModel) {
  resourceModel.OnResourceChanged.Add(this, [this](ResourceType type, ResourceFlow, int) { Refresh(type); });
}

PendingResourceModel::~PendingResourceModel() = default;

int PendingResourceModel::GetResourceValue(ResourceType type) const {
  // With 50 in the wallet and a gain of 10 in four shares of 2.5, one landing leaves 7.5 pending;
  // the cast cuts that to 7 and the counter shows 43. The clamp keeps the result between zero and
  // the wallet's amount, even if the wallet was spent from during a flight.
  double pending = kShareTolerance;
  for (const Holders* holders : {&_pendingResourceHolders, &_pendingResourceHoldersForUpdate}) {
    for (const auto& holder : *holders) {
      if (holder->type == type && holder->IsPending()) pending += holder->value;
    }
  }
  const int amount = _resourceModel.Get(type);
  return amount - static_cast<int>(std::clamp<double>(pending, 0, amount));
}

// The amount must be in the wallet beforehand, since holders only hold back what a counter shows.
// A count of zero creates nothing and never reaches the division.
void PendingResourceModel::CreatePendingResourceHolders(PendingResourcePlacement placement, ResourceType type,
                                                        int holdersCount, int amount) {
  for (int i = 0; i < holdersCount; ++i) {
    const auto holder = std::make_shared<PendingResourceHolder>(placement, type, double(amount) / holdersCount);
    holder->StateChanged.Add(this, [this, type](PendingResourceHolderStates state) {
      // At death a holder no longer counts as pending, so this is the moment the counter goes up.
      // The later change to util alters no amount and needs no refresh.
      if (state == PendingResourceHolderStates::death) Refresh(type);
    });
    _pendingResourceHolders.push_back(holder);
  }
  Refresh(type);
}

void PendingResourceModel::TriggerPendingResourceHoldersForPlacement(Vec3 startPosition,
                                                                     PendingResourcePlacement placement,
                                                                     ResourceType type, bool marked) {
  Holders triggered;
  // The list is emptied and refilled in one pass: matches go to the triggered ones, the rest
  // return in their old order.
  for (const auto& holder : std::exchange(_pendingResourceHolders, {})) {
    (holder->placement == placement && holder->type == type ? triggered : _pendingResourceHolders).push_back(holder);
  }
  for (const auto& holder : triggered) {
    holder->SetStart(startPosition);
    // The holders have to be in this list before the event below, because
    // SpawnVisualPendingResources searches it for units to start.
    _pendingResourceHoldersForUpdate.push_back(holder);
  }
  // Listeners must start the units during this event; whatever has not begun when it returns is
  // terminated.
  PendingResourcesTriggered(placement, type, marked && !triggered.empty() ? startPosition : kZero);

  // What no counter has taken up would never land.
  for (const auto& holder : triggered) {
    if (!holder->HasBegun()) holder->Terminate();
  }
  Refresh(type);
}

void PendingResourceModel::QueuePuzzleSessionReward() {
  const SessionRecord record = SessionRecord::Load().value_or(SessionRecord{});
  // The stored record is cleared as soon as it is read, so a second call cannot queue the same
  // gains again.
  SessionRecord::Clear();
  for (const SessionGain& gain : kSessionGains) {
    // A gain cannot exceed what the wallet still holds, and a negative one becomes zero and is
    // skipped. A gain of 500 makes 200 holders worth 2.5 each, while 30 makes 30 holders worth 1.
    const int amount = std::clamp(record.*gain.amount, 0, _resourceModel.Get(gain.type));
    if (amount == 0) continue;
    CreatePendingResourceHolders(PendingResourcePlacement::Home, gain.type, std::min(amount, kMostSessionFlights),
                                 amount);
  }
}

void PendingResourceModel::TriggerPuzzleSessionReward() {
  for (const SessionGain& gain : kSessionGains) {
    TriggerPendingResourceHoldersForPlacement(gain.start * kFlightUnit, PendingResourcePlacement::Home, gain.type,
                                              true);
  }
}

void PendingResourceModel::SpawnVisualPendingResources(Node& carrierParent, PendingResourcePlacement placement,
                                                       ResourceType type, Vec3 destination) {
  const auto* looks = LooksOf(_graphicsCollection, type);
  if (!looks) return;
  double beginTime = clocks::Time();
  for (const auto& holder : _pendingResourceHoldersForUpdate) {
    // Units that have already begun are passed over, so a second call for the same placement and
    // type does not restart them.
    if (holder->placement != placement || holder->type != type || holder->HasBegun() || !holder->IsPending()) continue;
    holder->Begin(destination, beginTime);
    // Units leave one after another, 0.07 seconds apart, so the last of 200 sets off almost 14
    // seconds after the first.
    beginTime += kBeginTimeStep;
    Node& carrier = Instantiate(_graphicsCollection.PendingResourceCarrier, carrierParent);
    carrier.Get<PendingResourceCarrier>()->Init(holder.get());
    Instantiate(looks->FlyingResourcePrefab, carrier).Get<PendingResourceView>()->Init(holder.get());
  }
}

void PendingResourceModel::SpawnMarker(Node& parent, Vec3 point, ResourceType type) const {
  if (const auto* looks = LooksOf(_graphicsCollection, type)) {
    Instantiate(looks->ResourceMarker, parent).SetPosition(point);
  }
}

void PendingResourceModel::OnUpdate() {
  if (_pendingResourceHoldersForUpdate.empty()) return;
  // A copy, since a landing's listeners may start or end flights.
  for (const auto& holder : Holders(_pendingResourceHoldersForUpdate)) holder->Advance();
  DropFinished();
}

void PendingResourceModel::TerminateAt(PendingResourcePlacement placement) {
  // The braced list copies both vectors while sharing their holders, so listeners called by
  // Terminate may change the originals without upsetting the loops.
  for (const Holders& holders : {_pendingResourceHolders, _pendingResourceHoldersForUpdate}) {
    for (const auto& holder : holders) {
      if (holder->placement == placement) holder->Terminate();
    }
  }
  DropFinished();
  // Termination skips death, whose listener would have refreshed the counter, so the amounts are
  // sent out here.
  for (const ResourceType type : kResourceTypes) Refresh(type);
}

void PendingResourceModel::Terminate() {
  using enum PendingResourcePlacement;
  for (const auto placement : {Home, InApp, LocationUnlock}) TerminateAt(placement);
}

void PendingResourceModel::DropFinished() {
  const auto isFinished = [](const auto& holder) { return holder->GetState() == PendingResourceHolderStates::util; };
  std::erase_if(_pendingResourceHolders, isFinished);
  std::erase_if(_pendingResourceHoldersForUpdate, isFinished);
}

void PendingResourceModel::DebugPendingResource(int amount, int count, ResourceType type) {
  // The wallet is credited first, as the holders merely subtract from it on display.
  _resourceModel.Add(type, amount, ResourceFlow::DEBUG);
  CreatePendingResourceHolders(PendingResourcePlacement::Home, type, count, amount);
  TriggerPendingResourceHoldersForPlacement(kZero, PendingResourcePlacement::Home, type, false);
}

}  // namespace game
