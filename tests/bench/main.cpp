#include <benchmark/benchmark.h>

#include "engine/scene/errors.hpp"

int main(int count, char** arguments) {
  engine::GuardStandardStreams();
  benchmark::Initialize(&count, arguments);
  if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
