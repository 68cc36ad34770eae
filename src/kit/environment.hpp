// The settings of whoever ships the game come from the environment, so that no key or address is built in.
#pragma once

#include "kit/setup.hpp"

namespace kit {

Setup SetupFromEnvironment(std::string remoteDocument);

}  // namespace kit
