#pragma once

#include "game/gameplay/MapsInfo.h"
#include "platform/scene/Component.h"

/// What a map scene puts into its world to do and to meet. Places lie on the ground, and a yaw is in degrees.
/// AddActivityManagers comes first, after the gameplay rig.
namespace ct {

/// The managers of traffic and of money cases, for the map `scene`.
void AddActivityManagers(std::string_view scene);

/// One lane, with its points on the road's surface. Cars slow down for the angle at each point, so a turn at a junction
/// is best three or four points, and a straight one point in about 40 m.
void AddTrafficRoute(std::vector<Vec3> points, bool oneWay = false);
/// `variant` is any number; it picks the model.
SceneObject& AddParkedCar(Vec3 place, float yaw, int variant);

/// On the pavement in front of its building, with `yaw` facing the street.
void AddBusiness(Vec3 place, float yaw, const BusinessInfo& info, int price);
void AddSecret(Vec3 place, const SecretInfo& info);
/// In the middle of a road; its sign hangs above the traffic.
void AddSpeedTrap(Vec3 place, float roadWidth, const SpeedTrapInfo& info, float goalKmh);
void AddMoneyCasePosition(Vec3 place);

/// On the pavement near the kerb, with `yaw` facing the road.
void AddTaxiPosition(Vec3 place, float yaw);
/// At the side of a road.
void AddTaxiDestination(Vec3 place);
void AddResquePoint(Vec3 place, float yaw);

enum class CarService { Fuel, Repair, Wash };
/// The bay, `size` wide and long, in which a car is served, with a floating sign. A car towed for fuel is put there.
void AddServiceBay(CarService service, Vec3 place, float yaw, Vec2 size);

/// The street race of a room, from one of the map's gantries to the other.
void AddStreetRace(Vec3 start, float startYaw, Vec3 finish, float finishYaw, float roadWidth);

/// A loop that is heard within `radius` of `place`, or without a radius everywhere.
void AddAmbientSound(std::string_view clip, float volume, Vec3 place = {}, float radius = 0);

}  // namespace ct
