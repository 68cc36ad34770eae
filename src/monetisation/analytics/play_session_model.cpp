/*
 * On quitting, the time is stamped first, and a failed level is then reported only if the puzzle
 * scene was the last one active.
 */
#include "monetisation/analytics/play_session_model.hpp"

#include "core/boot/scene.hpp"
#include "core/time/timer.hpp"
#include "meta/loader.hpp"
#include "monetisation/analytics/game_analytics.hpp"

namespace game {

void PlaySessionModel::StampEndTime() { _data.Session_EndTime = Timer::CurrentTime(); }

void PlaySessionModel::OnApplicationQuit() {
  StampEndTime();
  if (Loader::lastActiveScene == Scene::Puzzle) {
    GameAnalytics::TrackLevelFailedOnApplicationQuitOrDebug(LevelCompleteType::FAIL_APPLICATIONQUIT);
  }
}

}  // namespace game
