/*
 * Passes the command line to the platform's entry point, which calls back with the options for
 * launching the desktop game.
 */
#include "kit/environment.hpp"
#include "platform/sdl/desktop.hpp"
#include "scenes/launch.hpp"

int main(int count, char** arguments) {
  return platform::Main(platform::Program::Game, {arguments, arguments + count}, [](const platform::Options& options) {
    platform::RunOnDesktop(options, [&] { game::Launch(kit::SetupFromEnvironment(options.remoteDocument)); });
    return 0;
  });
}
