/*
 * Shares lasting state, such as lights, damage and locks, as properties of the owning player. The
 * Update methods go through Publish, which writes only for our own car. On a puppet,
 * InitCustomProperties applies what the player already has, so someone who joins late sees the
 * present state, and then listens for changes; both paths end in ApplyProperties.
 */
#include "game/character/HouseComponents.h"
#include "game/character/HouseState.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarState.h"

namespace ct {
namespace {

constexpr std::string_view kTurnlights = "Turnlights", kTurnlightsMode = "TurnlightsMode", kHeadlights = "Headlights";
constexpr std::string_view kFrontDamage = "FrontDamage", kRearDamage = "RearDamage", kEngineDamage = "EngineDamage";
constexpr std::string_view kEngineState = "EngineState", kDoorsLocked = "DoorsLocked", kHoodOpen = "HoodOpen",
                           kHouseLocked = "HouseLockedState";

/// Each of the three enumerations that travel has three values.
template <class Enumeration>
Enumeration OneOfThree(const Json& value) {
    // Numbers out of range are pulled in before the cast: 7 becomes 2 and -1 becomes 0.
    return static_cast<Enumeration>(std::clamp(value.Int(), 0, 2));
}

}  // namespace

void CarNetworkView::Publish(Json changes) const {
    // On a puppet this does nothing, so a change applied from the network is not sent out again.
    if (View().IsMine()) Rooms::SetPlayerProperties(Owner(), std::move(changes));
}

void CarNetworkView::UpdateTurnlightsState(bool on, TurnlightMode mode) {
    // Sent as one change, so that the mode and the switch travel together.
    Publish(Json::Object({{kTurnlights, on}, {kTurnlightsMode, mode}}));
}
void CarNetworkView::UpdateHeadlightsStage(int stage) { Publish(Json::Object({{kHeadlights, stage}})); }
void CarNetworkView::UpdateFrontDamage(float damage) { Publish(Json::Object({{kFrontDamage, damage}})); }
void CarNetworkView::UpdateEngineDamage(float damage) { Publish(Json::Object({{kEngineDamage, damage}})); }
void CarNetworkView::UpdateRearDamage(float damage) { Publish(Json::Object({{kRearDamage, damage}})); }
void CarNetworkView::UpdateEngineState(EngineState state) { Publish(Json::Object({{kEngineState, state}})); }
void CarNetworkView::UpdateDoorsLocked(bool locked) { Publish(Json::Object({{kDoorsLocked, locked}})); }
void CarNetworkView::UpdateHoodOpen(bool open) { Publish(Json::Object({{kHoodOpen, open}})); }
void CarNetworkView::UpdateHouseLockedState(bool locked) { Publish(Json::Object({{kHouseLocked, locked}})); }

void CarNetworkView::InitCustomProperties() {
    ApplyProperties(Owner()->properties, true);
    Rooms::OnPlayerPropertiesChanged.Subscribe(this, &CarNetworkView::OnNetworkPlayerPropertiesChanged);
}

void CarNetworkView::OnNetworkPlayerPropertiesChanged(Ref<NetPlayer> player, const Json& changed) {
    // The event names the player it is about; changes of other players are not for this car.
    if (player == Owner()) ApplyProperties(changed, false);
}

void CarNetworkView::ApplyProperties(const Json& properties, bool initial) const {
    const CarComponents& car = *components();
    CarBody& body = *car.carBody();
    // A change may hold only some of the keys, so a missing one must leave its part as it is; here
    // the present value is the fallback.
    body.turnLightsOn = properties[kTurnlights].Bool(body.turnLightsOn);
    if (properties.Has(kTurnlightsMode)) body.turnlightMode = OneOfThree<TurnlightMode>(properties[kTurnlightsMode]);
    if (properties.Has(kHeadlights)) body.headlightsState = OneOfThree<HeadlightsState>(properties[kHeadlights]);
    if (properties.Has(kFrontDamage)) car.carDamage()->FeedFrontDamage(Clamp01(properties[kFrontDamage].Float()));
    if (properties.Has(kRearDamage)) car.carDamage()->FeedRearDamage(Clamp01(properties[kRearDamage].Float()));
    if (properties.Has(kEngineDamage)) car.carDamage()->FeedEngineDamage(Clamp01(properties[kEngineDamage].Float()));
    if (properties.Has(kEngineState))
        car.carState()->ChangeEngineState(OneOfThree<EngineState>(properties[kEngineState]), true);
    if (properties.Has(kDoorsLocked)) {
        const bool locked = properties[kDoorsLocked].Bool();
        // On spawn the flag is written directly; later changes go through the method.
        initial ? void(car.carState()->doorsLocked = locked) : car.carState()->ChangeDoorsLockedState(locked);
    }
    body.hoodOpen = properties[kHoodOpen].Bool(body.hoodOpen);
    const Ref<HouseComponents> house = car.carDriverController()->house;
    // A lock state that comes while there is no house is dropped, which is why the house is
    // spawned before the first properties are applied.
    if (properties.Has(kHouseLocked) && house && house->houseState())
        house->houseState()->ChangeLockState(properties[kHouseLocked].Bool());
}

}  // namespace ct
