#pragma once

#include "game/vehicle/CarTypes.h"
#include "platform/scene/Component.h"

namespace ct {

class CarAudio;
class CarBody;
class CarCameraSettings;
class CarController;
class CarDamage;
class CarDataHolder;
class CarDriverController;
class CarNetworkView;
class CarPerformance;
class CarPurchaseData;
class CarSmoke;
class CarState;
class CarStickers;
class CarSuspension;
class CarTireFriction;
class CarTireMarks;
class CarWheels;
class NetView;
class RigidBody;

/// The hub on a player car's root: whoever means a car holds this, and asks it for the part it needs. An accessor is
/// empty while the car has no such part; another player's car has no controller.
class CarComponents : public Component {
public:
    Ref<RigidBody> rb() const;
    Ref<CarController> carController() const;
    Ref<CarDataHolder> carDataHolder() const;
    Ref<CarSuspension> carSuspension() const;
    Ref<CarWheels> carWheels() const;
    Ref<CarState> carState() const;
    Ref<CarDamage> carDamage() const;
    Ref<CarBody> carBody() const;
    Ref<NetView> netView() const;
    Ref<CarAudio> carAudio() const;
    Ref<CarSmoke> carSmoke() const;
    Ref<CarTireMarks> carTireMarks() const;
    Ref<CarPerformance> carPerformance() const;
    Ref<CarTireFriction> carTireFriction() const;
    Ref<CarPurchaseData> carPurchaseData() const;
    Ref<CarStickers> carStickers() const;
    Ref<CarNetworkView> carNetworkView() const;
    Ref<CarCameraSettings> carCameraSettings() const;
    Ref<CarDriverController> carDriverController() const;

    /// Whether this is another player's car in a room.
    bool IsRemote() const;

private:
    template <class T>
    Ref<T> Cached(Ref<T>& slot) const {
        if (!slot) slot = Get<T>();
        return slot;
    }

    mutable struct {
        Ref<RigidBody> rb;
        Ref<CarController> controller;
        Ref<CarDataHolder> dataHolder;
        Ref<CarSuspension> suspension;
        Ref<CarWheels> wheels;
        Ref<CarState> state;
        Ref<CarDamage> damage;
        Ref<CarBody> body;
        Ref<NetView> netView;
        Ref<CarAudio> audio;
        Ref<CarSmoke> smoke;
        Ref<CarTireMarks> tireMarks;
        Ref<CarPerformance> performance;
        Ref<CarTireFriction> tireFriction;
        Ref<CarPurchaseData> purchaseData;
        Ref<CarStickers> stickers;
        Ref<CarNetworkView> networkView;
        Ref<CarCameraSettings> cameraSettings;
        Ref<CarDriverController> driverController;
    } cache;
};

/// A component on a car's root or below it.
class CarPart : public Component {
public:
    Ref<CarComponents> components() const {
        if (!hub) hub = Object().GetInParents<CarComponents>();
        return hub;
    }

private:
    mutable Ref<CarComponents> hub;
};

}  // namespace ct
