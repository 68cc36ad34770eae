#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

#include "driver/commands.hpp"
#include "driver/game_driver.hpp"
#include "engine/scene/errors.hpp"
#include "kit/environment.hpp"
#include "platform/application.hpp"

namespace {

int Serve(const platform::Options& options) {
  // The answers keep the standard output to themselves; whatever else is printed goes to the standard error.
  const int answers = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  if (answers < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) throw std::runtime_error("there is nowhere to answer");

  driver::GameDriver game(options.dataDir);
  game.setup = kit::SetupFromEnvironment(options.remoteDocument);
  game.SetNow(options.now.value_or(std::time(nullptr)));
  if (options.seed) game.seed = *options.seed;
  if (options.size) game.SetScreen(options.size->x, options.size->y);
  game.Launch();

  for (std::string line; game.IsRunning();) {
    // As a crash does: nothing is saved and no hook runs.
    if (!std::getline(std::cin, line)) std::_Exit(0);
    if (line.ends_with('\r')) line.pop_back();
    // Nobody is listening any more: as at the end of input.
    if (!engine::WriteLine(answers, driver::Answer(game, line))) std::_Exit(0);
  }
  return 0;
}

}  // namespace

int main(int count, char** arguments) {
  return platform::Main(platform::Program::Driver, {arguments, arguments + count}, Serve);
}
