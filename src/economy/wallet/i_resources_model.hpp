// The wallet as the game sees it. No amount ever goes below zero, and a refused change changes nothing.
#pragma once

#include "core/prelude.hpp"
#include "economy/wallet/resource_flow.hpp"
#include "economy/wallet/resource_type.hpp"

namespace game {

class IResourcesModel {
 public:
  virtual ~IResourcesModel() = default;

  // Raised with the signed delta after every change that is not zero.
  Event<ResourceType, ResourceFlow, int> OnResourceChanged;

  virtual bool IsEnough(ResourceType type, int expectedAmount) const = 0;
  virtual int Get(ResourceType type) const = 0;
  // `Add` and `Remove` report a refusal as an error; `TryRemove` only answers it.
  virtual void Add(ResourceType type, int delta, ResourceFlow details) = 0;
  virtual void Remove(ResourceType type, int delta, ResourceFlow details) = 0;
  virtual bool TryRemove(ResourceType type, int delta, ResourceFlow details) = 0;
};

// The running game's wallet.
IResourcesModel& Wallet();

}  // namespace game
