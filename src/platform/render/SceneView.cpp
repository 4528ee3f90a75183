#include "platform/render/SceneView.h"

#include <GLES3/gl3.h>

#include <set>

#include "platform/render/Effects.h"
#include "platform/render/Frustum.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace ct::gl {
namespace {

constexpr float kShadowReachMetres = 45;  // From the middle of the shadowed square to its sides.
constexpr float kShadowDepthMetres = 250;
/// Shadows are cast by the levels of detail that show from at least this far away.
constexpr float kShadowLevelMetres = 15;
constexpr float kLampRangesSeen = 7;
/// How far below its own box a caster's shadow is followed, and the lowest sun that it is followed for.
constexpr float kShadowDropMetres = 12;
constexpr float kLowestSunSine = 0.2f;
/// From -1..1 to 0..1.
const Mat4 kClipToTexture = Compose(Vec3{0.5f}, {}, Vec3{0.5f});
/// How far a point is moved off its surface, along its normal, to be looked up in the shadow map.
constexpr float kShadowNormalOffsetMetres = 0.08f;
/// How far from the point that it looks up a soft shadow reads texels: half a texel each way, and a texel to filter.
constexpr int kShadowFilterTexels = 2;

Mat4 ViewFrom(Vec3 position, Quat rotation) { return glm::mat4_cast(Inverse(rotation)) * Compose(-position); }

uint32_t FeaturesOf(const Material& material, const PropertyBlock& own) {
    static const std::map<std::string, uint32_t, std::less<>> kShaders = {
        {"Lit", kLit},
        {"LitFade", kLit | kBlended},
        {"CarPaint", kLit | kShiny | kPaint | kDirt},
        {"Glass", kLit | kShiny | kDirt | kBlended},
        {"Unlit", 0},
        {"Transparent", kBlended},
        {"Additive", kBlended | kAdditive},
        {"TreeBillboard", kTreeBillboard},
        {"FlareBillboard", kBlended | kAdditive | kFlareBillboard}};
    const auto find = [&](std::string_view name) { return own.Find(name) ? own.Find(name) : material.Find(name); };
    const auto hasTexture = [&](std::string_view name) { return find(name) && find(name)->texture; };
    const auto isPositive = [&](std::string_view name) { return find(name) && find(name)->value.x > 0; };

    const auto known = kShaders.find(material.shader);
    uint32_t features = known == kShaders.end() ? kLit : known->second;
    if (hasTexture("_MainTex")) features |= kTextured;
    if (isPositive("_Cutoff")) features |= kCutout;
    if (features & kLit && isPositive("_Gloss")) features |= kShiny;
    if (!(features & kShiny)) return features;
    if (hasTexture("_EnvCubemap") || Graphics::SceneEnvironment().reflection) features |= kCube;
    if (hasTexture("_BakedStickers") || hasTexture("_PreviewSticker")) features |= kStickers;
    return features | kPerPixel;
}

Blend BlendOf(uint32_t features) {
    return features & kAdditive ? Blend::Additive : features & kBlended ? Blend::Alpha : Blend::Opaque;
}

bool IsSoft(const Renderer& renderer) {
    const auto* particles = dynamic_cast<const ParticleSystem*>(&renderer);
    return particles && particles->soft;
}

/// The part of the target, in pixels, that a box covers; the whole area where the box reaches behind the eye.
Bounds Covered(const Mat4& unitBoxToClip, glm::ivec4 area) {
    Bounds covered;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = unitBoxToClip * Vec4(corner & 1, corner >> 1 & 1, corner >> 2, 1);
        if (clip.w <= 0) return {Vec3(area.x, area.y, 0), Vec3(area.x + area.z, area.y + area.w, 0)};
        covered.Add(glm::clamp(Vec3(clip) / clip.w * 0.5f + 0.5f, 0.f, 1.f) * Vec3(area.z, area.w, 0) +
                    Vec3(area.x, area.y, 0));
    }
    return covered;
}

/// Keeps the drawing within a part of the target.
void CutTo(const Bounds& covered) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(FloorToInt(covered.min.x), FloorToInt(covered.min.y), CeilToInt(covered.Size().x) + 1,
              CeilToInt(covered.Size().y) + 1);
}

/// Keeps the side of `plane` where Dot(Vec3(plane), point) + plane.w >= 0.
void Clip(std::vector<Vec3>& polygon, Vec4 plane, std::vector<Vec3>& scratch) {
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromSide = Dot(Vec3(plane), from) + plane.w, toSide = Dot(Vec3(plane), to) + plane.w;
        if (fromSide >= 0) scratch.push_back(from);
        if ((fromSide >= 0) != (toSide >= 0)) scratch.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
    }
    std::swap(polygon, scratch);
}

/// Where the parts of space that each of `toClip` takes into -1..1 on every axis all meet, as a box in the space that
/// `toSpace` takes points into. Each part is convex, so the corners of where they meet are those of the faces of each,
/// cut down to within the others.
Bounds Meeting(std::span<const Mat4> toClip, const Mat4& toSpace) {
    static std::vector<Vec3> polygon, scratch;
    Bounds meeting;
    for (size_t part = 0; part < toClip.size(); ++part) {
        const Mat4 toWorld = glm::inverse(toClip[part]);
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.f, 1.f}) {
                polygon.clear();
                for (int corner = 0; corner < 4; ++corner) {
                    Vec4 clip{1};
                    clip[axis] = side;
                    clip[(axis + 1) % 3] = corner == 1 || corner == 2 ? 1.f : -1.f;
                    clip[(axis + 2) % 3] = corner >= 2 ? 1.f : -1.f;
                    const Vec4 world = toWorld * clip;
                    polygon.push_back(Vec3(world) / world.w);
                }
                for (size_t other = 0; other < toClip.size(); ++other) {
                    if (other == part) continue;
                    const Frustum within(toClip[other]);
                    for (const Vec4& plane : within.Planes()) Clip(polygon, plane, scratch);
                }
                for (const Vec3& corner : polygon) meeting.Add(TransformPoint(toSpace, corner));
            }
        }
    }
    return meeting;
}

/// What takes a box into -1..1 on every axis; each side at least `least` from its middle.
Mat4 BoxToClip(const Bounds& box, float least) {
    return glm::inverse(Compose(box.Center(), {}, glm::max(box.Size() / 2.f, Vec3{least})));
}

std::shared_ptr<Material> MakeFlareMaterial() {
    constexpr int kSide = 64;
    ImageData image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            image.At(x, y) =
                kWhite.WithAlpha(std::pow(Clamp01(1 - Length((Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f)), 2.5f) * 1.4f);
    }
    auto material = Material::Create("Additive");
    material->SetTexture("_MainTex", Texture::Create(std::move(image), {.repeat = false, .mipmaps = false}));
    return material;
}

/// Noise that tiles.
std::shared_ptr<Texture> MakeClouds() {
    constexpr int kSide = 256;
    const auto tiling = [](Vec2 uv) {
        float sum = 0;
        for (int cells = 4; cells <= 64; cells *= 2) {
            const Vec2 at = uv * static_cast<float>(cells), eased = glm::smoothstep(0.f, 1.f, glm::fract(at));
            const auto lattice = [&](int dx, int dy) {
                const int x = (FloorToInt(at.x) + dx) % cells, y = (FloorToInt(at.y) + dy) % cells;
                return Random((cells * kSide + y) * kSide + x).Value();
            };
            sum += Lerp(Lerp(lattice(0, 0), lattice(1, 0), eased.x), Lerp(lattice(0, 1), lattice(1, 1), eased.x),
                        eased.y) *
                   2 / static_cast<float>(cells);
        }
        return sum;
    };
    ImageData image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) image.At(x, y) = kWhite * tiling(Vec2(x, y) / float{kSide});
    }
    return Texture::Create(std::move(image), {.mipmaps = false});
}

}  // namespace

void SceneView::Draw(const Camera& camera, const Quality& quality, uint32_t framebuffer, glm::ivec2 size,
                     std::optional<std::chrono::steady_clock::time_point> preloadUntil, bool shown) {
    detailScale = quality.detailScale;
    drawDistanceScale = quality.drawDistanceScale;
    SetUpLight(camera.Position());
    if (shadows && shown) {
        // A texel of the shadow map is coarser than what tells a near level of detail from the next.
        for (LodGroup* group : ActiveList<LodGroup>::All())
            group->ChooseLevel(camera.Position(), kShadowLevelMetres, detailScale);
        DrawShadowMap(camera);
    } else if (shadowMap && Graphics::CurrentQuality().shadowMapSize == 0) {
        LetGoOfShadowMap();
    }
    for (LodGroup* group : ActiveList<LodGroup>::All()) group->ChooseLevel(camera.Position(), 0, detailScale);

    view.viewProjection = camera.ViewProjection();
    const float farDepth = view.fog.a * camera.farClip;
    view.shadow.y = farDepth > 0 ? 1 / (farDepth * farDepth) : 0;
    SetTarget(framebuffer, size);
    target = framebuffer;
    SetView(view);
    const glm::ivec2 corner = glm::round(camera.viewport.Min() * Vec2(size));
    const glm::ivec2 extent = glm::round(camera.viewport.Size() * Vec2(size));
    area = {corner, extent};
    glViewport(corner.x, corner.y, extent.x, extent.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, extent.x, extent.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (preloadUntil) {
        const FrameStatistics sceneOnly = Statistics();
        Preload(*preloadUntil);
        Statistics() = sceneOnly;
    }
    SetBlend(Blend::Opaque);
    const Color clear = camera.backgroundColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.background == Camera::Background::Keep ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
    if (!shown) return;

    Collect(view.viewProjection, Compose(camera.Position(), camera.Rotation()), camera.cullingMask, nullptr);
    OrderSolid();
    std::ranges::sort(seeThrough, std::greater(), &Item::distance);
    for (const Item& item : solid) DrawItem(item);
    // The depth is whole once the solid things are drawn, as the sky leaves it and nothing see-through writes any: so
    // the first smoke thick enough for its layer is drawn into it now, and the rasteriser shades the layer while this
    // thread lays out the sky and all that lies behind the smoke, where it would wait for it. Soft things before that
    // one, and all of them where none is so thick, are drawn as they were found to be here.
    LayerPart part;
    softWays.assign(seeThrough.size(), std::nullopt);
    for (size_t i = 0; i < seeThrough.size() && !camera.target; ++i) {
        if (!IsSoft(*seeThrough[i].renderer)) continue;
        softWays[i] = WayOf(seeThrough[i], false, part);
        if (softWays[i] != SoftWay::Layered) continue;
        DrawIntoLayer(seeThrough[i], part);
        break;
    }
    if (camera.background == Camera::Background::Sky) DrawSky(camera);
    for (const Projector* projector : ActiveList<Projector>::All()) DrawProjector(*projector);
    for (size_t i = 0; i < seeThrough.size(); ++i) {
        const Item& item = seeThrough[i];
        if (!IsSoft(*item.renderer) || camera.target || softWays[i] == SoftWay::AsTheRest)
            DrawItem(item);
        else if (!softWays[i])
            DrawSoft(item);
        else if (softWays[i] == SoftWay::Layered)
            LayOver(part, false);
    }
    DrawFlares(camera);
    if (camera.cullingMask & MaskOf(Layer::kDefault)) DrawLoose();
}

// A driver compiles a program for the very state that it is drawn in, so this draws into the real target.
void SceneView::Preload(std::chrono::steady_clock::time_point until) {
    preloadDone = false;
    bool drewOne = false;
    solid.clear(), seeThrough.clear();
    for (const Ref<Renderer>& renderer : World::FindAll<Renderer>(Inactive::Include)) {
        const Mesh* mesh = renderer->MeshFor({}, 1);
        AddItems(*renderer, mesh && mesh->IndexCount() > 0 ? *mesh : *Mesh::Quad(), {}, 0);
        if (const auto* meshes = dynamic_cast<const MeshRenderer*>(&*renderer); meshes && meshes->coarseMesh)
            AddItems(*renderer, *meshes->coarseMesh, {}, 0);
    }
    for (auto* list : {&solid, &seeThrough}) {
        for (Item& item : *list) {
            if (drewOne && std::chrono::steady_clock::now() >= until) return;
            const Renderer& renderer = *item.renderer;
            item.mesh->Bind();
            if (!preloaded
                     .emplace(item.features, item.features & kTextured ? item.material : nullptr,
                              renderer.lightmapIndex < 0, renderer.receiveShadows, item.mesh->Uploaded())
                     .second)
                continue;
            item.slot.indexCount = 3;
            const bool fades = MaskOf(renderer.Object().GetLayer()) & MaskOf(Layer::kTraffic, Layer::kPedestrian);
            for (const uint32_t blending : {0u, fades ? uint32_t{kBlended} : 0u}) {
                item.features |= blending;
                DrawItem(item, false);
                DrawItem(item, true);
            }
            if (IsSoft(renderer)) DrawSoft(item, true);
            drewOne = true;
        }
    }
    preloadDone = true;
}

// The rasteriser copies the whole state of its shading, tens of kilobytes, for each draw whose program, pictures or
// values differ from the last one's. The order among the kinds in a band is that of the nearest of each, never of
// where their materials lie in memory, so that a frame is drawn the same in every run.
void SceneView::OrderSolid() {
    constexpr int kPlaceBits = 21;
    std::ranges::sort(solid, {}, &Item::distance);
    nearestOfKind.clear();
    for (uint64_t place = 0; Item & item : solid) {
        const int band = std::ilogb(std::max(item.distance, 1.f));
        const auto nearest = [&](const Material* material) {
            return uint64_t{nearestOfKind.try_emplace({band, item.features, material}, place).first->second};
        };
        item.order = (nearest(nullptr) << kPlaceBits | nearest(item.material)) << kPlaceBits | place;
        ++place;
    }
    std::ranges::sort(solid, {}, &Item::order);
}

void SceneView::SetUpLight(Vec3 eye) {
    const auto& lights = ActiveList<Light>::All();
    const auto found = std::ranges::find(lights, Light::Kind::Directional, &Light::kind);
    sun = found == lights.end() ? nullptr : *found;
    shadows = sun && sun->shadows && Graphics::CurrentQuality().shadowMapSize > 0;
    const Environment& air = Graphics::SceneEnvironment();
    view.eye = Vec4(eye, 1);
    view.toSun = Vec4(sun ? -sun->Object().Forward() : kUp, 0);
    view.sunColor = sun ? sun->color.Rgba() * sun->intensity : Vec4{};
    view.ambientSky = air.ambientSky.Rgba();
    view.ambientEquator = (air.flatAmbient ? air.ambientSky : air.ambientEquator).Rgba();
    view.ambientGround = (air.flatAmbient ? air.ambientSky : air.ambientGround).Rgba();
    view.skyZenith = air.skyZenith.Rgba();
    view.fog = Vec4(air.fogColor.Rgb(), air.fogDensity);
}

void SceneView::Collect(const Mat4& viewProjection, const Mat4& viewer, LayerMask layers, const Frustum* shadowsSeenBy,
                        Bounds* receivers) {
    solid.clear(), seeThrough.clear(), seenPieces.clear();
    const Frustum frustum(viewProjection);
    const Vec3 light = sun ? sun->Object().Forward() : kDown;
    for (Renderer* renderer : ActiveList<Renderer>::All()) {
        if (!(layers & MaskOf(renderer->Object().GetLayer()))) continue;
        const bool receives = receivers && renderer->receiveShadows;
        const bool drawn = !renderer->hiddenByLod && (!shadowsSeenBy || renderer->castShadows);
        if (!receives && !drawn) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.Empty()) continue;
        // Whichever of its levels of detail shows in the view.
        if (receives && shadowsSeenBy->Touches(bounds)) receivers->Add(bounds);
        if (!drawn || !frustum.Touches(bounds)) continue;
        if (shadowsSeenBy) {
            // A caster whose shadow cannot fall where the camera looks is left out: its box drawn out along the light,
            // down to a little below itself, must reach into the view.
            const float length = (bounds.Size().y + kShadowDropMetres) / std::max(-light.y, kLowestSunSine);
            Bounds swept = bounds;
            swept.Add(Bounds{bounds.min + light * length, bounds.max + light * length});
            if (!shadowsSeenBy->Touches(swept)) continue;
        }
        const float distance = Distance(Vec3(view.eye), bounds.ClosestPoint(view.eye));
        if (distance > renderer->drawDistance * (renderer->finerDetail ? detailScale : drawDistanceScale)) continue;
        if (const Mesh* mesh = renderer->MeshFor(viewer, detailScale))
            AddItems(*renderer, *mesh, bounds, distance, &viewProjection);
    }
}

void SceneView::AddItems(Renderer& renderer, const Mesh& mesh, const Bounds& bounds, float distance,
                         const Mat4* viewProjection) {
    std::optional<Frustum> inMesh;  // The view, in the mesh's own space.
    // A skinned mesh pays for blending four bones at each vertex only where some vertex needs it.
    uint32_t skinning = 0;
    int bone = -1;
    if (const size_t bones = renderer.BoneMatrices().size(); bones > 0) {
        const Mesh::Following following = mesh.BonesFollowed();
        if (following.onlyBone >= 0 && static_cast<size_t>(following.onlyBone) < bones) {
            bone = following.onlyBone;
        } else {
            // A mesh whose vertices follow one bone each, as parts drawn together do, shares the program of those that
            // blend two, as a figure's limbs and a tyre's wall do: each program that the rasteriser keeps is dear.
            skinning = kSkinned | (following.bonesEach <= 2 ? uint32_t{kTwoBones} : 0);
        }
    }
    for (size_t slot = 0; slot < std::min(mesh.Data().SlotCount(), renderer.materials.size()); ++slot) {
        const Material* material = renderer.materials[slot].get();
        if (!material || mesh.Data().Slot(slot).indexCount == 0) continue;
        const uint32_t features = FeaturesOf(*material, renderer.properties) | skinning |
                                  (dynamic_cast<const ParticleSystem*>(&renderer) ? uint32_t{kFacesCamera} : 0);
        // Marks on the ground lie under all else that is see-through, however near their strip comes.
        const float order = dynamic_cast<const SkidTrail*>(&renderer) ? kInfinity : distance;
        Item item{&renderer, &mesh, material, mesh.Data().Slot(slot), bounds, order, features, bone};
        if (viewProjection && !mesh.Pieces(slot).empty()) {
            if (!inMesh) inMesh.emplace(*viewProjection * renderer.MeshToWorld());
            item.inPieces = true;
            item.slotNumber = static_cast<uint32_t>(slot);
            item.firstSeen = static_cast<uint32_t>(seenPieces.size());
            for (uint32_t piece = 0; const Mesh::Piece& each : mesh.Pieces(slot)) {
                if (inMesh->Touches(each.bounds)) seenPieces.push_back(piece);
                ++piece;
            }
            item.seenCount = static_cast<uint32_t>(seenPieces.size()) - item.firstSeen;
            if (item.seenCount == 0) continue;
        }
        (features & kBlended ? seeThrough : solid).push_back(item);
    }
}

void SceneView::LetGoOfShadowMap() {
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteTextures(1, &shadowMap);
    shadowFramebuffer = shadowMap = 0;
    shadowMapSize = 0;
}

void SceneView::DrawShadowMap(const Camera& camera) {
    const int wanted = Graphics::CurrentQuality().shadowMapSize;
    Program::For(Pass::Depth);
    if (!shadowMap) glGenTextures(1, &shadowMap), glGenFramebuffers(1, &shadowFramebuffer);
    SetTarget(shadowFramebuffer, glm::ivec2(wanted));
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    if (std::exchange(shadowMapSize, wanted) != wanted) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, wanted, wanted, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        // Only the part that the view reads is drawn: a point at the edge must not read the far side's texels.
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    }

    // The square moves in whole texels, or the edges of shadows would crawl.
    const float reach = kShadowReachMetres, texel = 2 * reach / static_cast<float>(wanted);
    const Vec3 middle = Inverse(sun->Rotation()) * (camera.Position() + camera.Object().Forward() * (reach * 0.6f));
    const Mat4 fromSun = ViewFrom(sun->Rotation() * (glm::round(middle / texel) * texel), sun->Rotation());
    view.viewProjection = glm::ortho(-reach, reach, -reach, reach, -kShadowDepthMetres, kShadowDepthMetres) * fromSun;
    view.toShadowMap = kClipToTexture * view.viewProjection;
    view.shadow.x = 0.5f / static_cast<float>(wanted);
    view.shadow.z = kShadowNormalOffsetMetres;
    SetView(view);

    // The casters, and with them what can receive a shadow within the view: only the part of the map around that,
    // within the view, is drawn.
    const Frustum seen(camera.ViewProjection());
    Bounds receivers;
    Collect(view.viewProjection, Compose(camera.Position(), camera.Rotation()), camera.cullingMask, &seen, &receivers);
    if (receivers.Empty()) return;
    const Mat4 toTexels = Compose({}, {}, Vec3(static_cast<float>(wanted))) * view.toShadowMap;
    // A point in the square reads it however far it lies along the light, and all that is drawn is within twice the
    // view's reach of the square's middle.
    const float deep = 2 * camera.farClip;
    const std::array<Mat4, 3> parts{camera.ViewProjection(), BoxToClip(receivers, kShadowNormalOffsetMetres),
                                    glm::ortho(-reach, reach, -reach, reach, -deep, deep) * fromSun};
    const Bounds read = Meeting(parts, toTexels);
    const int margin = kShadowFilterTexels + CeilToInt(kShadowNormalOffsetMetres / texel);
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(Vec2(read.min))) - margin, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(Vec2(read.max))) + margin, wanted);
    if (read.Empty() || glm::any(glm::greaterThanEqual(low, high))) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    const Bounds drawn{Vec3(low, 0), Vec3(high, 0)};

    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    for (const Item& item : solid) {
        if (item.features & kCutout) continue;  // It would cast the shadow of its whole quad.
        // A caster that falls wholly outside that part is left out.
        const Bounds covered =
            Covered(view.viewProjection * Compose(item.bounds.min, {}, item.bounds.Size()), {0, 0, wanted, wanted});
        if (!covered.Intersects(drawn)) continue;
        const Program& program = Program::For(Pass::Depth, item.features & (kSkinned | kTwoBones));
        program.Use();
        Submit(item, program);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void SceneView::DrawItem(const Item& item, bool asIfInLamplight) {
    const Renderer& renderer = *item.renderer;
    const auto& lightmaps = Graphics::SceneEnvironment().lightmaps;
    const auto lamps = LampsAt(item.bounds);
    uint32_t features = item.features;
    if (features & kLit) {
        if (shadows && renderer.receiveShadows) features |= kShadows | kPerPixel;
        if (lamps[0] || asIfInLamplight) features |= kLamps | kPerPixel;
        if (static_cast<size_t>(renderer.lightmapIndex) < lightmaps.size() && lightmaps[renderer.lightmapIndex].color) {
            features |= kLightmap | kPerPixel;
            if (lightmaps[renderer.lightmapIndex].lights.size() == 2) features |= kLightShares;
        }
    }
    Program& program = Program::For(Pass::Surface, features);
    program.Use();
    program.SetProperties(renderer.properties, *item.material, Graphics::CurrentQuality().textureMipLimit);
    if (features & kLamps) SetLamps(program, lamps);
    if (features & kLightmap) {
        const Lightmap& lightmap = lightmaps[renderer.lightmapIndex];
        lightmap.color->Bind(kLightmapUnit);
        glUniform4fv(program.lightmapScaleOffset, 1, &renderer.lightmapScaleOffset.x);
        if (features & kLightShares) {
            const Vec3 lights[] = {lightmap.lights[0].Rgb(), lightmap.lights[1].Rgb()};
            glUniform3fv(program.lightmapLights, 2, &lights[0].x);
        }
    }
    const Blend blend = BlendOf(features);
    SetBlend(!intoLayer ? blend : blend == Blend::Additive ? Blend::AdditiveIntoLayer : Blend::AlphaIntoLayer);
    Submit(item, program);
}

void SceneView::DrawSoft(const Item& item, bool preloading) {
    LayerPart part;
    switch (WayOf(item, preloading, part)) {
        case SoftWay::Hidden: return;
        case SoftWay::AsTheRest: return DrawItem(item);
        case SoftWay::Layered: DrawIntoLayer(item, part), LayOver(part, preloading);
    }
}

SceneView::SoftWay SceneView::WayOf(const Item& item, bool preloading, LayerPart& part) const {
    // The layer's depth is copied from the target's, which must be of the same kind, with one sample a pixel.
    GLint samples = 0, depthBits = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, target ? GL_DEPTH_ATTACHMENT : GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    if (samples > 0 || depthBits != 24) return SoftWay::AsTheRest;

    const glm::ivec2 size = (glm::ivec2(area.z, area.w) + 1) / 2;
    // The texels of the layer that the particles cover: a rectangle, and how many they cover in all, counting each
    // time over.
    Bounds covered = preloading ? Bounds{{}, {2, 2, 0}} : Bounds{};
    float texels = preloading ? kInfinity : 0;
    const MeshData& mesh = item.mesh->Data();
    const uint32_t end = preloading ? 0 : item.slot.firstIndex + item.slot.indexCount;
    for (uint32_t first = item.slot.firstIndex; first + 3 <= end; first += 3) {
        std::array<Vec2, 3> at;
        for (size_t vertex = 0; vertex < at.size(); ++vertex) {
            const Vec4 clip = view.viewProjection * Vec4(mesh.positions[mesh.indices[first + vertex]], 1);
            // Smoke that reaches behind the eye is mostly out of the view, as the camera drives through what is
            // left of it, yet its part of the layer would be the whole view.
            if (clip.w <= 0) return SoftWay::AsTheRest;
            at[vertex] = glm::clamp(Vec2(clip) / clip.w * 0.5f + 0.5f, 0.f, 1.f) * Vec2(size);
            covered.Add(Vec3(at[vertex], 0));
        }
        const Vec2 along = at[1] - at[0], across = at[2] - at[0];
        texels += std::abs(along.x * across.y - along.y * across.x) / 2;
    }
    if (covered.Empty()) return SoftWay::Hidden;
    part.low = glm::floor(Vec2(covered.min)), part.high = glm::ceil(Vec2(covered.max));
    const glm::ivec2 extent = part.high - part.low;
    // Laying the layer over costs about what drawing its part of the target twice over does; and copying the depth and
    // reading the layer each wait until the rasteriser has drawn what it was given, which in a frame that keeps this
    // thread busy, as a room of ten does, cost more than a little smoke saves.
    constexpr float kLeastOverdraw = 2;
    if (extent.x <= 0 || extent.y <= 0) return SoftWay::Hidden;
    if (texels < kLeastOverdraw * static_cast<float>(extent.x * extent.y) ||
        texels < static_cast<float>(size.x * size.y))
        return SoftWay::AsTheRest;
    return SoftWay::Layered;
}

glm::ivec2 SceneView::InTarget(glm::ivec2 texel) const {
    const glm::ivec2 extent(area.z, area.w), size = (extent + 1) / 2;
    const Vec2 toLayer = Vec2(size) / Vec2(extent);
    return glm::min(glm::ivec2(glm::round(Vec2(texel) / toLayer)), extent);
}

void SceneView::DrawIntoLayer(const Item& item, const LayerPart& part) {
    const glm::ivec2 corner(area.x, area.y), extent(area.z, area.w), size = (extent + 1) / 2;
    if (!layer || layer->Width() != size.x || layer->Height() != size.y) {
        layer = RenderTexture::Create(size.x, size.y);
        glEnable(GL_DEPTH_TEST);  // As the view had it: making a target leaves the drawing in it plain.
    }
    layerUsed = true;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layer->Framebuffer());
    const glm::ivec2 from = corner + InTarget(part.low), to = corner + InTarget(part.high);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, part.low.x, part.low.y, part.high.x, part.high.y, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    // Cleared whole, which the rasteriser does tile by tile as it draws, where a part would be cleared by drawing; and
    // filtering reads the clear texels around the part.
    glBindFramebuffer(GL_FRAMEBUFFER, layer->Framebuffer());
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(part.low.x, part.low.y, part.high.x - part.low.x, part.high.y - part.low.y);
    intoLayer = true;
    DrawItem(item);
    intoLayer = false;

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(corner.x, corner.y, extent.x, extent.y);
    glDisable(GL_SCISSOR_TEST);
}

void SceneView::LayOver(const LayerPart& part, bool preloading) {
    const glm::ivec2 extent(area.z, area.w);
    glDisable(GL_DEPTH_TEST);
    std::array<Vertex2D, 6> quad;
    for (size_t i = 0; const Vec2& share : {Vec2{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
        const Vec2 pixel = glm::mix(Vec2(InTarget(part.low)), Vec2(InTarget(part.high)), share);
        quad[i++] = {pixel, pixel / Vec2(extent), Color32(kWhite)};
    }
    gl::DrawFlat(quad, *layer, Vec2(extent), Blend::Layer);
    glEnable(GL_DEPTH_TEST);
    if (!preloading) return;
    glEnable(GL_SCISSOR_TEST);  // As the preloading left it.
    glScissor(area.x, area.y, area.z, area.w);
}

void SceneView::LetGoOfUnusedLayer() {
    if (!std::exchange(layerUsed, false)) layer.reset();
}

void SceneView::Submit(const Item& item, const Program& program, const Bounds* within) {
    const Mat4& toWorld = item.renderer->MeshToWorld();
    if (item.features & kSkinned) {
        const std::span<const Mat4> bones = item.renderer->BoneMatrices();
        glUniformMatrix4fv(program.bones, static_cast<GLsizei>(bones.size()), GL_FALSE, &bones[0][0].x);
    }
    // Its corners are ordered for the renderer, as any skinned mesh is, whatever the pose of its bone.
    SetMatrix(program.toWorld, item.bone >= 0 ? item.renderer->BoneMatrices()[item.bone] : toWorld);
    item.material->GetFloat("_TwoSided") > 0 ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    glFrontFace(glm::determinant(Mat3(toWorld)) < 0 ? GL_CCW : GL_CW);
    DrawTriangles(item, within);
}

void SceneView::DrawTriangles(const Item& item, const Bounds* within) {
    if (!item.inPieces) return DrawSlot(*item.mesh, item.slot);
    const std::span<const Mesh::Piece> pieces = item.mesh->Pieces(item.slotNumber);
    const Bounds inMesh = within ? within->Transformed(glm::inverse(item.renderer->MeshToWorld())) : Bounds{};
    // Pieces that follow each other in the slot go in one call.
    SubMesh run;
    for (const uint32_t seen : std::span(seenPieces).subspan(item.firstSeen, item.seenCount)) {
        const Mesh::Piece& piece = pieces[seen];
        if (within && !piece.bounds.Intersects(inMesh)) continue;
        if (run.indexCount > 0 && run.firstIndex + run.indexCount == piece.triangles.firstIndex) {
            run.indexCount += piece.triangles.indexCount;
            continue;
        }
        if (run.indexCount > 0) DrawSlot(*item.mesh, run);
        run = piece.triangles;
    }
    if (run.indexCount > 0) DrawSlot(*item.mesh, run);
}

std::array<const Light*, 2> SceneView::LampsAt(const Bounds& bounds) const {
    std::array<const Light*, 2> best{};
    const auto away = [&](const Light* light) {
        return light ? Distance(light->Position(), Vec3(view.eye)) : kInfinity;
    };
    for (const Light* light : ActiveList<Light>::All()) {
        // From afar a pool of light is too small to be worth lighting a whole chunk pixel by pixel.
        if (light->kind == Light::Kind::Directional || light->intensity <= 0 ||
            away(light) > kLampRangesSeen * light->range ||
            Distance(light->Position(), bounds.ClosestPoint(light->Position())) >= light->range)
            continue;
        if (away(light) < away(best[1])) best[1] = light;
        if (away(best[1]) < away(best[0])) std::swap(best[0], best[1]);
    }
    if (best[1] && best[1]->cookie && !best[0]->cookie) std::swap(best[0], best[1]);  // Only the first can have one.
    return best;
}

void SceneView::SetLamps(const Program& program, const std::array<const Light*, 2>& lamps) {
    constexpr float kNoCone = -2;
    std::array<Vec4, 6> values{Vec4{}, {}, {}, {0, 0, 0, 1}};
    for (size_t i = 0; i < lamps.size() && lamps[i]; ++i) {
        const Light& lamp = *lamps[i];
        values[3 * i] = Vec4(lamp.Position(), lamp.range);
        values[3 * i + 1] = Vec4(lamp.Object().Forward(),
                                 lamp.kind == Light::Kind::Spot ? std::cos(lamp.spotAngle * kDegToRad / 2) : kNoCone);
        values[3 * i + 2] = lamp.color.Rgba() * lamp.intensity;
    }
    glUniform4fv(program.lamps, values.size(), &values[0].x);
    (lamps[0] && lamps[0]->cookie ? lamps[0]->cookie : Texture::White())->Bind(kCookieUnit);
    if (!lamps[0]) return;
    const Light& first = *lamps[0];
    SetMatrix(program.toCookie, kClipToTexture * glm::perspective(first.spotAngle * kDegToRad, 1.f, 0.1f, first.range) *
                                    ViewFrom(first.Position(), first.Rotation()));
}

void SceneView::DrawSky(const Camera& camera) {
    constexpr float kDriftPerSecond = 0.0012f;
    if (!sky.GetTexture("_MainTex")) sky.SetTexture("_MainTex", MakeClouds());
    sky.SetVector("_Clouds", {Repeat(Time::Now() * kDriftPerSecond, 1), Graphics::SceneEnvironment().cloudiness, 0, 0});
    Program& program = Program::For(Pass::Sky);
    program.Use();
    program.SetProperties(sky, sky, 0);
    // From a place on the screen, as (x, y, 1), to the direction that it looks in.
    const Mat4 projection = camera.Projection();
    const Mat3 toScreen(Vec3(projection[0].x, 0, 0), Vec3(0, projection[1].y, 0), Vec3(Vec2(projection[2]), 1));
    SetMatrix(program.toWorld, glm::mat3_cast(camera.Rotation()) * glm::inverse(toScreen));
    SetBlend(Blend::Opaque);
    DrawScreenTriangle();
}

// What it falls on is drawn once more, with the projector's material.
void SceneView::DrawProjector(const Projector& projector) {
    if (!projector.material) return;
    const Vec3 extent{2 * projector.orthographicSize * projector.aspectRatio, 2 * projector.orthographicSize,
                      projector.farClip - projector.nearClip};
    const Mat4 unitBoxToWorld = Compose(projector.Position(), projector.Rotation()) *
                                Compose({-extent.x / 2, -extent.y / 2, projector.nearClip}, {}, extent);
    const Bounds reach = Bounds{{}, Vec3{1}}.Transformed(unitBoxToWorld);
    const uint32_t features = (FeaturesOf(*projector.material, {}) & kAdditive) | kBlended | kProjected;
    const Bounds covered = Covered(view.viewProjection * unitBoxToWorld, area);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    for (const Item& item : solid) {
        if (!(projector.layers & MaskOf(item.renderer->Object().GetLayer())) || item.features & (kSkinned | kCutout) ||
            item.bone >= 0 || !item.bounds.Intersects(reach))
            continue;
        // Outside the box the drawing leaves the picture as it was, and a flat receiver such as the ground meets
        // only a thin slice of it: so only the part of the screen where the box and the receiver overlap is drawn.
        const Bounds both{glm::max(reach.min, item.bounds.min), glm::min(reach.max, item.bounds.max)};
        Bounds cut = Covered(view.viewProjection * Compose(both.min, {}, both.Size()), area);
        cut = {glm::max(cut.min, covered.min), glm::min(cut.max, covered.max)};
        if (cut.Empty() || cut.min.y > cut.max.y) continue;
        CutTo(cut);
        Program& program = Program::For(Pass::Surface, features);
        program.Use();
        program.SetProperties(*projector.material, {}, 0);
        SetMatrix(program.toProjector, glm::inverse(unitBoxToWorld));
        SetBlend(BlendOf(features));
        Submit(item, program, &reach);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void SceneView::DrawFlares(const Camera& camera) {
    constexpr float kDimmest = 0.002f, kSizePerBrightness = 0.16f, kTowardsEyeMetres = 0.3f;
    MeshData& data = Refill(flares);
    for (const Flare* flare : ActiveList<Flare>::All()) {
        if (flare->brightness < kDimmest || !(camera.cullingMask & MaskOf(flare->Object().GetLayer()))) continue;
        const Vec3 at = MoveTowards(flare->Position(), camera.Position(), kTowardsEyeMetres);
        const float half = std::min(flare->brightness, 1.f) * kSizePerBrightness * Distance(at, camera.Position());
        const Vec3 right = camera.Object().Right() * half, up = camera.Object().Up() * half;
        AddQuad(data, {at - right - up, at - right + up, at + right + up, at + right - up}, flare->color);
    }
    if (data.indices.empty()) return;
    if (!flareMaterial) flareMaterial = MakeFlareMaterial();
    Program& program = Program::For(Pass::Surface, FeaturesOf(*flareMaterial, {}));
    program.Use();
    program.SetProperties(*flareMaterial, {}, 0);
    SetMatrix(program.toWorld, {});
    SetBlend(Blend::Additive);
    glDisable(GL_CULL_FACE);
    DrawSlot(flares, data.Slot(0));
}

void SceneView::DrawLoose() {
    glDisable(GL_CULL_FACE);
    for (const LooseMesh& loose : LooseMeshes()) {
        const uint32_t features = FeaturesOf(*loose.material, loose.properties);
        Program& program = Program::For(Pass::Surface, features);
        program.Use();
        program.SetProperties(loose.properties, *loose.material, 0);
        SetMatrix(program.toWorld, loose.toWorld);
        SetBlend(BlendOf(features));
        DrawSlot(*loose.mesh, loose.mesh->Data().Slot(0));
    }
    const Mesh& lines = GizmoLines();
    if (lines.Data().indices.empty()) return;
    Program& program = Program::For(Pass::Surface, kBlended);
    program.Use();
    program.SetProperties({}, {}, 0);
    SetMatrix(program.toWorld, {});
    SetBlend(Blend::Alpha);
    glDisable(GL_DEPTH_TEST);
    lines.Bind();
    glDrawElements(GL_LINES, static_cast<GLsizei>(lines.Data().indices.size()), IndexType(lines), nullptr);
}

}  // namespace ct::gl
