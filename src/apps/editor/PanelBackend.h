#pragma once

#include "platform/render/Graphics.h"

namespace ct {

/// Runs Dear ImGui on the engine's window: it feeds it the window's events, keeps from the game those that a panel
/// takes, and draws it as flat triangles.
class PanelBackend {
public:
    PanelBackend();
    ~PanelBackend();

    void BeginFrame();
    void EndFrame();

private:
    bool Take(const void* raw);

    std::shared_ptr<Texture> font;
    std::vector<Vertex2D> vertices;
    bool buttonDown = false;
    bool buttonWentDown = false;  ///< Since the last frame, so that a quick click is not lost.
};

}  // namespace ct
