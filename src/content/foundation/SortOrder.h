#pragma once

/// Where the overlays lie. A scene's own canvases stay below 100.
namespace ct::SortOrder {

constexpr int kSettings = 100;
constexpr int kDebugScreens = 150;
constexpr int kLoadingScreen = 200;
constexpr int kMessageBox = 300;
constexpr int kFade = 400;
constexpr int kAd = 500;

}  // namespace ct::SortOrder
