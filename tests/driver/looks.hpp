// Judging how a screen looks. Set TILEBELT_GALLERY to a folder to keep a picture of each screen judged.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "driver/driver.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/widgets.hpp"
#include "ui/theme/palette.hpp"

namespace driver {

struct Display {
  int width;
  int height;
  int notch = 0;
};
inline constexpr Display kDisplays[] = {{540, 960}, {1080, 1920}, {1080, 2400, 90}};

inline void KeepPicture(const Driver& driver, std::string_view name) {
  const char* folder = std::getenv("TILEBELT_GALLERY");
  const Vec2 size = engine::screen::Size();
  if (folder) driver.Shot(std::filesystem::path(folder) / fmt::format("{}_{}x{}.png", name, size.x, size.y));
}

// Every text fits its place, and there are buttons, each large enough for a finger.
inline void ExpectPresentable(const Driver& driver, std::string_view name) {
  const Vec2 size = engine::screen::Size();
  SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.x, size.y));
  EXPECT_EQ(engine::widgets::OverflowingTexts(), std::vector<std::string>());
  EXPECT_FALSE(driver.Buttons().empty());
  for (const SeenButton& button : driver.Buttons()) {
    const Vec2 units = button.size * engine::kCanvasWidth / size.x;
    EXPECT_GE(std::min(units.x, units.y), game::theme::kTouchSize - 0.5f) << button.name;
  }
  KeepPicture(driver, name);
}

// A fixture played on each of `kDisplays` in turn.
template <class Fixture>
class AtEachDisplay : public Fixture, public testing::WithParamInterface<Display> {
 protected:
  AtEachDisplay() {
    this->SetScreen(this->GetParam().width, this->GetParam().height);
    this->SetNotch(this->GetParam().notch);
  }
  // Judged once the screen has its button and has settled.
  void Judge(std::string_view name, std::string_view byButton) {
    this->WaitForButton(byButton);
    this->Wait(kSettleSeconds);
    ExpectPresentable(*this, name);
  }

  static constexpr double kSettleSeconds = 0.8;
};

}  // namespace driver
