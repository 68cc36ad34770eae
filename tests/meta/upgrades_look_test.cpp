// The upgrade rows and the option cards, judged at every size: each shows the prop itself, in the look it offers.
#include "driver/looks.hpp"
#include "engine/widgets/image.hpp"
#include "meta/customization/customization_manager.hpp"
#include "meta/customization/upgrade_item_view.hpp"
#include "meta/diorama/location_plan.hpp"
#include "meta/home_fixture.hpp"
#include "meta/upgrades/upgrade_ui_item.hpp"

namespace game {
namespace {

using UpgradesLooks = driver::AtEachDisplay<HomeTest>;

constexpr std::string_view kPark = "locations/park.txt";

// The names of the props' pictures shown under a node.
std::vector<std::string> PropPicturesUnder(const Node& node) {
  std::vector<std::string> names;
  for (const Ref<Image>& image : node.GetAllInChildren<Image>()) {
    // Pictures are told apart by name, so icons, backgrounds and images that are not live drop out
    // of the list.
    if (image->IsLive() && image->picture && image->picture.info().name.starts_with("props/")) {
      names.push_back(image->picture.info().name);
    }
  }
  return names;
}

TEST_P(UpgradesLooks, TheRowsAndTheCardsShowTheirOwnProp) {
  BootHome();
  Tap("upgrade");
  WaitForButton("upgrade_3");
  Wait(kSettleSeconds + 1);
  int rows = 0;
  for (const Ref<Upgrade_UI_Item>& row : FindAll<Upgrade_UI_Item>()) {
    if (!row->node().IsActive()) continue;
    ++rows;
    // Comparing the whole list also fails a row that shows no prop picture, or a second one.
    EXPECT_EQ(PropPicturesUnder(row->node()), std::vector{PropPictureName(kPark, row->item_id, 0)});
  }
  // Without this, a panel with no active row would pass, since the loop would have checked
  // nothing.
  EXPECT_GE(rows, 1);
  driver::ExpectPresentable(*this, "upgrade_rows");

  BuyProp(*this, 3);
  Wait(kSettleSeconds);
  for (int option = 0; option < kOptionCount; ++option) {
    const Node& card = Customization_Manager::Instance->GetCustomizationCardView(option)->node();
    // Card looks are numbered one above their option, because 0 is the look on the row: option 0
    // shows look 1, and option 1 shows look 2.
    EXPECT_EQ(PropPicturesUnder(card), std::vector{PropPictureName(kPark, 3, option + 1)}) << option;
  }
  driver::ExpectPresentable(*this, "option_cards");
  // Owning the first option opens the others for sale, so the same panel is judged again in that
  // state.
  BuyOption(*this, 0);
  Wait(kSettleSeconds);
  driver::ExpectPresentable(*this, "option_cards_open");
}

INSTANTIATE_TEST_SUITE_P(EveryDisplay, UpgradesLooks, testing::ValuesIn(driver::kDisplays));

}  // namespace
}  // namespace game
