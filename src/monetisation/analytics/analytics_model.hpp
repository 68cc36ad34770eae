// Counts the restarts of the current level, which its victory reports as hearts lost. The count is never saved.
#pragma once

#include "core/prelude.hpp"

namespace game {

class IAnalyticsData {
 public:
  virtual ~IAnalyticsData() = default;
  virtual int RestartsBeforeVictory() const = 0;
};

class AnalyticsData final : public IAnalyticsData {
 public:
  int RestartsBeforeVictory() const override { return restartsBeforeVictory; }

  int restartsBeforeVictory = 0;
};

class AnalyticsModel final : public Object {
 public:
  explicit AnalyticsModel(AnalyticsData& data) : _data(data) {}

  void IncrementRestartsBeforeVictory() { ++_data.restartsBeforeVictory; }
  void ResetRestartsBeforeVictory() { _data.restartsBeforeVictory = 0; }

 private:
  AnalyticsData& _data;
};

}  // namespace game
