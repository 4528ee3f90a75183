/*
 * Resolves a car's parts on demand. Each accessor hands its own cache slot to Cached, which looks
 * the component up while the slot is empty and afterwards returns the stored reference. The header
 * only forward-declares the part types, so the accessors are defined here, where the types are
 * complete.
 */
#include "game/vehicle/CarComponents.h"

#include "game/multiplayer/CarNetworkView.h"
#include "game/stickers/CarStickers.h"
#include "game/vehicle/CarAudio.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarCameraSettings.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarPerformance.h"
#include "game/vehicle/CarPurchaseData.h"
#include "game/vehicle/CarSmoke.h"
#include "game/vehicle/CarState.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarTireFriction.h"
#include "game/vehicle/CarTireMarks.h"
#include "game/vehicle/CarWheels.h"
#include "platform/net/Rooms.h"
#include "platform/physics/RigidBody.h"

namespace ct {

// A failed lookup leaves the slot empty, so the next call searches again. A part that is added
// later is therefore found, but asking often for a missing one costs a search each time. Callers
// must be ready for an empty result.
Ref<RigidBody> CarComponents::rb() const { return Cached(cache.rb); }
Ref<CarController> CarComponents::carController() const { return Cached(cache.controller); }
Ref<CarDataHolder> CarComponents::carDataHolder() const { return Cached(cache.dataHolder); }
Ref<CarSuspension> CarComponents::carSuspension() const { return Cached(cache.suspension); }
Ref<CarWheels> CarComponents::carWheels() const { return Cached(cache.wheels); }
Ref<CarState> CarComponents::carState() const { return Cached(cache.state); }
Ref<CarDamage> CarComponents::carDamage() const { return Cached(cache.damage); }
Ref<CarBody> CarComponents::carBody() const { return Cached(cache.body); }
Ref<NetView> CarComponents::netView() const { return Cached(cache.netView); }
Ref<CarAudio> CarComponents::carAudio() const { return Cached(cache.audio); }
Ref<CarSmoke> CarComponents::carSmoke() const { return Cached(cache.smoke); }
Ref<CarTireMarks> CarComponents::carTireMarks() const { return Cached(cache.tireMarks); }
Ref<CarPerformance> CarComponents::carPerformance() const { return Cached(cache.performance); }
Ref<CarTireFriction> CarComponents::carTireFriction() const { return Cached(cache.tireFriction); }
Ref<CarPurchaseData> CarComponents::carPurchaseData() const { return Cached(cache.purchaseData); }
Ref<CarStickers> CarComponents::carStickers() const { return Cached(cache.stickers); }
Ref<CarNetworkView> CarComponents::carNetworkView() const { return Cached(cache.networkView); }
Ref<CarCameraSettings> CarComponents::carCameraSettings() const { return Cached(cache.cameraSettings); }
Ref<CarDriverController> CarComponents::carDriverController() const { return Cached(cache.driverController); }

// A car without a network view counts as local. Having the view is not enough either: its
// networkedCar flag must be set too.
bool CarComponents::IsRemote() const { return carNetworkView() && carNetworkView()->networkedCar; }

}  // namespace ct
