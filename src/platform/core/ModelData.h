#pragma once

#include <map>
#include <optional>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/MeshData.h"

namespace ct {

/// A shader's name and the values of its properties; render/Material.h lists both.
struct MaterialData {
    std::string name;
    std::string shader = "Lit";
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> textures;  ///< Resource paths.
};

/// Becomes a scene object, with a renderer if it has a mesh.
struct ModelNode {
    std::string name;
    int parent = -1;  ///< An earlier node, or -1 for the model's root.
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    int mesh = -1;
    std::vector<int> materials;  ///< One for each slot of the mesh.
    int skin = -1;
    Json extras;  ///< Whatever else the generator tells the content about this node.
};

struct SkinData {
    std::vector<int> joints;        ///< Node indices.
    std::vector<Mat4> inverseBind;  ///< From the mesh's space into each joint's, at rest.
};

/// The local pose of one node over time, interpolated linearly. Each list is empty or as long as `times`.
struct ClipTrack {
    int node = 0;
    std::vector<float> times;  ///< Seconds, rising.
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;
    /// Its times are those of the track before it, as all of a recorded clip's are, so that a pose looks up the keys
    /// about a time once for them all. Set where the clip is read.
    bool timesAsBefore = false;
};

struct ClipEvent {
    float time = 0;  ///< Seconds.
    std::string name;
};

struct ClipData {
    std::string name;
    float length = 0;  ///< Seconds.
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

/// All that a model file holds, in the game's own space.
struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<MeshData> meshes;
    std::vector<MaterialData> materials;
    std::vector<SkinData> skins;
    std::vector<ClipData> clips;
    Json extras;
};

/// Binary glTF. A failure is logged with the file's name.
[[nodiscard]] bool WriteModel(const Path& path, const ModelData& model);
std::optional<ModelData> ReadModel(const Path& path);

}  // namespace ct
