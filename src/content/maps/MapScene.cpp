// A map scene: the generated world, and everything that the game puts at the places which its plan names.

#include <set>

#include "content/characters/Crowd.h"
#include "content/gameplay/Rig.h"
#include "content/maps/MapWorld.h"
#include "content/missions/Missions.h"
#include "content/multiplayer/RoomScreens.h"
#include "content/tools/Scenery.h"
#include "content/world/Activities.h"
#include "game/gameplay/ScreenMapInfo.h"
#include "game/gameplay/SpawnPosition.h"
#include "platform/audio/Audio.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace ct {
namespace {

/// What a map's air is made of everywhere; its plan puts other sounds about the town. Each is 1.4 MB, and those of a
/// map took its building about 20 ms to read.
constexpr const char* kWind = "Ambience/Wind";

std::vector<Vec3> PointsOf(const Json& route) {
    std::vector<Vec3> points;
    for (const Json& point : route["points"]) points.push_back(PointOf(point));
    return points;
}

void AddMapPicture(const Model& map) {
    auto& info = SceneObject::Create("ScreenMapInfo").Add<ScreenMapInfo>();
    info.mapSnapshotPos = info.Object();
    info.mapRealWorldWidth = 2 * map.data.extras["reach"].Float();
    info.mapShapshot = map.resourcePath + "/Map";
    // Decoded beside the rest of the map's making, rather than on the frame that first shows the map's screen.
    info.mapShapshot.texture = Texture::Load(info.mapShapshot.name);
}

/// The house stands to the left of its drive, and the player beside the car on it.
void AddPlots(const Model& map) {
    for (int id = 0; const MapMark& plot : MarksOf(map, "plots")) {
        SceneObject& object = plot.AddObject("SpawnPosition");
        auto& position = object.Add<SpawnPosition>();
        position.id = id++;
        position.houseSpawnPos = object.AddChild("House");
        position.carSpawnPos = object.AddChild("Car", {12, 0, 10});
        position.characterSpawnPos = object.AddChild("Character", {10, 0.05f, 5});
    }
}

void AddEnterableBuildings(const Model& map) {
    for (const auto& [list, path] : {std::pair{"shops", "Buildings/Shop"}, std::pair{"gyms", "Buildings/Gym"}}) {
        for (const MapMark& mark : MarksOf(map, list)) Resources::Spawn(path, mark.at, Euler(0, mark.yaw, 0));
    }
}

void AddLife(const Model& map) {
    for (const Json& route : map.data.extras["routes"]) AddTrafficRoute(PointsOf(route));
    for (const Json& path : map.data.extras["footpaths"]) AddFootpath(PointsOf(path), path["open"].Bool());
    for (int variant = 0; const MapMark& mark : MarksOf(map, "parkedCars")) AddParkedCar(mark.at, mark.yaw, variant++);
    AddAmbientSound(kWind, 0.12f);
    for (const MapMark& mark : MarksOf(map, "sounds"))
        AddAmbientSound(mark.entry["clip"].String(), 0.4f, mark.at, mark.entry["radius"].Float());
}

void AddActivities(const Model& map, const MapInfo& info) {
    for (const MapMark& mark : MarksOf(map, "businesses")) {
        const auto found = std::ranges::find(info.businessInfos, mark.entry["guid"].String(), &BusinessInfo::guid);
        AddBusiness(mark.at, mark.yaw,
                    found != info.businessInfos.end() ? *found : BusinessInfo{mark.entry["guid"].String()},
                    mark.entry["price"].Int());
    }
    for (const MapMark& mark : MarksOf(map, "secrets")) AddSecret(mark.at, {mark.entry["guid"].String()});
    for (const MapMark& mark : MarksOf(map, "speedTraps"))
        AddSpeedTrap(mark.at, mark.entry["width"].Float(), {mark.entry["guid"].String()},
                     mark.entry["goalSpeed"].Float());
    for (const MapMark& mark : MarksOf(map, "moneyCases")) AddMoneyCasePosition(mark.at);
    for (const MapMark& mark : MarksOf(map, "taxiPositions")) AddTaxiPosition(mark.at, mark.yaw);
    for (const MapMark& mark : MarksOf(map, "taxiDestinations")) AddTaxiDestination(mark.at);
    for (const MapMark& mark : MarksOf(map, "rescuePoints")) AddResquePoint(mark.at, mark.yaw);
    for (const auto& [list, service] :
         {std::pair{"fuelStations", CarService::Fuel}, std::pair{"repairShops", CarService::Repair},
          std::pair{"carWashes", CarService::Wash}}) {
        for (const MapMark& mark : MarksOf(map, list))
            AddServiceBay(service, mark.at, mark.yaw, {mark.size.x, mark.size.z});
    }
    const MapMark start = MarksOf(map, "raceStarts").at(0), finish = MarksOf(map, "raceFinishes").at(0);
    const float yaw = EulerAngles(LookRotation(finish.at - start.at)).y;
    AddStreetRace(start.at, yaw, finish.at, yaw, start.size.x);
}

/// The map's model places the sounds that its plan names, some of them more than once.
void ReadSoundsAhead(const std::string& name) {
    const Json plan = Resources::JsonFile(Format("maps/{}.json", name));
    std::set<std::string> clips{kWind};
    for (const Json& sound : plan["sounds"]) clips.insert(sound["clip"].String());
    for (const std::string& clip : clips) AudioClip::ReadAhead(clip);
}

void BuildMap() {
    const std::string& name = Scenes::CurrentName();
    // Asked for without a loading screen, the map has its sounds decoded on other threads as its model is read.
    ReadSoundsAhead(name);
    AddGameplayRig();
    const std::shared_ptr<Model> map = AddMapWorld(name);
    AddMapPicture(*map);
    AddPlots(*map);
    AddEnterableBuildings(*map);
    AddActivityManagers(name);
    AddLife(*map);
    AddActivities(*map, *MapsInfo::Shared().GetMapInfoBySceneName(name));
    AddRushHour(*map);
    AddMissions(name);
    AddAuthored();
}

void ReadMapAhead(const std::string& name) {
    ReadMapWorldAhead(name);
    ReadSoundsAhead(name);
}

const SceneEntry kHarbourside("Harbourside", 3, BuildMap, ReadMapAhead);
const SceneEntry kHighpass("Highpass", 4, BuildMap, ReadMapAhead);

}  // namespace
}  // namespace ct
