// What is saved of the VIP membership. Times are unix seconds by the game clock.
#pragma once

#include <cstdint>
#include <limits>

#include "core/data/saveable_data.hpp"
#include "core/prelude.hpp"

namespace game {

class IVIPData {
 public:
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

  virtual ~IVIPData() = default;
  virtual std::int64_t PlannedClaimTime() const = 0;
  virtual bool WasEverBought() const = 0;
};

class VIPData final : public Object, public IVIPData, public SavedPart<VIPData> {
 public:
  std::int64_t PlannedClaimTime() const override { return plannedClaimTime; }
  bool WasEverBought() const override { return wasEverBought; }

  std::int64_t plannedClaimTime = 0;
  std::int64_t previousClaimTime = 0;
  bool wasEverBought = false;
  int VIPDialogForceShowCount = 0;
};

}  // namespace game
