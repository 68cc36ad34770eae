// What is drawn over what. Cameras and canvases share this one scale.
#pragma once

namespace game::order {

inline constexpr int kBackground = -200;
inline constexpr int kMainCamera = -100;
inline constexpr int kHud = 0;
inline constexpr int kHeader = 100;
inline constexpr int kOverlay = 200;
inline constexpr int kOverlayCamera = 205;
inline constexpr int kPanels = 300;
inline constexpr int kDialogs = 400;
inline constexpr int kLiftedHeader = 900;
inline constexpr int kFlights = 920;
inline constexpr int kTooltips = 950;
inline constexpr int kDeveloperTools = 980;
inline constexpr int kCurtain = 1000;

}  // namespace game::order
