/*
 * Feeds SDL events to Dear ImGui and draws its output through Graphics. Take records events in
 * ImGui's IO as they arrive; BeginFrame adds the size, the time and the button and starts a frame;
 * EndFrame renders it. The two must come in pairs, with the panels built between them. Take's
 * answer says whether a panel claims the event, going by what ImGui wanted as of its last
 * NewFrame.
 */
#include "apps/editor/PanelBackend.h"

#include <SDL.h>
#include <imgui.h>

#include "platform/app/Window.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr float kFontPixels = 16;
// KeysDown is indexed by SDL scancode, and this table tells ImGui where to look for each key that
// it names.
constexpr std::pair<ImGuiKey, SDL_Scancode> kKeys[] = {{ImGuiKey_Tab, SDL_SCANCODE_TAB},
                                                       {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
                                                       {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
                                                       {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
                                                       {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
                                                       {ImGuiKey_Home, SDL_SCANCODE_HOME},
                                                       {ImGuiKey_End, SDL_SCANCODE_END},
                                                       {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
                                                       {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
                                                       {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
                                                       {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
                                                       {ImGuiKey_A, SDL_SCANCODE_A},
                                                       {ImGuiKey_C, SDL_SCANCODE_C},
                                                       {ImGuiKey_V, SDL_SCANCODE_V},
                                                       {ImGuiKey_X, SDL_SCANCODE_X}};

}  // namespace

PanelBackend::PanelBackend() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    for (const auto& [key, code] : kKeys) io.KeyMap[key] = code;
    ImGui::GetStyle().FrameRounding = 3;
    io.Fonts->AddFontFromFileTTF(Resources::File("Fonts/Regular.font").value().c_str(), kFontPixels);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    ImageData image(width, height);
    // The atlas holds only coverage. White with that coverage as alpha leaves the colour of the
    // text to the vertices.
    for (Color32& pixel : image.pixels) pixel = {255, 255, 255, *pixels++};
    font = Texture::Create(std::move(image), {.repeat = false, .mipmaps = false});
    Window::SetEventFilter([this](const void* event) { return Take(event); });
}

PanelBackend::~PanelBackend() {
    // Comes first, because the filter holds this object and Take needs the ImGui context.
    Window::SetEventFilter({});
    ImGui::DestroyContext();
}

bool PanelBackend::Take(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            glm::ivec2 points;
            SDL_GetWindowSize(static_cast<SDL_Window*>(Window::NativeHandle()), &points.x, &points.y);
            // SDL reports points, while the panels are laid out in pixels. In a window 1440 points
            // and 2880 pixels wide, x = 100 becomes 200.
            const Vec2 pixel = Vec2(event.motion.x, event.motion.y) * Vec2(Window::Size()) / Vec2(points);
            io.MousePos = {pixel.x, pixel.y};
            return false;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                buttonWentDown |= buttonDown = event.button.state == SDL_PRESSED;
            // A release is never claimed, so that the game does not miss the end of a press it has
            // seen.
            return event.button.state == SDL_PRESSED && io.WantCaptureMouse;
        case SDL_MOUSEWHEEL: io.MouseWheel += event.wheel.preciseY; return io.WantCaptureMouse;
        case SDL_TEXTINPUT: io.AddInputCharactersUTF8(event.text.text); return io.WantTextInput;
        case SDL_KEYDOWN: io.KeysDown[event.key.keysym.scancode] = true; return io.WantTextInput;
        default: return false;
    }
}

void PanelBackend::BeginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Window::Size().x), static_cast<float>(Window::Size().y)};
    io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
    // The exchange stands on the left so that it runs every frame. A press and release between two
    // frames thus shows as down for one frame, then as up.
    io.MouseDown[0] = std::exchange(buttonWentDown, false) || buttonDown;
    io.KeyCtrl = SDL_GetModState() & KMOD_CTRL;
    io.KeyShift = SDL_GetModState() & KMOD_SHIFT;
    ImGui::NewFrame();
}

void PanelBackend::EndFrame() {
    ImGui::Render();
    // Keys go up only now, so that each press has been seen for a frame.
    std::copy_n(SDL_GetKeyboardState(nullptr), SDL_NUM_SCANCODES, ImGui::GetIO().KeysDown);
    const ImDrawData& data = *ImGui::GetDrawData();
    const float height = data.DisplaySize.y;
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            vertices.clear();
            // VtxOffset is not added: the constructor does not set the backend flag for it, so
            // ImGui leaves it at zero.
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& it = list->VtxBuffer[index];
                vertices.push_back({{it.pos.x, height - it.pos.y}, {it.uv.x, it.uv.y}, std::bit_cast<Color32>(it.col)});
            }
            // ImGui gives left, top, right and bottom with y downwards; the rectangle takes its
            // lower left corner and its size. At height 810, a clip from y 100 to 300 becomes y
            // 510 and height 200.
            const ImVec4 clip = command.ClipRect;
            Graphics::DrawTriangles(vertices, font, {clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y});
        }
    }
}

}  // namespace ct
