#pragma once
// [SECTION] SdlWindow
// The game's window: SDL video, one resizable window and its renderer. Open sets Screen to the
// window's size; resizes arrive through SdlInputSource. The window is not high-DPI, so window points,
// mouse positions and drawn pixels are the same units.
//
// DisplayAvailable says whether a window may be tried at all (DISPLAY or WAYLAND_DISPLAY set, or an
// SDL_VIDEODRIVER chosen by hand); Open still fails (null, with the reason) when SDL cannot start.

#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"

struct SDL_Window;

namespace engine {

class SdlWindow {
public:
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    static bool DisplayAvailable();
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string* error = nullptr);

    SdlRenderer& Renderer() { return *renderer_; }
    SDL_Window* Handle() const { return window_; }

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool ownsVideo_ = false;
};

}  // namespace engine
