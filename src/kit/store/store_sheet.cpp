/*
 * Builds a modal sheet at the bottom of the screen and turns a press on one of its buttons into a
 * single yes or no. Both buttons run the same closing step, which removes the layer and then calls
 * back. The layer is returned so that the caller can tell whether the sheet is still open.
 */
#include "kit/store/store_sheet.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "kit/screens.hpp"

namespace kit {

using namespace engine;

Node& ShowStoreSheet(const SheetContent& content, std::function<void(bool)> answered) {
  constexpr float kSide = 70;
  constexpr float kButtonHeight = 160;
  // Two buttons and both margins take 2 × 510 + 2 × 70 = 1160 units, so a narrower sheet would
  // make them overlap.
  constexpr Vec2 kHalfButton{510, kButtonHeight};
  constexpr float kRiseSeconds = 0.18f;

  Node& layer = screens::ModalLayer("test_store", kBlack.WithAlpha(0.55f));
  const auto answer = [root = Ref<Node>(layer), answered = std::move(answered)](bool confirmed) {
    // The layer is put away before the callback runs, so the callback starts with this sheet
    // already closed.
    root->SetActive(false);
    root->Destroy();
    answered(confirmed);
  };

  Node& sheet = screens::Box(layer, place::BottomBand(900, 30, 24).Pivot(anchor::kBottom), kWhite, 64);
  AddImage(sheet, "mark", place::Inside(anchor::kTop, {90, 90}, {0, 44}), Picture("kit/store"));
  screens::Label(sheet, "Test store", place::TopBand(60, 136), 44, screens::kSoftInk);
  screens::Label(sheet, content.title, place::TopBand(110, 220, kSide), 84, screens::kInk);
  screens::Label(sheet, content.detail, place::TopBand(120, 335, kSide), 60, screens::kAccent);
  Node& notice = screens::Box(sheet, place::TopBand(130, 490, kSide), screens::kNotice, 32);
  screens::Label(notice, "This is a test. No money is charged.", place::Fill(), 50, screens::kInk);

  // With nothing to confirm, the dismiss button moves to the middle and false is the one possible
  // answer.
  const bool asks = !content.confirm.empty();
  screens::PillButton(
      sheet, {"store_cancel", content.dismiss, screens::kPale, screens::kInk},
      place::Inside(asks ? anchor::kBottomLeft : anchor::kBottom, kHalfButton, {asks ? kSide : 0, kSide}),
      [answer] { answer(false); });
  if (asks) {
    screens::PillButton(sheet, {"store_confirm", content.confirm},
                        place::Inside(anchor::kBottomRight, kHalfButton, {kSide, kSide}), [answer] { answer(true); });
  }

  sheet.SetLocalScale(0.92f);
  tween::Scale(sheet, 1, kRiseSeconds).Unscaled();
  return layer;
}

}  // namespace kit
