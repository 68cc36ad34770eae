// A player well past the tutorials, on the home screen of a location seen before.
#pragma once

#include "driver/decorating.hpp"
#include "driver/fixture.hpp"
#include "economy/wallet/i_resources_model.hpp"
#include "meta/loader.hpp"
#include "meta/upgrades/upgrade_individual_module.hpp"
#include "meta/upgrades/upgrades_manager.hpp"

namespace game {

class HomeTest : public GameTest {
 protected:
  HomeTest() {
    SetLevel(12);
    SetLocationsReached(*this, {"PARK"});
    SetPurse(*this, 500, 500);
  }

  void BootHome() {
    Boot();
    WaitForHome(*this);
  }
  // For a tap that reloads the scene.
  void TapThroughCurtain(std::string_view button) {
    const Ref<Loader> before = Loader::instance;
    Tap(button);
    RunUntil([&] { return !before; });
    WaitForHome(*this);
  }
  int Reported(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(Analytics("custom_error"), [text](const auto& event) {
      return event.texts.front().find(text) != std::string::npos;
    }));
  }

  static Upgrade_Individual_Module& Prop(int id) { return *Upgrades_Manager::Instance->FindProp(id); }
  static int Gems() { return Wallet().Get(ResourceType::Gem); }
  static int Coins() { return Wallet().Get(ResourceType::Coin); }
  static int Stars() { return Wallet().Get(ResourceType::Star); }
  // -1 for the plain look.
  static int OptionOnShow(int id) {
    for (int i = 0; i < kOptionCount; ++i) {
      if (Prop(id).Customization_Options[i].mesh_to_show->IsActive()) return i;
    }
    return -1;
  }
};

}  // namespace game
