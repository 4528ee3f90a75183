// Makes each map from its plan: its model, with the colliders and the places that the game needs, and its pictures.

#include <future>

#include "art/base/ModelBuilder.h"
#include "art/maps/Town.h"

namespace ct::art {
namespace {

/// The place of a point of a square along a curve that fills it, in 256 steps each way: points near each other along
/// the curve are near each other in the square.
uint32_t AlongCurve(Vec2 shareOfSquare) {
    constexpr float kSteps = 256;
    const auto spread = [&](float share) {
        auto bits = static_cast<uint32_t>(std::clamp(share * kSteps, 0.f, kSteps - 1));
        bits = (bits | bits << 4) & 0x0f0f;
        bits = (bits | bits << 2) & 0x3333;
        return (bits | bits << 1) & 0x5555;
    };
    return spread(shareOfSquare.x) | spread(shareOfSquare.y) << 1;
}

/// Adds a node called `name` for each square of the map that the shape reaches, so that most can be culled. With
/// `inOrderOfPlace`, each square's faces follow a curve that fills it, so that the renderer can also leave out the runs
/// of them that a view does not reach.
void AddInChunks(ModelBuilder& builder, const std::string& name, const Shape& shape, float chunkMetres,
                 bool inOrderOfPlace = true) {
    std::map<std::pair<int, int>, Shape> chunks;
    for (const Face& face : shape.faces)
        chunks[{FloorToInt(face.Middle().x / chunkMetres), FloorToInt(face.Middle().z / chunkMetres)}].faces.push_back(
            face);
    for (auto& [key, chunk] : chunks) {
        const Vec2 corner = Vec2(static_cast<float>(key.first), static_cast<float>(key.second)) * chunkMetres;
        if (inOrderOfPlace)
            std::ranges::stable_sort(chunk.faces, {}, [&](const Face& face) {
                return AlongCurve((Flat(face.Middle()) - corner) / chunkMetres);
            });
        builder.Add(name, std::move(chunk));
    }
}

Shape PositionsOnly(Shape shape) {
    return shape.Use("Lit").EachCorner([](Corner& it) { it = {it.position, kUp}; });
}

ModelData Assemble(const Town& town, const Textures& textures) {
    ModelBuilder builder;
    for (const auto& [name, picture] : textures) {
        MaterialData material{.name = name, .textures = {{"_MainTex", "Town/" + name}}};
        if (name == "Water") material.floats["_Gloss"] = 0.6f;
        builder.Define(material);
    }
    builder.Define({"Glow", "Unlit"});
    AddInChunks(builder, "Ground", town.ground, 150);
    // Where marks cross, the later one lies on top.
    AddInChunks(builder, "Markings", town.markings, 100, false);
    AddInChunks(builder, "Buildings", town.buildings, 150);
    AddInChunks(builder, "Details", town.details, 75);
    AddInChunks(builder, "Foliage", town.foliage, 100);
    AddInChunks(builder, "Water", town.water, 600);
    const auto add = [&](const char* name, const Shape& shape) -> ModelNode& {
        return builder.model.nodes[builder.Add(name, shape)];
    };
    for (const auto& [surface, shape] : town.floors) add("Floor", PositionsOnly(shape)).extras.Set("surface", surface);
    add("Walls", PositionsOnly(town.walls));
    for (const Town::Spinner& spinner : town.spinners) {
        ModelNode& node = add("Spinner", spinner.shape);
        node.position = spinner.at, node.rotation = spinner.rotation;
        node.extras.Set("spin", PointToJson(spinner.degreesPerSecond));
    }

    Json& extras = builder.model.extras;
    extras.Set("reach", town.plan.reach);
    extras.Set("sun", PointToJson(Vec3(kSunPitchAndYaw, 0)));
    for (const auto& [kind, list] : town.marks) extras.Set(kind, list);
    Json& trees = extras.Set("trees", Json::Array());
    for (const Town::Tree& tree : town.trees) {
        if (tree.kind != Town::kModelledTree) trees.Add(PointToJson(tree.at)).Add(tree.kind);
    }
    return std::move(builder.model);
}

void MakeMap(const Generator& generator, const std::string& name, const Textures& textures) {
    Plan plan;
    ReadJson(generator.ReadTable("maps/" + name + ".json"), plan);
    Town town(std::move(plan));
    const std::vector<Site> sites = SitePlaces(town);
    BuildRoads(town);
    BuildPlaces(town, sites);
    BuildRoutes(town);
    BuildLand(town);
    BuildWayside(town);
    BuildDistricts(town);
    FurnishStreets(town);
    PlantWoods(town);
    for (Shape* lit : {&town.ground, &town.markings})
        lit->EachCorner([&](Corner& it) { it.uv2 = Flat(it.position) / (2 * town.plan.Extent()) + 0.5f; });

    const std::string path = "Maps/" + name;
    const BakedLight light = BakeLight(town);
    auto map =
        std::async([&] { generator.Write(path + "/Map", PaintMapPicture(town, textures, light.colors, generator)); });
    auto postcard =
        std::async([&] { generator.Write(path + "/Postcard", PaintPostcard(town, textures, light.colors)); });
    generator.Write(path + "/Light", light.shares);
    generator.Write(path + "/Reflection", PaintReflection(town));
    ModelData model = Assemble(town, textures);
    model.extras.Set("lightmapLights", Json::Array({PointToJson(BakedLight::kSky), PointToJson(BakedLight::kSun)}));
    generator.Write(path, model);
    map.get(), postcard.get();
}

void MakeAll(const Generator& generator) {
    const Textures textures = PaintTextures(generator);
    std::vector<std::future<void>> maps;
    for (const Json& name : generator.ReadTable("maps/Index.json"))
        maps.push_back(
            std::async(std::launch::async, MakeMap, std::cref(generator), name.String(), std::cref(textures)));
    for (const auto& [name, picture] : textures) generator.Write("Town/" + name, picture);
    generator.Write("Town/TunnelReflection", PaintTunnelReflection());
    ModelBuilder lamp;
    lamp.Add("Lamp", StreetLamp());
    generator.Write("Town/Lamp", lamp.model);
    for (std::future<void>& map : maps) map.get();
}

}  // namespace
}  // namespace ct::art

int main(int argc, char** argv) { return ct::art::Generator::Main(argc, argv, ct::art::MakeAll); }
