#pragma once

#include <functional>
#include <span>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace ct {

class Camera;
class Mesh;

struct Lightmap {
    std::shared_ptr<Texture> color;
    std::shared_ptr<Texture> direction;
    /// When there are two, `color` holds in its red and green how much of each of them reaches a texel; otherwise it
    /// holds the light itself, at half strength.
    std::vector<Color> lights;
};

/// The light and air of the current scene. Loading a scene puts it back to these defaults.
struct Environment {
    bool flatAmbient = false;  ///< `ambientSky` from every side.
    Color ambientSky = Color::Hex(0xa0adc2);
    Color ambientEquator = Color::Hex(0x92969e);
    Color ambientGround = Color::Hex(0x6a6660);
    Color skyZenith = Color::Hex(0x3f86d9);
    Color fogColor = Color::Hex(0xcfe2f0);  ///< Also the sky at the horizon.
    float fogDensity = 0;                   ///< Per metre.
    float cloudiness = 0.5f;                ///< 0..1.
    std::shared_ptr<Texture> reflection;    ///< None reflects the sky.
    std::vector<Lightmap> lightmaps;
};

/// What the player chooses. A change shows in the next frame.
struct Quality {
    int samples = 0;            ///< Clamped to what the device has.
    int shadowMapSize = 0;      ///< 0 is no shadows.
    int textureMipLimit = 0;    ///< Each step halves the textures.
    float resolutionScale = 1;  ///< Of the scene; the UI stays sharp.
    /// Whether a scene of another size than the screen is filtered on its way there, or each pixel takes the nearest.
    bool smoothScaling = true;
    /// Of the distances within which finer levels of detail show: below 1 the coarser ones come nearer.
    float detailScale = 1;
    /// Of the distances within which what is drawn only so far is drawn, such as small details and walkers.
    float drawDistanceScale = 1;
};

struct FrameStatistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// A corner of a flat triangle, in pixels from the bottom left.
struct Vertex2D {
    Vec2 position;
    Vec2 uv;
    Color32 color;
};

namespace Graphics {

Environment& SceneEnvironment();
Quality& CurrentQuality();
/// Of the last frame that was drawn.
FrameStatistics Statistics();
/// Waits until the device has drawn all that it was given, and keeps none of what it drew: before a scene goes.
void LetGoOfWhatWasDrawn();

/// Blends a texture over a rectangle of `target`, given in shares of its size.
void DrawTexture(RenderTexture& target, const std::shared_ptr<Texture>& texture, Rect area = {0, 0, 1, 1},
                 Color tint = kWhite);
/// Blends flat triangles over the screen, cut to `clip`. For the UI, between DrawCameras and the end of the frame.
void DrawTriangles(std::span<const Vertex2D> vertices, const std::shared_ptr<Texture>& texture, Rect clip);

/// Draws one camera's view into its target.
void DrawCamera(Camera& camera);

/// Has every camera draw a mesh that belongs to no object, in this frame only.
void DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& toWorld, std::shared_ptr<Material> material,
              PropertyBlock properties = {});

// The engine's steps.

/// Forgets the last frame's loose meshes and gizmos.
void BeginFrame();
/// Has the next DrawCameras send all shaders, meshes and textures of the scene to the device, so that nothing is left
/// to do in play: as many as a share of the frame allows, and the rest in the frames that follow.
void Preload();
/// Whether some of what Preload asked for has still to be sent.
bool Preloading();
/// For this frame: something opaque lies over the whole screen, so the cameras that draw to the screen leave the scene
/// out, and only preload.
void CoverScreen();
/// `meanwhile` is the frame's other work for this thread. Where the scene goes to the screen through a picture, as when
/// it is drawn at another resolution, it is done once the scene is handed to the device, which the pass that reads the
/// picture waits for; otherwise before the cameras draw.
void DrawCameras(const std::function<void()>& meanwhile = {});
/// What has been drawn of this frame, in the storage of `reused` where that has the screen's size: memory fresh from
/// the system costs about as much to touch as the screen to read.
ImageData ReadScreen(ImageData reused = {});

}  // namespace Graphics
}  // namespace ct
