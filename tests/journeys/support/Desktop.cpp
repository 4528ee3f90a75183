/*
 * Starts an Xvfb server, points this process's environment at it and works its pointer and keys
 * through xdotool, one finished command at a time.
 */
#include "journeys/support/Desktop.h"

#include "platform/core/Format.h"

namespace ct {

Desktop::Desktop(glm::ivec2 size)
    : size(size),
      server("/usr/bin/Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", Format("{}x{}x24", size.x, size.y)},
             folder / "log") {
    // Xvfb picks a free display and writes its number when ready, so this read also waits for the
    // start.
    const std::optional<std::string> number = server.ReadLine();
    if (!number) throw std::runtime_error("Xvfb did not start: " + ReadFile(folder / "log").value_or(""));
    setenv("DISPLAY", Format(":{}", std::stoi(*number)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

void Desktop::MoveTo(Vec2 pixel) {
    // xdotool counts from the top: at height 720, y 100 becomes 620.
    Do({"mousemove", Format("{}", RoundToInt(pixel.x)), Format("{}", size.y - RoundToInt(pixel.y))});
}

void Desktop::Do(const std::vector<std::string>& command) {
    if (Process("/usr/bin/xdotool", command, folder / "log").Wait() != 0)
        throw std::runtime_error("xdotool failed: " + ReadFile(folder / "log").value_or(""));
}

}  // namespace ct
