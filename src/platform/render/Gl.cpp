/*
 * Wraps the OpenGL ES calls that drawing is made of: shader programs, blending, targets, view
 * values and draw calls. A Program is compiled when a pass and set of features is first asked for,
 * then kept; the caller puts it in use, sets its properties and matrices, and draws. SetTarget
 * comes before the drawing into a target, since it resets the state that earlier draws left
 * behind. Much of the state lives in function statics that assume one context and one thread.
 */
#include "platform/render/Gl.h"

#include <GLES3/gl3.h>

#include <deque>

#include "platform/app/Window.h"
#include "platform/scene/Resources.h"

namespace ct::gl {
namespace {

// A name's place in the list is its bit in `features`, so the order matters: a value of 5 defines
// LIT and TEXTURED.
constexpr std::string_view kFeatureNames[] = {
    "LIT",      "PER_PIXEL", "TEXTURED",       "CUTOUT",          "SHINY",        "PAINT",     "STICKERS",
    "DIRT",     "CUBE",      "SKINNED",        "SHADOWS",         "LAMPS",        "LIGHTMAP",  "BLENDED",
    "ADDITIVE", "PROJECTED", "TREE_BILLBOARD", "FLARE_BILLBOARD", "FACES_CAMERA", "TWO_BONES", "LIGHT_SHARES"};
/// By Pass.
constexpr std::pair<std::string_view, std::string_view> kShaderFiles[] = {
    {"surface.vert", "surface.frag"}, {"surface.vert", "depth.frag"}, {"screen.vert", "sky.frag"},
    {"screen.vert", "grading.frag"},  {"flat.vert", "flat.frag"},     {"decal.vert", "decal.frag"},
    {"screen.vert", "scaling.frag"}};

Vec4 DefaultOf(std::string_view property) {
    if (property == "_Tiling") return {1, 1, 0, 0};
    if (property == "_ReflectPower" || property == "_SpecColor") return Vec4{0.6f};
    const bool one = property == "_Color" || property == "_PaintColor" || property == "_RimColor" ||
                     property == "_Visiblity" || property == "_Strength" || property == "_Size";
    return Vec4{one ? 1.f : 0.f};
}

// The scene's reflection is looked up on each call, so this default follows a change of
// environment. It must not be null when a shader that samples "_EnvCubemap" falls back on it.
const Texture& DefaultTexture(std::string_view property) {
    static const std::shared_ptr<Texture> clear = Texture::Create(ImageData(1, 1));
    if (property == "_EnvCubemap") return *Graphics::SceneEnvironment().reflection;
    return property == "_MainTex" ? *Texture::White() : *clear;
}

void Attach(GLuint program, GLenum stage, std::string_view file, uint32_t features) {
    std::string source = "#version 300 es\n";
    for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (features >> bit & 1) source += Format("#define {}\n", kFeatureNames[bit]);
    }
    source += Resources::Text("shaders/common.glsl") + "#line 1\n" + Resources::Text(Format("shaders/{}", file));
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char words[1024] = "";
    glGetShaderInfoLog(shader, sizeof words, nullptr, words);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(Format("The shader {} does not compile: {}", file, words));
}

/// Hands the rasteriser what it has been given since the last part, then waits while it still has more than a few
/// parts to shade. It lays each part out in a set of bins of its own, makes another set whenever all of them are busy,
/// and keeps every set it has made, with what it last laid out, until it uses that set again: given every part of a
/// frame at once, it would keep as many sets, each up to 2 MB. Four parts ahead are enough to keep its threads busy,
/// since it shades a part more slowly than this thread lays one out.
void HandOverPart() {
    constexpr size_t kMostPartsAhead = 4;
    static std::deque<GLsync> ahead;
    ahead.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    // With five fences queued, the oldest is waited for whatever its state. With four or fewer,
    // finished ones are merely cleared away, up to the first that is still pending. The flush
    // above ensures that the fence waited for has been submitted.
    while (!ahead.empty() &&
           (ahead.size() > kMostPartsAhead || glClientWaitSync(ahead.front(), 0, 0) != GL_TIMEOUT_EXPIRED)) {
        glClientWaitSync(ahead.front(), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(ahead.front());
        ahead.pop_front();
    }
}

}  // namespace

bool RasterisesInSoftware() {
    // The first call settles the answer for the whole run, so it needs a current context; without
    // a name the renderer counts as hardware.
    static const bool software = [] {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string_view renderer = name ? name : "";
        return renderer.find("llvmpipe") != std::string_view::npos ||
               renderer.find("softpipe") != std::string_view::npos;
    }();
    return software;
}

Program& Program::For(Pass pass, uint32_t features) {
    static std::map<std::pair<Pass, uint32_t>, Program> programs;
    // Looked up first because the argument of emplace would compile a program even for a known
    // key. Map entries do not move, so the returned references stay valid as others are added.
    const auto found = programs.find({pass, features});
    return found != programs.end() ? found->second
                                   : programs.emplace(std::pair(pass, features), Program(pass, features)).first->second;
}

Program::Program(Pass pass, uint32_t features) {
    Window::RequireContext();
    const auto& [vertexFile, fragmentFile] = kShaderFiles[static_cast<int>(pass)];
    handle = glCreateProgram();
    Attach(handle, GL_VERTEX_SHADER, vertexFile, features);
    Attach(handle, GL_FRAGMENT_SHADER, fragmentFile, features);
    glLinkProgram(handle);
    GLint linked = 0;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(Format("The shaders {} and {} do not link", vertexFile, fragmentFile));

    // Uniform calls act on the program in use. The units set below stay with the program, and a
    // uniform that this variant lacks has location -1, which GL ignores.
    Use();
    const auto find = [this](const char* name) { return glGetUniformLocation(handle, name); };
    toWorld = find("toWorld"), bones = find("bones"), lightmapScaleOffset = find("lightmapScaleOffset");
    lightmapLights = find("lightmapLights");
    toProjector = find("toProjector"), toCookie = find("toCookie"), lamps = find("lamps");
    glUniform1i(find("shadowMap"), kShadowUnit);
    glUniform1i(find("lightmap"), kLightmapUnit);
    glUniform1i(find("cookie"), kCookieUnit);
    FindProperties();
}

void Program::FindProperties() {
    GLint count = 0;
    glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
    // A leading underscore marks a material property. Samplers get units in the order that GL
    // lists them, from kFirstMaterialUnit up, which is where DrawFlat binds its one texture.
    for (int i = 0, nextUnit = kFirstMaterialUnit; i < count; ++i) {
        char name[64];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle, i, sizeof name, nullptr, &size, &type, name);
        if (name[0] != '_') continue;
        const int unit = type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE ? nextUnit++ : -1;
        properties.push_back({name, glGetUniformLocation(handle, name), type == GL_FLOAT, unit, DefaultOf(name)});
        if (unit >= 0) glUniform1i(properties.back().location, unit);
    }
}

void Program::Use() const {
    static uint32_t inUse = 0;
    // Shared by all programs, so a glUseProgram made elsewhere would leave this out of step and
    // the next switch might be skipped.
    if (std::exchange(inUse, handle) != handle) glUseProgram(handle);
}

void Program::SetProperties(const PropertyBlock& own, const PropertyBlock& shared, int mipLimit) {
    for (Property& property : properties) {
        // `own` wins over `shared`, and a property in neither goes back to its default, so no
        // value lingers from an earlier draw. Textures are bound each time because programs share
        // the units; plain values belong to the program and are sent only when they change. The
        // program must already be in use.
        const PropertyBlock::Property* set = own.Find(property.name);
        if (!set) set = shared.Find(property.name);
        if (property.unit >= 0) {
            (set && set->texture ? *set->texture : DefaultTexture(property.name)).Bind(property.unit, mipLimit);
            continue;
        }
        const Vec4 value = set ? set->value : property.fallback;
        if (std::exchange(property.current, value) == value) continue;
        property.isFloat ? glUniform1f(property.location, value.x) : glUniform4fv(property.location, 1, &value.x);
    }
}

void SetBlend(Blend blend) {
    // Blended surfaces leave the depth buffer alone, so they do not hide what is drawn behind them
    // later.
    glDepthMask(blend == Blend::Opaque);
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::Alpha:
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // In a layer, alpha holds how much of the background still shows, so it has to start at 1:
        // two surfaces of alpha 0.5 leave 0.5, then 0.25. Additive ones hide nothing and leave it
        // as it is. Blend::Layer then multiplies the target by that alpha and adds the layer's
        // colour.
        case Blend::AlphaIntoLayer:
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::AdditiveIntoLayer: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::Layer: return glBlendFuncSeparate(GL_ONE, GL_SRC_ALPHA, GL_ZERO, GL_ONE);
        case Blend::Opaque: break;
    }
}

void DrawFlat(std::span<const Vertex2D> vertices, const Texture& texture, Vec2 size, Blend blend) {
    static GLuint vertexArray = 0, buffer = 0;
    const Program& program = Program::For(Pass::Flat);
    if (!vertexArray) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        const auto point = [](GLuint attribute, int count, GLenum type, size_t member) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, count, type, GL_TRUE, sizeof(Vertex2D),
                                  reinterpret_cast<const void*>(member));
        };
        point(0, 2, GL_FLOAT, offsetof(Vertex2D, position));
        point(2, 2, GL_FLOAT, offsetof(Vertex2D, uv));
        point(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex2D, color));
    }
    program.Use();
    const Mat4 toClip = glm::ortho(0.f, size.x, 0.f, size.y);
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, &toClip[0].x);
    texture.Bind(kFirstMaterialUnit);
    SetBlend(blend);
    glBindVertexArray(vertexArray);
    // The vertex array remembers the buffer for its attributes but not this binding, which
    // glBufferData writes through.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    Statistics().triangles += static_cast<int>(vertices.size() / 3);
    ++Statistics().drawCalls;
}

void SetView(const ViewValues& values) {
    static GLuint buffer = 0;
    if (!buffer) glGenBuffers(1, &buffer);
    // Binding point 0 is where GL looks for a program's uniform block by default, so one upload
    // serves all programs. The bytes go over as they are, so ViewValues must match the block's
    // layout in the shaders.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
}

void SetTarget(uint32_t framebuffer, glm::ivec2 size) {
    Window::RequireContext();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the scissor test and the depth mask, so both are reset here, the mask by
    // SetBlend. Drawing that needs depth testing or culling has to turn it on afterwards.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    SetBlend(Blend::Opaque);
}

void DrawScreenTriangle() {
    static GLuint corners = 0;
    if (!corners) {
        // In the target's texture coordinates: the triangle's right angle at the bottom left, its sides twice the
        // target's.
        constexpr float kCorners[] = {0, 0, 2, 0, 0, 2};
        GLuint buffer = 0;
        glGenVertexArrays(1, &corners);
        glGenBuffers(1, &buffer);
        glBindVertexArray(corners);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    glBindVertexArray(corners);
    glDisable(GL_CULL_FACE);
    // The long side runs through (1, 1), so this one triangle covers the whole target without a
    // seam across it.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

uint32_t IndexType(const Mesh& mesh) { return mesh.ShortIndices() ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT; }

void DrawSlot(const Mesh& mesh, SubMesh slot) {
    mesh.Bind();
    // The last argument is a byte offset into the bound index buffer: index 300 lies at 600 with
    // short indices and at 1200 with long ones.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(slot.indexCount), IndexType(mesh),
        reinterpret_cast<const void*>(slot.firstIndex * (mesh.ShortIndices() ? sizeof(uint16_t) : sizeof(uint32_t))));
    Statistics().triangles += static_cast<int>(slot.indexCount / 3);
    ++Statistics().drawCalls;
    // In parts, so that the rasteriser shades one part while this thread lays out the next.
    constexpr int kTrianglesPerPart = 4000;
    static int sincePart = 0;
    // Draws add up until they make a part: three of 1500 triangles reach 4500, so the third hands
    // over and the count restarts at 0.
    if (!RasterisesInSoftware() || (sincePart += static_cast<int>(slot.indexCount / 3)) < kTrianglesPerPart) return;
    HandOverPart();
    sincePart = 0;
}

void SetMatrix(int location, const Mat4& matrix) { glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x); }

std::vector<LooseMesh>& LooseMeshes() {
    static std::vector<LooseMesh> meshes;
    return meshes;
}

Mesh& GizmoLines() {
    static Mesh lines;
    return lines;
}

// DrawFlat and DrawSlot add to these counts; DrawScreenTriangle does not.
FrameStatistics& Statistics() {
    static FrameStatistics statistics;
    return statistics;
}

}  // namespace ct::gl
