// Remembers when the player last left or returned, which is how the hearts measure an absence.
#pragma once

#include <cstdint>

#include "core/data/saveable_data.hpp"
#include "core/prelude.hpp"

namespace game {

class PlaySessionData final : public Object, public SavedPart<PlaySessionData> {
 public:
  // Unix seconds by the device's clock; 0 before the first save.
  std::int64_t Session_EndTime = 0;
};

class PlaySessionModel final : public Object {
 public:
  explicit PlaySessionModel(PlaySessionData& data) : _data(data) {}

  std::int64_t Session_EndTime() const { return _data.Session_EndTime; }
  // On every change of focus or pause.
  void StampEndTime();
  // Also reports a level that is being played as failed.
  void OnApplicationQuit();

 private:
  PlaySessionData& _data;
};

}  // namespace game
