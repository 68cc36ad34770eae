// The level editor's scene.
#pragma once

namespace game {

void BuildEditorScene();

}  // namespace game
