#include "platform/app/Engine.h"

#include <thread>

#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "platform/app/Window.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/net/Rooms.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ct {
namespace {

/// In the build tree, and as installed.
constexpr std::string_view kAssetFolders[] = {"../assets", "../share/crosstown"};

void IndexAssets() {
    for (const std::string_view folder : kAssetFolders) {
        if (Resources::Index((ProgramFolder() / folder).lexically_normal())) return;
    }
    throw std::runtime_error(Format("The game's assets are missing: looked in {}",
                                    (ProgramFolder() / kAssetFolders[0]).lexically_normal().string()));
}

/// Reading a map's files leaves tens of megabytes free in the heap, which the C library would otherwise keep.
void ReleaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Large pictures, as a map's lightmap or the screen read back, 3.5 MB at 1280x720, go straight back to the system when
/// freed: a freed one left in the heap stays resident until the next trim. Without a fixed bound the C library raises
/// it after the first large free, and keeps what the threads that decoded pictures have freed. Smaller ones, which the
/// sticker editor makes and drops by the dozen, reuse the heap.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int kLargeBytes = 3 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBytes);
#endif
}

}  // namespace

Engine::Engine(const Path& dataFolder) {
    ReturnLargeBlocks();
    IndexAssets();
    Application::DataFolder() = dataFolder;
    Services::Start(dataFolder);
    Preferences::Open(dataFolder);
    Scenes::OnUnloaded.Subscribe(this, [this] {
        VirtualInput::Reset();
        Graphics::SceneEnvironment() = {};
        framesDrawnOfScene = 0;
        // What the old scene held goes back before the new one is built: the new one's largest files were read on
        // other threads, into heaps of their own, where they could not reuse it.
        ReleaseFreedMemory();
    });
}

Engine::~Engine() {
    World::Broadcast([](Component& component) { component.OnQuit(); });
    World::Unload(true);

    Audio::Shutdown();
    Rooms::Shutdown();
    Services::Stop();
    Preferences::Close();
    Window::Close();
}

void Engine::RunFrame(bool draw) {
    Time::BeginFrame();
    Graphics::BeginFrame();
    Services::Deliver();
    Rooms::Deliver();

    DispatchInput();
    World::RunStarts();
    sceneUnstarted = false;
    RunPhysics();
    World::RunFrameSteps();
    Routine::ResumeDue();
    Animation::Update();

    World::RunLateSteps();
    Audio::Update();

    if (draw) {
        Draw();
        Window::Present();
    }
    World::EndFrame();
    // What the rasteriser still draws of the old scene holds its pictures and meshes, which go with it at once instead.
    sceneUnstarted = Scenes::IsLoadDue();
    if (sceneUnstarted) Graphics::LetGoOfWhatWasDrawn();
    Scenes::LoadPending();
    Preferences::Commit();
}

void Engine::DispatchInput() {
    Window::PumpEvents();
    InputFeed::BeginFrame();
    Ui::DispatchInput();
    VirtualInput::Advance();
    Pick();
}

void Engine::Pick() {
    constexpr float kTapSlopShare = 0.025f;  // Of the screen's height.
    const Ref<Camera> camera = Camera::Main();
    if (!camera || Input::Touches().size() != 1) return;
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
        tapStart = touch.position;
        Physics::PickBegan(camera->ScreenPointToRay(touch.position));
    }
    if (touch.phase == TouchPhase::Ended &&
        Distance(touch.position, tapStart) < kTapSlopShare * Application::ScreenSize().y)
        Physics::PickEnded(camera->ScreenPointToRay(touch.position));
}

void Engine::RunPhysics() {
    // A frame that owes no step shows its bodies only where the last one left them, and nothing looks at them before.
    bool first = true;
    while (Time::BeginPhysicsStep()) {
        if (std::exchange(first, false)) Physics::BeginSteps();
        World::RunPhysicsSteps();
        Physics::Step();
    }

    Physics::EndSteps();
}

void Engine::Draw() {
    // A window draws each frame before it loads the next scene, so a scene is first drawn once it has started.
    if (sceneUnstarted) return;
    // Once more when what a scene makes as it starts (the player, pools) is there, while the screen is still dark.
    constexpr int kSceneFilledFrame = 6;
    const bool filled = framesDrawnOfScene == kSceneFilledFrame;
    if (framesDrawnOfScene == 0 || filled) Graphics::Preload();
    framesDrawnOfScene = std::min(framesDrawnOfScene, kSceneFilledFrame) + 1;
    // The widgets are laid out into triangles before the scene is sent, or while it is shaded where it goes to the
    // screen through a picture, and are sent after it.
    Graphics::DrawCameras(Ui::Lay);
    Ui::Draw();
    // Pictures are let go of once they are uploaded, which the preloading may take a few frames more to finish.
    trimPending |= filled;
    if (trimPending && !Graphics::Preloading()) ReleaseFreedMemory(), trimPending = false;
}

ImageData Engine::Screenshot(ImageData reused) {
    Draw();
    return Graphics::ReadScreen(std::move(reused));
}

void Engine::WaitForNextFrame() {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    nextFrameTime = std::max(nextFrameTime + 1.0 / Application::TargetFrameRate(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameTime - now));
}

}  // namespace ct
