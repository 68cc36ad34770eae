// The numbers that the game takes from the remote document. Within these bounds no sum, product or conversion of a
// remote number can overflow, so the code that reads them need not check again.
#pragma once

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
// The same for the first number in a JSON text that is not, naming its place.
std::optional<std::string> OutOfBounds(std::string_view key, const engine::Json& text);

}  // namespace game
