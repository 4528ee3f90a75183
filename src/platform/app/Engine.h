#pragma once

#include "platform/core/ImageData.h"
#include "platform/core/Ref.h"

namespace ct {

/// The main loop. One exists at a time; the game, the pilot, the editor and tests each drive it their own way.
class Engine : public Referent {
public:
    /// Finds the assets beside the program and opens the save; throws with the reason when it cannot.
    explicit Engine(const Path& dataFolder);
    /// Tells every component that the game quits, then destroys them all.
    ~Engine() override;

    /// One frame. Without `draw` only what the game itself renders to a texture is drawn.
    void RunFrame(bool draw);
    /// Sleeps until the next frame is due on the real clock.
    void WaitForNextFrame();
    /// Draws the cameras and the UI as they stand; nothing between the frame that loaded a scene and the next.
    void Draw();
    /// Draws, and reads the screen back into the storage of `reused` where it fits.
    ImageData Screenshot(ImageData reused = {});

private:
    void DispatchInput();
    void Pick();
    void RunPhysics();

    double nextFrameTime = 0;  ///< Real time, seconds.
    Vec2 tapStart;             ///< Pixels.
    int framesDrawnOfScene = 0;
    /// A scene was loaded at the end of the last frame, and nothing of it has started yet.
    bool sceneUnstarted = false;
    /// The heap is to be trimmed once the preloading of a filled scene is done.
    bool trimPending = false;
};

}  // namespace ct
