/*
 * Assembles the parts of a car that don't depend on the look of its model. AddChassis adds the
 * components, fills them from the common table and then from the car's own, sets the mass, and
 * builds the wheels. The order matters: the wheels' height needs the mass and the tuned springs,
 * and the current data is taken from the stock data once that is complete.
 */
#include "content/cars/CarChassis.h"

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
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

// In the order of the wheel indices, which IsLeftWheel and IsFrontWheel must agree with; the nodes
// get their names from here.
constexpr std::array<const char*, kWheelCount> kCorners{"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
constexpr float kModelTireWidth = 0.22f;  // m.
/// Every car's record holds about this radius, so that one slider suits them all; its multiplier does the rest.
constexpr float kRecordRadius = 0.33f;

template <class... Parts>
void AddParts(SceneObject& root) {
    (root.Add<Parts>(), ...);
}

// Looks up a component's values under its type name, so renaming a class means renaming its key in
// the tables. It reaches just the components that are on `root` by the time of the call.
void Tune(SceneObject& root, const Json& table) {
    for (Component* component : root.Components()) {
        FieldList list;
        component->Fields(list);
        ReadFields(list.fields, table[component->Type().name]);
    }
}

void AddWheels(CarComponents& car, const AxleLayout& axles) {
    CarWheels& wheels = *car.carWheels();
    CarSuspension& suspension = *car.carSuspension();
    wheels.wheelsRadiusMult = axles.wheelRadius / kRecordRadius;
    for (auto* axle : {&wheels.stockData.frontWheelsSettings, &wheels.stockData.rearWheelsSettings}) {
        axle->value().radius = kRecordRadius;
        // Dividing by the multiplier cancels it out of the width. With a radius of 0.32 the
        // multiplier is 0.97, and a tyre 0.22 wide gets 1 / 0.97 = 1.03.
        axle->value().width = axles.tireWidth / kModelTireWidth / wheels.wheelsRadiusMult;
    }
    for (int i = 0; i < kWheelCount; ++i) {
        // As high as puts the wheel in the middle of its arch once the springs carry the car.
        const SuspensionSettings& springs = suspension.stockData.OfWheel(i);
        // How far a spring gives under a quarter of the car's weight. With 1200 kg, a gravity of
        // 9.81 and a springForce of 30000 it is 2943 / 30000 = 0.098 m. The force must not be
        // zero.
        const float sag = car.rb()->Mass() * Length(Physics::kGravity) / kWheelCount / springs.springForce;
        const Vec3 centre{(IsLeftWheel(i) ? -0.5f : 0.5f) * axles.track, axles.wheelRadius,
                          (IsFrontWheel(i) ? 0.5f : -0.5f) * axles.wheelbase};
        auto& wheel = car.Object()
                          .AddChild(Format("Wheel{}", kCorners[i]), centre + kUp * (springs.travel - sag))
                          .Add<WheelColliderNew>();
        wheel.wheelSide = IsFrontWheel(i) ? Side::Front : Side::Rear;
        // Sits at the resting centre beside the collider's node rather than under it, and carries
        // the tyre and the rim.
        SceneObject& holder = car.Object().AddChild(Format("WheelHolder{}", kCorners[i]), centre);
        suspension.wcs[i] = wheel;
        suspension.wheelHolders[i] = holder;
        wheels.tireHolders[i] = holder.AddChild("TireHolder");
        wheels.rimHolders[i] = holder.AddChild("RimHolder");
        car.carController()->wheels[i] = {.wc = wheel, .steer = IsFrontWheel(i), .handbrake = !IsFrontWheel(i)};
    }
}

}  // namespace

CarComponents& AddChassis(SceneObject& root, const Json& tuning, const AxleLayout& axles) {
    auto& car = root.Add<CarComponents>();
    // In the order of their steps: what shows the car comes after what drives it.
    AddParts<RigidBody, NetView, CarNetworkView, CarDataHolder, CarPurchaseData, CarPerformance, CarWheels, CarState,
             CarController, CarTireFriction, CarSuspension, CarBody, CarDamage, CarStickers, CarDriverController,
             CarCameraSettings, CarAudio, CarSmoke, CarTireMarks>(root);
    // Common values go first, so that the car's own table has the last word on a field that both
    // give.
    Tune(root, Resources::JsonFile("data/Cars/Common.json"));
    Tune(root, tuning);

    // Read after the tuning, which may change baseMass, and set before AddWheels, which works out
    // the sag from the body's mass.
    const auto mass = static_cast<float>(car.carBody()->baseMass);
    car.rb()->SetMass(mass);
    car.carDataHolder()->displayedMass = mass;
    AddWheels(car, axles);

    // The car starts out as stock. AddWheels writes the radius and width to the stock settings, so
    // this assignment must follow it.
    car.carBody()->data = car.carBody()->stockData;
    car.carWheels()->data = car.carWheels()->stockData;
    car.carSuspension()->data = car.carSuspension()->stockData;
    car.carPerformance()->data = car.carPerformance()->stockData;
    car.carState()->SetStockModification();
    return car;
}

}  // namespace ct
