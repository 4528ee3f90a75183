/*
 * Translates layer numbers to names and back by searching one shared table from the front.
 */
#include "platform/scene/Layers.h"

namespace ct::Layer {
namespace {

// A new layer constant needs a row here before either function knows it. Names must match exactly,
// so "ui" does not find kUi.
constexpr std::pair<int, std::string_view> kNames[] = {
    {kDefault, "Default"},
    {kIgnoreRaycast, "IgnoreRaycast"},
    {kUi, "UI"},
    {kGround, "Ground"},
    {kHouseInterior, "HouseInterior"},
    {kCharacter, "Character"},
    {kPedestrian, "Pedestrian"},
    {kTraffic, "Traffic"},
    {kReflections, "Reflections"},
    {kCarBody, "CarBody"},
    {kCarGlass, "CarGlass"},
    {kProp, "Prop"},
    {kOffscreen, "Offscreen"},
    {kPlayerCar, "PlayerCar"},
    {kRemoteCar, "RemoteCar"},
};

}  // namespace

int FromName(std::string_view name) {
    for (const auto& [layer, layerName] : kNames) {
        if (layerName == name) return layer;
    }
    return -1;
}

std::string_view Name(int layer) {
    for (const auto& [named, name] : kNames) {
        if (named == layer) return name;
    }
    return {};
}

}  // namespace ct::Layer
