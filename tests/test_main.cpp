#include "engine/scene/errors.hpp"

int main(int count, char** arguments) {
  engine::GuardStandardStreams();
  testing::InitGoogleMock(&count, arguments);
  return RUN_ALL_TESTS();
}
