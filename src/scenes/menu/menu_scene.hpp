// The home screen: the location's diorama, with the header, the footer and the five views over it.
#pragma once

namespace game {

void BuildMenuScene();

}  // namespace game
