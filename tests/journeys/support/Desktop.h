#pragma once

#include "journeys/support/Process.h"
#include "platform/core/Math.h"
#include "support/TempFolder.h"

namespace ct {

/// An X server of the test's own, with a real pointer and keyboard. Windows that this process and its children open
/// from now on appear on it; one as large as the screen fills it.
class Desktop {
public:
    explicit Desktop(glm::ivec2 size);

    /// In pixels from the bottom left.
    void MoveTo(Vec2 pixel);
    /// A command of xdotool, such as {"mousedown", "1"} or {"type", "text"}. It throws when that fails.
    void Do(const std::vector<std::string>& command);

private:
    glm::ivec2 size;
    TempFolder folder;
    Process server;
};

}  // namespace ct
