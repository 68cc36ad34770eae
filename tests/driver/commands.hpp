// The line protocol of tilebelt-driver.
#pragma once

#include <string>
#include <string_view>

namespace driver {

class GameDriver;

// Runs one command and returns its answer, a JSON object on one line.
std::string Answer(GameDriver& driver, std::string_view line);

}  // namespace driver
