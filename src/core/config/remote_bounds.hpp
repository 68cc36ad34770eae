// The numbers and texts that the game takes from the remote document. Within these bounds no sum, product or
// conversion of a remote number can overflow, no text is too long to read, lay out or draw within a frame, and no
// address is one that a device would refuse, so the code that reads them need not check again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Json;
}

namespace game {

struct RemoteBounds {
  double least = 0;
  double most = 0;
};

// Of a plain number, or of every number in a JSON text; for a number under a member of its own bounds, those.
RemoteBounds BoundsOf(std::string_view key, std::string_view member = {});

// What is wrong with the value, or nothing when it is within its key's bounds.
std::optional<std::string> OutOfBounds(std::string_view key, double value);
// The same for the first number, or text, in a JSON text that is not, naming its place.
std::optional<std::string> OutOfBounds(std::string_view key, const engine::Json& text);

// The most characters of the key's text, for a JSON text of the whole of it.
std::size_t LongestText(std::string_view key);
// The most characters of each text inside a JSON text: a name, an id, a condition or a label, a word or a line.
inline constexpr std::size_t kLongestTextInJson = 200;

// What is wrong with the key's text when it is longer than its bound, or nothing. It takes no time for a text of any
// length over its bound.
std::optional<std::string> TooLong(std::string_view key, std::string_view text);
// The same, and for the address of a web page, why the game would not open it. An empty address is no address, and
// nothing is wrong with it.
std::optional<std::string> Unusable(std::string_view key, std::string_view text);

}  // namespace game
