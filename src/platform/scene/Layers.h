#pragma once

#include <cstdint>
#include <string_view>

namespace ct {

/// A set of layers, one bit each.
using LayerMask = uint32_t;

/// Every object is on one layer; cameras, projectors, casts and collisions choose by layer.
namespace Layer {

constexpr int kDefault = 0;
constexpr int kIgnoreRaycast = 2;
constexpr int kUi = 5;
constexpr int kGround = 8;
constexpr int kHouseInterior = 9;
constexpr int kCharacter = 10;
constexpr int kPedestrian = 11;
constexpr int kTraffic = 12;
constexpr int kReflections = 13;
constexpr int kCarBody = 14;   ///< A car's painted renderers.
constexpr int kCarGlass = 15;  ///< A car's windows.
constexpr int kProp = 16;
constexpr int kOffscreen = 17;  ///< Seen only by cameras that render to a texture.
constexpr int kPlayerCar = 21;
constexpr int kRemoteCar = 22;
constexpr int kCount = 32;

/// -1 for a name that no layer has.
int FromName(std::string_view name);
/// Empty for a layer that is not in use.
std::string_view Name(int layer);

}  // namespace Layer

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ... | 0u);
}

constexpr LayerMask kAllLayers = ~LayerMask{0};
/// What a cast sees unless it is told otherwise.
constexpr LayerMask kDefaultCastLayers = ~MaskOf(Layer::kIgnoreRaycast);

}  // namespace ct
