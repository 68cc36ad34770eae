// Gains that are in the wallet already but still on their way to a header counter.
#pragma once

#include <memory>
#include <vector>

#include "core/prelude.hpp"
#include "economy/flights/pending_resource_placement.hpp"
#include "economy/wallet/resource_type.hpp"

namespace game {

struct GraphicsCollection;
class IResourcesModel;
class PendingResourceHolder;

// Every point is a UI node's world position.
class PendingResourceModel final : public Object {
 public:
  PendingResourceModel(const GraphicsCollection& graphicsCollection, IResourcesModel& resourceModel);
  ~PendingResourceModel() override;

  // The point is zero when the start gets no marker.
  Event<PendingResourcePlacement, ResourceType, Vec3> PendingResourcesTriggered;
  Event<int, ResourceType> PendingResourceChanged;

  // What a counter shows: the wallet's amount without what has yet to land.
  int GetResourceValue(ResourceType type) const;

  void CreatePendingResourceHolders(PendingResourcePlacement placement, ResourceType type, int holdersCount,
                                    int amount);
  void TriggerPendingResourceHoldersForPlacement(Vec3 startPosition, PendingResourcePlacement placement,
                                                 ResourceType type, bool marked);
  // The gains of the levels just played, for the map's header.
  void QueuePuzzleSessionReward();
  void TriggerPuzzleSessionReward();

  void SpawnVisualPendingResources(Node& carrierParent, PendingResourcePlacement placement, ResourceType type,
                                   Vec3 destination);
  void SpawnMarker(Node& parent, Vec3 point, ResourceType type) const;

  void OnUpdate();
  void TerminateAt(PendingResourcePlacement placement);
  void Terminate();
  void DebugPendingResource(int amount, int count, ResourceType type);

 private:
  using Holders = std::vector<std::shared_ptr<PendingResourceHolder>>;

  void DropFinished();
  void Refresh(ResourceType type) const { PendingResourceChanged(GetResourceValue(type), type); }

  const GraphicsCollection& _graphicsCollection;
  IResourcesModel& _resourceModel;
  Holders _pendingResourceHolders;
  Holders _pendingResourceHoldersForUpdate;
};

}  // namespace game
