#pragma once

#include "platform/core/Fields.h"
#include "platform/render/Material.h"

namespace ct {

/// The kinds of tree that a billboard forest can hold: where each is in the atlas picture, and how large it is drawn.
class ForestAtlas : public Asset {
public:
    struct TreeSettings {
        float scale = 0;               ///< Half the tree's height, m.
        float shiftX = 0, shiftY = 0;  ///< From the tree's base to the middle of its picture, m.
        float u = 0, v = 0, u1 = 0, v1 = 0;
        float width = 0, height = 0;  ///< From the picture's middle to its corners, in units of `scale`.

        void Fields(FieldList& fields) { CT_FIELDS(fields, scale, shiftX, shiftY, u, v, u1, v1, width, height); }
    };

    static constexpr std::string_view kDefaultPath = "ForestAtlas";
    /// "data/<path>.json", shared while it is in use. Null when there is none.
    static std::shared_ptr<ForestAtlas> Load(std::string_view path = kDefaultPath);
    static std::shared_ptr<ForestAtlas> Restore(const Json& description) { return Load(description.String()); }
    void Fields(FieldList& fields) { CT_FIELDS(fields, settings, atlasMaterial, atlasReflectionsMaterial); }

    /// A kind that the atlas does not have is a picture of no size.
    TreeSettings GetSettings(int index) const;
    /// The corner of a kind's cell in a grid of four by four.
    static Vec2 GetAtlasIndexShift(int treeIndex);

    std::vector<TreeSettings> settings;
    std::shared_ptr<Material> atlasMaterial;
    std::shared_ptr<Material> atlasReflectionsMaterial;
};

/// Settings that the forest and flare tools share.
struct ForestCombineSettings {
    static constexpr int chunkSize = 500;  ///< m.
    /// Null, with an error in the log, for as long as the asset is missing.
    static const ForestCombineSettings* I();

    std::shared_ptr<Material> singleFlareMaterial;
    std::shared_ptr<Material> batchedFlareMaterial;
    std::shared_ptr<Material> batchedFlareReflectionsMaterial;
    int reflectionsLayer = 0;
    std::string setObjectTag;

    void Fields(FieldList& fields) {
        CT_FIELDS(fields, singleFlareMaterial, batchedFlareMaterial, batchedFlareReflectionsMaterial, reflectionsLayer,
                  setObjectTag);
    }
};

}  // namespace ct
