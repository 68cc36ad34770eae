// A text from outside, such as a program's argument, made safe to show back in a message on one line.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Well-formed UTF-8 stays as it is. Each byte of a control character, of a mark that turns the direction of
// writing, or of a sequence that is not well-formed is written as \xA9.
std::string Printable(std::string_view text);

}  // namespace engine
