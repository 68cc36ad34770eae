// Counts kept straight in the preference store, apart from the wallet.
#pragma once

#include <string_view>

#include "core/prelude.hpp"

namespace game {

class Currency final : public Component {
 public:
  static inline Ref<Currency> Instance;

  static int Get(std::string_view saveAt);
  static bool IsEnough(int amount, std::string_view saveAt) { return Get(saveAt) >= amount; }
  // A subtraction that would end below zero is neither saved nor called back.
  static void Add(int amount, std::string_view saveAt, const Action& callback = {});

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace game
