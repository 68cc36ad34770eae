// The clips of content/clips/rewards.json, for the economy's layouts.
#pragma once

#include "core/prelude.hpp"
#include "engine/motion/clip_player.hpp"

namespace game {

// The clip starts whenever the node is shown; with no name the player waits to be told.
inline Ref<ClipPlayer> PlayRewardClip(Node& node, std::string clip = {}) {
  const auto player = node.Add<ClipPlayer>(LoadClips("rewards"));
  player->autoPlay = std::move(clip);
  return player;
}

}  // namespace game
