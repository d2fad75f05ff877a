/*
 * Opens a centred, resizable SDL window in stages (video subsystem, window, renderer) and takes
 * them down in reverse. Open creates the object first, so an early return at a failed stage lets
 * the destructor undo just the stages that were reached.
 */
#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/render/Screen.h"

namespace engine {

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

SdlWindow::~SdlWindow() {
    // Released by hand because members are destroyed only after this body, when the window the
    // renderer was created for would be gone.
    renderer_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::DisplayAvailable() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"); }

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string* error) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error != nullptr) *error = SDL_GetError();
        return nullptr;
    }
    // Set only after a successful start, so the destructor's quit is paired with it.
    w->ownsVideo_ = true;
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE);
    if (w->window_ == nullptr) {
        if (error != nullptr) *error = SDL_GetError();
        return nullptr;
    }
    w->renderer_ = SdlRenderer::CreateForWindow(w->window_, error);
    if (!w->renderer_) return nullptr;
    Screen::SetSize(w->renderer_->Width(), w->renderer_->Height());
    return w;
}

}  // namespace engine
