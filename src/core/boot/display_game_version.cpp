#include "core/boot/display_game_version.hpp"

#include "core/boot/game_version.hpp"
#include "core/boot/loading_model.hpp"
#include "core/game.hpp"
#include "engine/widgets/text.hpp"

namespace game {

// The kit may have learnt the segment by the time the loading ends.
void DisplayGameVersion::OnStart() {
  if (Game::IsInstanceAlive()) Game::Instance()->LoadingModel().LoadingCompleted.Add(this, &DisplayGameVersion::Show);
}

void DisplayGameVersion::Show() {
  if (versionTxt) versionTxt->SetText(GameVersion::GetVersionString());
}

}  // namespace game
