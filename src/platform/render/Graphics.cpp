#include "platform/render/Graphics.h"

#include <GLES3/gl3.h>
// After the core header, whose types it uses.
#include <GLES2/gl2ext.h>

#include <bit>
#include <cstring>

#include "platform/app/Window.h"
#include "platform/render/Effects.h"
#include "platform/render/SceneView.h"

namespace ct::Graphics {
namespace {

/// A target with several samples a pixel.
class Multisampled {
public:
    /// Its framebuffer, made anew when the size or the samples changed.
    GLuint Prepare(glm::ivec2 size, int samples) {
        if (std::exchange(madeFor, glm::ivec3(size, samples)) == glm::ivec3(size, samples)) return framebuffer;
        if (!framebuffer) glGenFramebuffers(1, &framebuffer), glGenRenderbuffers(2, buffers);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        for (const int depth : {0, 1}) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffers[depth]);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, depth ? GL_DEPTH_COMPONENT24 : GL_RGBA8, size.x,
                                             size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                                      GL_RENDERBUFFER, buffers[depth]);
        }
        return framebuffer;
    }
    void LetGo() {
        if (!framebuffer) return;
        glDeleteRenderbuffers(2, buffers);
        glDeleteFramebuffers(1, &framebuffer);
        *this = {};
    }

private:
    GLuint framebuffer = 0;
    GLuint buffers[2] = {};
    glm::ivec3 madeFor{0};
};

/// How much of a frame, from its beginning, the scene's preloading may take, when it needs more than one. Behind a
/// loading screen the frame shows it moving.
constexpr std::chrono::milliseconds kPreloadingShare{30};

/// The frame's other work for this thread, while DrawCameras has yet to do it.
std::function<void()> meanwhile;

void DoMeanwhile() {
    if (meanwhile) std::exchange(meanwhile, {})();
}

bool OnScreen(const Camera& camera) { return !camera.target && camera.background != Camera::Background::Keep; }

/// Whether a camera that draws to the screen takes its scene there through a picture, which a pass then reads whole:
/// that pass waits until the rasteriser has shaded all of the scene.
bool ThroughPicture(const Camera& camera) {
    const Quality& quality = CurrentQuality();
    return camera.grading.ChangesAnything() || quality.samples > 0 || quality.resolutionScale != 1;
}

bool preloadWanted = false, preloadFresh = false, preloadPutOff = false, covered = false;
std::chrono::steady_clock::time_point frameBegan;

/// The scene on its way to the screen, when it is graded, multisampled or scaled. Each is a whole screen with its depth
/// or more, so it is let go of after a frame that needed none, as most do at the default settings.
std::shared_ptr<RenderTexture> picture;
Multisampled multisampled;
bool pictureUsed = false, multisampledUsed = false;

gl::SceneView& View() {
    static gl::SceneView view;
    return view;
}

/// With `smooth`, a picture of another size is filtered; otherwise each pixel takes the nearest.
void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize, bool smooth = true) {
    gl::SetTarget(to, toSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      smooth && fromSize != toSize ? GL_LINEAR : GL_NEAREST);
}

/// Takes the scene's picture up to a larger target, each pixel the texel nearest to its middle, as a blit that does not
/// filter does. The software rasteriser's blit works out each pixel's texel along a general path, and took a fifth
/// longer over this pass, which waits for the whole scene and which the rest of the frame waits for; fetching each
/// texel by its number in the program is slower than either.
void TakeUp(const std::shared_ptr<RenderTexture>& picture, GLuint to, glm::ivec2 toSize) {
    static PropertyBlock values;
    static const GLuint nearest = [] {
        GLuint sampler = 0;
        glGenSamplers(1, &sampler);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(sampler, filter, GL_NEAREST);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(sampler, axis, GL_CLAMP_TO_EDGE);
        return sampler;
    }();
    values.SetTexture("_MainTex", picture);
    gl::SetTarget(to, toSize);
    gl::Program& program = gl::Program::For(gl::Pass::Scaling);
    program.Use();
    program.SetProperties(values, values, 0);
    glBindSampler(gl::kFirstMaterialUnit, nearest);  // The picture is the program's only one.
    gl::DrawScreenTriangle();
    glBindSampler(gl::kFirstMaterialUnit, 0);
    values.SetTexture("_MainTex", nullptr);  // The picture is let go of once no frame is scaled.
}

void Grade(const std::shared_ptr<RenderTexture>& picture, const ColorGrading& grading, GLuint to, glm::ivec2 size) {
    static PropertyBlock values;
    values.SetTexture("_MainTex", picture);
    values.SetTexture("_Lookup", grading.lookup);
    values.SetFloat("_Strength", grading.lookupAmount);
    values.SetVector("_Grading", {grading.brightness, grading.contrast, grading.saturation, grading.sharpness});
    gl::SetTarget(to, size);
    gl::Program& program = gl::Program::For(gl::Pass::Grading, grading.lookup ? uint32_t{gl::kTextured} : 0);
    program.Use();
    program.SetProperties(values, values, 0);
    gl::DrawScreenTriangle();
    values.SetTexture("_MainTex", nullptr);  // The picture is let go of once no frame grades.
}

/// What blending left in the screen's alpha is no part of the picture, and a screen read blue first has its red and
/// blue swapped back. In blocks of whole words, which the compiler turns into a few vector instructions: pixel by
/// pixel, this took longer than reading a 1280x720 screen back.
template <bool kBlueFirst>
void MakeOpaque(std::span<Color32> pixels) {
    static_assert(std::endian::native == std::endian::little, "Alpha is the highest byte of a pixel read as a word.");
    constexpr uint32_t kOpaque = 0xFF000000, kGreen = 0x0000FF00, kLowest = 0x000000FF;
    constexpr size_t kBlock = 8;
    const auto finish = [](uint32_t word) {
        return kOpaque | (kBlueFirst ? (word & kGreen) | (word & kLowest) << 16 | (word >> 16 & kLowest) : word);
    };
    const std::span<std::byte> bytes = std::as_writable_bytes(pixels);
    std::array<uint32_t, kBlock> words;
    size_t i = 0;
    for (; i + kBlock <= pixels.size(); i += kBlock) {
        std::memcpy(words.data(), &bytes[i * sizeof(Color32)], sizeof words);
        for (uint32_t& word : words) word = finish(word);
        std::memcpy(&bytes[i * sizeof(Color32)], words.data(), sizeof words);
    }
    for (; i < pixels.size(); ++i) {
        std::memcpy(words.data(), &bytes[i * sizeof(Color32)], sizeof(uint32_t));
        words[0] = finish(words[0]);
        std::memcpy(&bytes[i * sizeof(Color32)], words.data(), sizeof(uint32_t));
    }
}

}  // namespace

Environment& SceneEnvironment() {
    static Environment environment;
    return environment;
}

Quality& CurrentQuality() {
    static Quality quality;
    return quality;
}

FrameStatistics Statistics() { return gl::Statistics(); }

void DrawCamera(Camera& camera) {
    Window::RequireContext();
    Guarded(camera.OnBeforeRender);
    const GLuint target = camera.target ? camera.target->Framebuffer() : 0;
    const glm::ivec2 targetSize = camera.TargetSize();
    // The player's settings are for the scene on the screen, not for a picture or for what is laid over the scene.
    const Quality quality =
        camera.target || camera.background == Camera::Background::Keep ? Quality() : CurrentQuality();
    const glm::ivec2 size = glm::max(glm::round(Vec2(targetSize) * quality.resolutionScale), 1.f);
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const int samples = std::min(quality.samples, mostSamples);
    const bool graded = camera.grading.ChangesAnything();
    const bool onScreen = OnScreen(camera);
    bool preload = onScreen && preloadWanted;
    // A frame that has had its share already, as the one after a scene was built, leaves the preloading to the next
    // one; but never two in a row, so that it ends.
    if (preload) {
        const bool late = std::chrono::steady_clock::now() >= frameBegan + kPreloadingShare;
        preload = !late || std::exchange(preloadPutOff, false);
        preloadPutOff = !preload;
    }
    const bool shown = !(onScreen && covered);
    const bool direct = samples == 0 && size == targetSize;
    // Grading's programs outlive a scene, so only the first preload goes through the picture to have them made: one
    // made and let go of again in each scene's first frame would leave the heap larger than it was.
    static bool gradingMade = false;
    const auto drawScene = [&](uint32_t into) {
        if (preload && std::exchange(preloadFresh, false)) View().RestartPreload();
        View().Draw(camera, quality, into, size, preload ? std::optional(frameBegan + kPreloadingShare) : std::nullopt,
                    shown);
        if (preload) preloadWanted = !View().Preloaded();
    };
    if (direct && !graded && (!preload || gradingMade)) return drawScene(target);

    pictureUsed = true;
    multisampledUsed |= samples > 0;
    if (!picture || picture->Width() != size.x || picture->Height() != size.y)
        picture = RenderTexture::Create(size.x, size.y);
    // Grading that comes and goes leaves the scene in the same target, so none of its programs is compiled anew.
    const GLuint first = direct ? target : samples > 0 ? multisampled.Prepare(size, samples) : picture->Framebuffer();
    drawScene(first);
    // What follows reads the whole picture, and waits until the rasteriser has shaded it: handed over now, its last
    // part is shaded while this thread does the frame's other work.
    if (onScreen && meanwhile) glFlush(), DoMeanwhile();
    if (first != picture->Framebuffer()) Blit(first, size, picture->Framebuffer(), size);
    if (graded || preload)
        Grade(picture, camera.grading, target, targetSize);
    else if (size != targetSize && !quality.smoothScaling)
        TakeUp(picture, target, targetSize);
    else
        Blit(picture->Framebuffer(), size, target, targetSize, quality.smoothScaling);
    gradingMade |= graded || preload;
}

void DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& toWorld, std::shared_ptr<Material> material,
              PropertyBlock properties) {
    gl::LooseMeshes().push_back({std::move(mesh), toWorld, std::move(material), std::move(properties)});
}

void BeginFrame() {
    frameBegan = std::chrono::steady_clock::now();
    covered = false;
    gl::LooseMeshes().clear();
    Refill(gl::GizmoLines());
}

void DrawCameras(const std::function<void()>& work) {
    static std::vector<Camera*> cameras;
    gl::Statistics() = {};
    if (!Camera::Main()) {
        gl::SetTarget(0, Window::Size());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    cameras = ActiveList<Camera>::All();
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    meanwhile = work;
    // Otherwise it is done first: done while the rasteriser's threads shade the scene, it took more than twice as long,
    // and a frame with shadows, whose shading is the slower part, took longer.
    if (std::ranges::none_of(cameras,
                             [](const Camera* camera) { return OnScreen(*camera) && ThroughPicture(*camera); }))
        DoMeanwhile();
    for (Camera* camera : cameras) DrawCamera(*camera);
    DoMeanwhile();  // No camera took the scene through a picture after all.
    if (!std::exchange(pictureUsed, false)) picture.reset();
    View().LetGoOfUnusedLayer();
    if (!std::exchange(multisampledUsed, false)) multisampled.LetGo();
    // A scene that no camera draws to the screen has nothing to preload.
    if (std::ranges::none_of(cameras, [](const Camera* camera) { return OnScreen(*camera); })) preloadWanted = false;
}

void Preload() { preloadWanted = preloadFresh = true; }
bool Preloading() { return preloadWanted; }
void CoverScreen() { covered = true; }

void LetGoOfWhatWasDrawn() {
    glFinish();
    if (!gl::RasterisesInSoftware()) return;
    // The software rasteriser lays each part of a frame out in a set of bins of its own, makes another set whenever
    // all of its sets are busy, reuses the first idle one, and lets a set hold what it last drew, pictures and meshes
    // included, until it is used again. So every set is given something small instead: the first part keeps the
    // rasteriser busy on one tile while the others are handed over, each of which finds the sets before it busy.
    constexpr int kSide = 64, kCovers = 256, kMostSets = 32;
    // Never destroyed: at exit there is no device left to give it back to.
    static const RenderTexture& scratch =
        **new std::shared_ptr<RenderTexture>(RenderTexture::Create(kSide, kSide, false));
    gl::SetTarget(scratch.Framebuffer(), {kSide, kSide});
    constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    std::vector<Vertex2D> covers;
    for (int cover = 0; cover < kCovers; ++cover) {
        for (const Vec2& corner : kCorners) covers.push_back({corner, corner, {}});
    }
    gl::DrawFlat(covers, *Texture::White(), {1, 1});
    glFlush();
    for (int set = 1; set < kMostSets; ++set) {
        gl::DrawFlat(std::span(covers).first(std::size(kCorners)), *Texture::White(), {1, 1});
        glFlush();
    }
    glFinish();
}

void DrawTexture(RenderTexture& target, const std::shared_ptr<Texture>& texture, Rect area, Color tint) {
    std::array<Vertex2D, 6> vertices;
    std::ranges::transform(std::array<Vec2, 6>{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}}, vertices.begin(),
                           [&](Vec2 corner) {
                               return Vertex2D{area.Min() + corner * area.Size(), corner, tint};
                           });
    gl::SetTarget(target.Framebuffer(), {target.Width(), target.Height()});
    gl::DrawFlat(vertices, *texture, {1, 1});
}

void DrawTriangles(std::span<const Vertex2D> vertices, const std::shared_ptr<Texture>& texture, Rect clip) {
    gl::SetTarget(0, Window::Size());
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(clip.x), RoundToInt(clip.y), std::max(RoundToInt(clip.width), 0),
              std::max(RoundToInt(clip.height), 0));
    gl::DrawFlat(vertices, *texture, Window::Size());
}

ImageData ReadScreen(ImageData reused) {
    // A band of rows at a time, still in the cache as it is made opaque.
    constexpr int kBandBytes = 256 * 1024;
    const glm::ivec2 size = Window::Size();
    ImageData image = reused.width == size.x && reused.height == size.y ? std::move(reused) : ImageData(size.x, size.y);
    gl::SetTarget(0, size);
    // Asked for in the order that the screen is kept in, the pixels are copied as they are; in any other, the
    // software rasteriser converts them one by one, which took longer than drawing a third of a frame.
    GLint format = GL_RGBA, type = GL_UNSIGNED_BYTE;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    const bool blueFirst = format == GL_BGRA_EXT && type == GL_UNSIGNED_BYTE;
    const int rows = std::max(kBandBytes / std::max(image.width * 4, 1), 1);
    for (int first = 0; first < image.height; first += rows) {
        const int count = std::min(rows, image.height - first);
        const std::span band =
            std::span(image.pixels)
                .subspan(static_cast<size_t>(first) * image.width, static_cast<size_t>(count) * image.width);
        glReadPixels(0, first, image.width, count, blueFirst ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        blueFirst ? MakeOpaque<true>(band) : MakeOpaque<false>(band);
    }
    return image;
}

}  // namespace ct::Graphics
