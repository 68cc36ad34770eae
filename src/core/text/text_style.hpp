// Letter-case styles.
#pragma once

namespace game {

enum class TEXT_STYLE { DEFAULT, TITLE, SENTENCE, UPPERCASE, LOWERCASE };

}  // namespace game
