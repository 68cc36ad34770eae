// The system clipboard.
#pragma once

#include "engine/services/services.hpp"

namespace game::ClipboardExtension {

// Hands both copying and pasting to the engine's device service; nothing is kept on this side.
inline void CopyToClipboard(std::string_view text) { engine::services().device.SetClipboardText(text); }
inline std::string PasteFromClipboard() { return engine::services().device.ClipboardText(); }

}  // namespace game::ClipboardExtension
