#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/Light.h"

namespace ct {
class Frustum;
}

namespace ct::gl {

/// Draws the scene for one camera after another; it keeps its lists between frames so as not to allocate.
class SceneView {
public:
    /// With `preloadUntil` it first draws one triangle of each program, mesh and picture that it has not since
    /// RestartPreload, so that the device compiles and uploads them: at least one, and more until that time. A program
    /// can take tens of milliseconds to compile in software, so a scene's take a few frames. Without `shown` it only
    /// preloads and clears: something covers the whole of what it would draw.
    void Draw(const Camera& camera, const Quality& quality, uint32_t framebuffer, glm::ivec2 size,
              std::optional<std::chrono::steady_clock::time_point> preloadUntil, bool shown = true);
    void RestartPreload() { preloaded.clear(); }
    /// Whether the last preload drew all that was left.
    bool Preloaded() const { return preloadDone; }
    /// After a frame: the layer that soft particles are drawn into, a quarter of the screen with its depth, is let go
    /// of once a frame has drawn none in it.
    void LetGoOfUnusedLayer();

private:
    /// One material slot of one renderer.
    struct Item {
        Renderer* renderer;
        const Mesh* mesh;
        const Material* material;
        SubMesh slot;
        Bounds bounds;
        float distance;
        uint32_t features;
        /// For a skinned mesh that moves as a whole: the bone whose matrix places it, drawn as a rigid mesh.
        int bone = -1;
        /// For a mesh drawn in pieces: which of the slot's pieces the view reaches, listed in `seenPieces`.
        bool inPieces = false;
        uint32_t slotNumber = 0, firstSeen = 0, seenCount = 0;
        /// Where it comes among the solid things drawn; see OrderSolid.
        uint64_t order = 0;
    };

    void Preload(std::chrono::steady_clock::time_point until);
    void SetUpLight(Vec3 eye);
    /// With `shadowsSeenBy`, only the shadow casters whose shadows can fall within that view; with `receivers` too, it
    /// adds to that the box of each renderer that can receive a shadow within the view.
    void Collect(const Mat4& viewProjection, const Mat4& viewer, LayerMask layers, const Frustum* shadowsSeenBy,
                 Bounds* receivers = nullptr);
    /// With `viewProjection`, only the pieces of a mesh drawn in pieces that the view reaches.
    void AddItems(Renderer& renderer, const Mesh& mesh, const Bounds& bounds, float distance,
                  const Mat4* viewProjection = nullptr);
    void DrawShadowMap(const Camera& camera);
    /// Near to far, so that what is hidden costs no shading, but only by bands each twice as deep as the one nearer;
    /// within a band, those that share a program follow each other, and among them those that share a material.
    void OrderSolid();
    /// Once shadows are turned off: a shadow map at the highest setting holds 8 MB, and is made again if they come
    /// back.
    void LetGoOfShadowMap();
    void DrawItem(const Item& item, bool asIfInLamplight = false);
    /// With `within`, a box in the world, only the pieces that reach into it.
    void Submit(const Item& item, const Program& program, const Bounds* within = nullptr);
    void DrawTriangles(const Item& item, const Bounds* within);
    /// The two lamps that matter most there; null where there are fewer.
    std::array<const Light*, 2> LampsAt(const Bounds& bounds) const;
    void SetLamps(const Program& program, const std::array<const Light*, 2>& lamps);
    void DrawSky(const Camera& camera);
    void DrawProjector(const Projector& projector);
    void DrawFlares(const Camera& camera);
    void DrawLoose();
    /// Soft particles cover many pixels, each many times over, and a software rasteriser pays for every one: drawn
    /// into a layer of half the view's size, against its depth at that size, and laid over the view within the part
    /// that they cover, they cost about a quarter. Where they would cover too little for that to pay, or the target's
    /// depth cannot be copied, they are drawn as the rest is. `preloading` draws a corner of the layer, whatever it
    /// costs, so that the device makes what it draws with.
    void DrawSoft(const Item& item, bool preloading = false);
    /// The texels of the layer that soft particles cover, from `low` up to `high`.
    struct LayerPart {
        glm::ivec2 low{0}, high{0};
    };
    enum class SoftWay { Hidden, AsTheRest, Layered };
    /// How soft particles are drawn, and where a layer is for them, the part of it that they cover.
    SoftWay WayOf(const Item& item, bool preloading, LayerPart& part) const;
    /// Draws them into the layer, tested against the target's depth as it is now, and leaves the target bound.
    void DrawIntoLayer(const Item& item, const LayerPart& part);
    /// Lays the layer over the target within the part.
    void LayOver(const LayerPart& part, bool preloading);
    /// A corner of a texel of the layer, in the target's pixels from the viewport's corner.
    glm::ivec2 InTarget(glm::ivec2 texel) const;

    ViewValues view;
    glm::ivec4 area{0};  ///< The viewport: corner and size, in pixels.
    PropertyBlock sky;
    const Light* sun = nullptr;
    bool shadows = false;
    float detailScale = 1, drawDistanceScale = 1;  ///< The quality's, for this view.
    std::vector<Item> solid;
    std::vector<Item> seeThrough;
    /// For each see-through thing that is soft, how it is drawn, where that was found before the sky.
    std::vector<std::optional<SoftWay>> softWays;
    std::vector<uint32_t> seenPieces;
    /// For each band of depth, program and material (or none, for the program alone): the place, near to far, of
    /// the nearest solid thing that has them.
    std::map<std::tuple<int, uint32_t, const Material*>, uint32_t> nearestOfKind;
    Mesh flares;
    std::shared_ptr<Material> flareMaterial;
    uint32_t shadowFramebuffer = 0;
    uint32_t shadowMap = 0;
    int shadowMapSize = 0;
    uint32_t target = 0;  ///< The framebuffer drawn into.
    std::shared_ptr<RenderTexture> layer;
    bool layerUsed = false, intoLayer = false;
    /// What tells one compiled program from another: the features, the material's samplers, and the mesh's lists.
    std::set<std::tuple<uint32_t, const Material*, bool, bool, Mesh::Lists>> preloaded;
    bool preloadDone = false;
};

}  // namespace ct::gl
