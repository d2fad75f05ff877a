#pragma once
// [SECTION] SdlRenderer
// Carries out DrawLists with SDL2: into a window, or into an offscreen software surface (headless
// runs, screenshots, golden-image tests; needs no display). Sprites come from the manifest's PNG files
// (loaded once, kept until the renderer goes); a sprite that is not listed or does not load is drawn
// as a grey box with its name, and said once in the log. Texts go through SdlFonts (call
// SdlFonts::Init first; without fonts, texts are skipped).
//
// Main thread only; SDL's video subsystem must be up for a window renderer, not for an offscreen one.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderer {
public:
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Null (with the reason in `error`) when SDL cannot make the renderer.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, std::string* error = nullptr);
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, std::string* error = nullptr);

    int Width() const;   // pixels of the target
    int Height() const;
    bool IsOffscreen() const { return surface_ != nullptr; }
    // Offscreen: a new surface of this size (the picture is lost). Window renderers follow the window.
    bool Resize(int width, int height);

    void Clear(glm::vec4 color);
    void Draw(const DrawList& list);
    void Present();  // window only; offscreen frames are read directly

    // The current picture, rows top to bottom, 4 bytes per pixel (R, G, B, A).
    bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height);
    // Writes the current picture as PNG. False with the reason when it cannot.
    bool SavePng(const std::string& path, std::string* error = nullptr);

private:
    SdlRenderer() = default;

    SDL_Texture* SpriteTexture(const std::string& name);  // null: draw the missing-sprite box
    SDL_Texture* TextTexture(const DrawTextRun& run, int& w, int& h);
    void DrawTriangles(const DrawCommand& command);
    void DrawMissing(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    void DrawLabel(const std::string& text, float centerX, float centerY, float pixelSize, glm::vec4 color);
    void SetClip(const DrawClip& clip);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Window* window_ = nullptr;
    std::map<std::string, SDL_Texture*> sprites_;  // null entries: known to be missing
    struct CachedText {
        SDL_Texture* texture;
        int w, h;
    };
    std::map<std::string, CachedText> texts_;
};

}  // namespace engine
