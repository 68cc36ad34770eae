// The two fixtures. Each test has a data folder of its own, and fails if an error was caught that it did not expect.
//
//   using Shop = GameTest;
//   TEST_F(Shop, Opens) {
//     Preferences().SetInt("some_key", 3);
//     SetConfig("some_setting", 5);
//     Boot();
//     Tap("shop");
//     WaitForText("Shop");
//   }
#pragma once

#include <gtest/gtest.h>

#include "driver/player.hpp"

namespace driver {

template <class Base>
class Fixture : public testing::Test, public Base {
 protected:
  // Call it after the error has happened.
  void ExpectError(std::string_view text) {
    EXPECT_GT(this->TakeErrors(text), 0) << "No error was caught that contains: " << text;
  }

  // Ends the run while the members of a derived fixture, which hooks may still use, exist.
  void TearDown() override { this->EndRun(); }

  // Here, not in `TearDown`, so that a fixture cannot lose the check by overriding it.
  ~Fixture() override {
    this->EndRun();
    for (const std::string& error : this->Errors()) ADD_FAILURE() << "Caught: " << error;
  }
};

}  // namespace driver

namespace engine {

// A running engine with no game on it.
class EngineTest : public driver::Fixture<driver::Driver> {
 protected:
  EngineTest() { Start(); }
};

}  // namespace engine

namespace game {

using engine::EngineTest;

// The whole game, not yet launched: prepare its preferences and configuration, then `Boot`.
class GameTest : public driver::Fixture<driver::Player> {};

}  // namespace game
