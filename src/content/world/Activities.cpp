/*
 * Builds the things to do and to meet in a map, each from a root object that Place sets on the
 * ground. The root gets the component that holds the rules, and helpers from Props add what the
 * player sees and a trigger to walk or drive into. The trigger's tag tells what was touched, so it
 * has to match what the game code looks for. Money cases and the two taxi markers are templates
 * instead, made by name when needed, while the Position and Destination objects just mark places
 * for them.
 */
#include "content/world/Activities.h"

#include "content/world/Props.h"
#include "content/world/Traffic.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/InteractionMarker.h"
#include "game/world/AmbientSound.h"
#include "game/world/Business.h"
#include "game/world/FuelStation.h"
#include "game/world/MoneyCase.h"
#include "game/world/MoneyCaseManager.h"
#include "game/world/RaceStartPosition.h"
#include "game/world/ResquePoint.h"
#include "game/world/Secret.h"
#include "game/world/SpeedTrap.h"
#include "game/world/TaxiDestination.h"
#include "game/world/TaxiPosition.h"
#include "game/world/WorldLines.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

using namespace Props;

// One colour for one meaning: green for money, yellow for taxis and secrets, blue for goals and
// the car wash.
constexpr Color kMoneyGreen = Color::Hex(0x2fbf63), kTaxiYellow = Color::Hex(0xf7b500),
                kGoalBlue = Color::Hex(0x2e9bff);
constexpr Color kInk = Color::Hex(0x1b2230);

SceneObject& Place(std::string name, Vec3 place, float yaw = 0) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPose(place, Euler(0, yaw, 0));
    return object;
}

// A template's builder receives a bare root and fills it in. It sets no position, as that is up to
// whoever spawns it.
void BuildMoneyCase(SceneObject& root) {
    MoneyCase& moneyCase = root.Add<MoneyCase>();
    moneyCase.mapSprite = "icon:briefcase";
    moneyCase.mapSpriteColor = Color::Hex(0x5cf08d);
    AddModel(root, "Briefcase");
    AddHalo(root, kMoneyGreen, 1, 1.6f);
    AddTrigger(root, "MoneyCase", 0.9f);
}

void BuildTaxiMarker(SceneObject& root) {
    AddHalo(root, kTaxiYellow, 3.2f, 1.2f);
    AddBadge(root, "taxi", kTaxiYellow, {0, 3.4f, 0}, 0.8f);
    AddTrigger(root, "TaxiMission", 3.4f);
}

// Larger than the marker for a pick-up, with a radius of 4 against 3.4, because it is reached by
// car.
void BuildTaxiDestinationMarker(SceneObject& root) {
    AddHalo(root, kGoalBlue, 4, 2.2f);
    AddBadge(root, "flag-checkered", kGoalBlue, {0, 4, 0}, 1);
    AddTrigger(root, "TaxiDestination", 4);
}

const TemplateEntry kMoneyCase("MoneyCase", BuildMoneyCase);
const TemplateEntry kTaxiMarker("TaxiMarker", BuildTaxiMarker);
const TemplateEntry kTaxiDestinationMarker("TaxiDestinationMarker", BuildTaxiDestinationMarker);

}  // namespace

void AddActivityManagers(std::string_view scene) {
    AddTrafficManager(scene);
    SceneObject::Create("MoneyCaseManager").Add<MoneyCaseManager>();
}

void AddBusiness(Vec3 place, float yaw, const BusinessInfo& info, int price) {
    SceneObject& object = Place("Business", place, yaw);
    Business& business = object.Add<Business>();
    business.info = info;
    business.price = price;
    business.mapSprite = "icon:cash-usd";
    const Vec3 eye{5, 4.5f, 11}, front{0, 3.5f, -4};
    // The camera is a child of the business, so it turns with the yaw. It stands 11 m out on the
    // street side and looks back past the sign, at a point 4 m behind it where the building is.
    business.overviewCamPos = object.AddChild("OverviewCamera", eye, LookRotation(front - eye));

    SceneObject& board = AddModel(object, "SaleBoard", {2.3f, 0, -0.5f});
    AddText(board, LanguageManager::GetString(WorldLines::kForSaleSign), {0, 2.08f, 0.06f}, {1.5f, 0.27f}, kWhite);
    // The name and the price are written once, as the map is built. A later change to
    // business.price would not show on the board.
    AddText(board, Format("{}\n{}", info.name, Tools::FormatMoney(price, true)), {0, 1.57f, 0.05f}, {1.55f, 0.21f},
            kInk);
    AddHalo(object, kMoneyGreen, 1.1f, 1);
    AddBadge(object, "currency-usd", kMoneyGreen, {0, 2.8f, 0}, 0.55f);
    AddTrigger(object, "Business", 1.3f);
}

void AddSecret(Vec3 place, const SecretInfo& info) {
    SceneObject& object = Place("Secret", place);
    object.Add<Secret>().info = info;
    AddModel(object, "Star");
    AddHalo(object, kTaxiYellow, 0.55f, 0.6f);
    AddTrigger(object, "Secret", 0.8f);
}

void AddSpeedTrap(Vec3 place, float roadWidth, const SpeedTrapInfo& info, float goalKmh) {
    SceneObject& object = Place("SpeedTrap", place);
    SpeedTrap& trap = object.Add<SpeedTrap>();
    trap.info = info;
    trap.goalSpeed = goalKmh;
    trap.mapSprite = "icon:speedometer";
    // The text starts empty, and the trap keeps a reference to it so that it can write on its sign
    // later.
    trap.text = AddText(AddModel(object, "SpeedCamera", {0, 5.6f, 0}), {}, {0, 0, 0.14f}, {3.6f, 0.62f}, kInk);
    // Half the width makes the sphere reach both kerbs from the middle of the road: 6 m each way
    // on a road of 12 m.
    AddTrigger(object, "SpeedTrap", roadWidth / 2);  // Round, since the trap keeps turning to the camera.
}

void AddMoneyCasePosition(Vec3 place) { Place("MoneyCasePosition", place).Add<MoneyCasePosition>(); }

void AddTaxiPosition(Vec3 place, float yaw) { Place("TaxiPosition", place, yaw).Add<TaxiPosition>(); }

void AddTaxiDestination(Vec3 place) { Place("TaxiDestination", place).Add<TaxiDestination>(); }

void AddResquePoint(Vec3 place, float yaw) { Place("ResquePoint", place, yaw).Add<ResquePoint>(); }

void AddServiceBay(CarService service, Vec3 place, float yaw, Vec2 size) {
    struct Look {
        const char *tag, *icon;
        Color color;
    };
    // Indexed by CarService, so the rows must stay in the order Fuel, Repair, Wash. A new service
    // needs its row here at the same position.
    constexpr Look kLooks[] = {{"FuelStation", "gas-station", Color::Hex(0xe5484d)},
                               {"CarRepair", "wrench", Color::Hex(0xf08a1c)},
                               {"CarWash", "car-wash", kGoalBlue}};
    const Look& look = kLooks[static_cast<int>(service)];
    SceneObject& bay = Place(look.tag, place, yaw);
    SceneObject& badge = AddBadge(bay, look.icon, look.color, {0, 3.3f, 0}, 0.6f);
    InteractionMarker& marker = badge.Add<InteractionMarker>();
    marker.markerMesh = badge;
    marker.forCar = true;
    // Read from the badge after AddBadge has scaled it to 0.6, so that the marker shows it to
    // drivers at the size it was built with.
    marker.carMarkerScale = badge.LocalScale();
    // The size is width and length on the ground, so its y becomes the depth of the box, which is
    // 3 m high.
    AddTrigger(bay, look.tag, Vec3{size.x, 3, size.y});
    if (service == CarService::Fuel) bay.Add<FuelStation>().transferCarPos = bay.AddChild("TransferCarPos");
}

void AddStreetRace(Vec3 start, float startYaw, Vec3 finish, float finishYaw, float roadWidth) {
    constexpr float kLineAhead = 8, kLaneOffset = 2.2f;
    SceneObject::Create("RaceController").Add<RaceController>();
    // The root stands 8 m behind the start, and the children at kLineAhead come out on the start
    // itself. With a yaw of 0 and a start at z = 100, the root is at 92 and the tree at 100.
    SceneObject& line = Place("RaceStart", start - Euler(0, startYaw, 0) * kForward * kLineAhead, startYaw);
    RaceStartPosition& race = line.Add<RaceStartPosition>();
    race.leftLanePos = line.AddChild("LeftLane", {-kLaneOffset, 0, 0});
    race.rightLanePos = line.AddChild("RightLane", {kLaneOffset, 0, 0});
    race.frontalCollider = line.AddChild("FrontalCollider", {0, 0, kLineAhead});
    // Centred on the root, the box reaches 7 m forward and so ends 1 m short of the start. A car
    // can wait inside it without having crossed the line.
    AddTrigger(line, "RaceStartPosition", Vec3{roadWidth, 3, 14});
    const SceneObject& tree = AddModel(line, "StartTree", {0, 6.1f, kLineAhead});
    // The model must have one child for each lamp, named "Light0", "Light1" and so on, in the
    // order of treeLights.
    for (size_t i = 0; i < race.treeLights.size(); ++i) race.treeLights[i] = tree.Require(Format("Light{}", i));

    // Below the start, so that the two are shown and hidden together.
    SceneObject& end = line.AddChild("RaceFinish");
    // The finish is given as a place on the map and not relative to the start, so it is set as a
    // pose after the child is made rather than passed to AddChild.
    end.SetPose(finish, Euler(0, finishYaw, 0));
    // The box is 6 m wider than the road, so that a car passing on the verge still finishes.
    race.finishTrigger = AddTrigger(end, "OnlineRaceFinish", Vec3{roadWidth + 6, 6, 4});
}

void AddAmbientSound(std::string_view clip, float volume, Vec3 place, float radius) {
    SceneObject& object = Place("AmbientSound", place);
    AudioSource& source = object.Add<AudioSource>();
    source.clip = AudioClip::Load(clip);
    source.loop = true;
    source.doppler = false;
    source.volume = volume;
    // With a radius of 30 the sound is at full volume up to 15 m and fades from there to 30 m.
    // Without one the source stays as it is and plays the same everywhere.
    if (radius > 0) {
        source.spatialBlend = 1;
        source.minDistance = radius / 2;
        source.maxDistance = radius;
    }
    object.Add<AmbientSound>().source = source;
}

}  // namespace ct
