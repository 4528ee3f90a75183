#pragma once

// Private to the renderer: the programs, and the little state that all its passes share.

#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

namespace ct::gl {

/// Each switches on a part of a shader, as a definition of the same name.
enum Feature : uint32_t {
    kLit = 1 << 0,
    kPerPixel = 1 << 1,
    kTextured = 1 << 2,
    kCutout = 1 << 3,
    kShiny = 1 << 4,
    kPaint = 1 << 5,
    kStickers = 1 << 6,
    kDirt = 1 << 7,
    kCube = 1 << 8,
    kSkinned = 1 << 9,
    kShadows = 1 << 10,
    kLamps = 1 << 11,
    kLightmap = 1 << 12,
    kBlended = 1 << 13,
    kAdditive = 1 << 14,
    kProjected = 1 << 15,
    kTreeBillboard = 1 << 16,
    kFlareBillboard = 1 << 17,
    kFacesCamera = 1 << 18,  ///< All of it lies at one depth, as a particle does.
    kTwoBones = 1 << 19,     ///< With kSkinned: each vertex follows at most two bones.
    kLightShares = 1 << 20,  ///< The lightmap holds how much of each of two lights reaches it.
};

enum class Pass { Surface, Depth, Sky, Grading, Flat, Decal, Scaling };

enum TextureUnit { kShadowUnit, kLightmapUnit, kCookieUnit, kFirstMaterialUnit };

/// The "View" block of the shaders.
struct ViewValues {
    Mat4 viewProjection;
    Mat4 toShadowMap;
    Vec4 eye, toSun, sunColor, ambientSky, ambientEquator, ambientGround, skyZenith, fog, shadow;
};

class Program {
public:
    /// Compiled when first asked for; throws with the compiler's words when that fails.
    static Program& For(Pass pass, uint32_t features = 0);

    void Use() const;
    /// Sets every material property: from `own`, else from `shared`, else to its default.
    void SetProperties(const PropertyBlock& own, const PropertyBlock& shared, int mipLimit);

    // Where the engine's own values go.
    int toWorld, bones, lightmapScaleOffset, lightmapLights, toProjector, toCookie, lamps;

private:
    struct Property {
        std::string name;
        int location;
        bool isFloat;
        int unit;  ///< For a texture; otherwise -1.
        Vec4 fallback;
        Vec4 current{kInfinity};
    };

    Program(Pass pass, uint32_t features);
    void FindProperties();

    uint32_t handle;
    std::vector<Property> properties;
};

enum class Blend {
    Opaque,
    Alpha,
    Additive,
    /// Into a layer that is laid over the target later: its alpha, from 1, keeps how much of what lies below shows.
    AlphaIntoLayer,
    AdditiveIntoLayer,
    /// Such a layer over the target: its colours, already multiplied by their alpha, added to what its alpha leaves.
    Layer
};

void SetBlend(Blend blend);
/// Flat triangles given in pixels of a target `size` pixels wide and high, as the UI is drawn.
void DrawFlat(std::span<const Vertex2D> vertices, const Texture& texture, Vec2 size, Blend blend = Blend::Alpha);
void SetView(const ViewValues& values);
/// Whether the pixels are drawn by the processor, by a rasteriser that starts on a batch of work only when it is
/// flushed. Given the whole frame at once it lays it all out on this thread first, then shades it on the others.
bool RasterisesInSoftware();
void SetTarget(uint32_t framebuffer, glm::ivec2 size);
void DrawScreenTriangle();
/// The kind of indices that the device holds for a mesh that has been bound: GL_UNSIGNED_SHORT or GL_UNSIGNED_INT.
uint32_t IndexType(const Mesh& mesh);
void DrawSlot(const Mesh& mesh, SubMesh slot);
void SetMatrix(int location, const Mat4& matrix);
FrameStatistics& Statistics();

/// What Graphics::DrawMesh has been given in this frame.
struct LooseMesh {
    std::shared_ptr<Mesh> mesh;
    Mat4 toWorld;
    std::shared_ptr<Material> material;
    PropertyBlock properties;
};
std::vector<LooseMesh>& LooseMeshes();
/// The lines that Gizmos has been given in this frame: each two indices are one.
Mesh& GizmoLines();

}  // namespace ct::gl
