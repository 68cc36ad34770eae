// What the game and the driver share as programs: their facts, their options and how they report a failure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>

#include "engine/services/services.hpp"

namespace platform {

enum class Program { Game, Driver };

struct Options {
  std::filesystem::path dataDir;
  // The text of the `--config` file; empty without one.
  std::string remoteDocument;
  std::optional<glm::ivec2> size;
  // The driver's alone.
  std::optional<std::uint64_t> seed;
  std::optional<std::int64_t> now;
};

engine::ApplicationFacts Facts();

// Reads the options and returns the exit status: that of `run`, or, after one line on stderr, 2 for a wrong option
// and 1 for an exception.
int Main(Program program, std::span<char*> arguments, const std::function<int(const Options&)>& run);

}  // namespace platform
