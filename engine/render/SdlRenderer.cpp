/*
 * Replays a draw list through an SDL renderer that targets either a window or a surface it owns.
 * Positions in the list have y growing upwards from the bottom edge, while SDL counts down from
 * the top, so each drawing step flips y with the current height. Draw sets the clip of a command
 * and hands it on to the triangle or text path; both fetch textures from caches that live as long
 * as the renderer they were made with. Resize therefore empties the caches when it replaces the
 * offscreen renderer. ReadPixels and SavePng copy the result out.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SpriteManifest.h"

namespace engine {

namespace {

// Number of text textures kept before TextTexture throws them all away and starts again.
constexpr std::size_t TEXT_CACHE_LIMIT = 512;

// Maps 0..1 to 0..255 with rounding, so 0.5 gives 128. Values outside the range are clamped first,
// since the cast to Uint8 would otherwise wrap them.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

std::string SError() { return SDL_GetError(); }

// "ui/icons/sword" gives "sword"; a name without a slash comes back whole.
std::string LastSegment(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

// Order matters: textures go before the renderer they belong to, and the renderer before the
// surface it draws into. The window is not destroyed here; it stays with the caller. Text entries
// need no null check because TextTexture stores only real textures.
SdlRenderer::~SdlRenderer() {
    for (auto& [name, texture] : sprites_) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.texture);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, std::string* error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->window_ = window;
    r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Second try with SDL's software renderer, this time without asking for vsync.
    if (r->renderer_ == nullptr) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (r->renderer_ == nullptr) {
        if (error != nullptr) *error = SError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, std::string* error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    if (!r->Resize(width, height)) {
        if (error != nullptr) *error = SError();
        return nullptr;
    }
    return r;
}

bool SdlRenderer::Resize(int width, int height) {
    // A window renderer takes its size from the window, so there is nothing to do and that counts
    // as success.
    if (window_ != nullptr) return true;
    if (width < 1 || height < 1) {
        // Put into SDL's error slot so that CreateOffscreen can report it the same way as a real
        // SDL failure.
        SDL_SetError("size %dx%d is too small", width, height);
        return false;
    }
    // The new surface and renderer are both made before anything old is released, so a failure
    // leaves the current picture and caches usable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        return false;
    }
    // Textures belong to the old renderer.
    for (auto& [name, texture] : sprites_) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    // This also forgets the sprites noted as missing, so they are looked up again after a resize.
    sprites_.clear();
    for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.texture);
    texts_.clear();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

int SdlRenderer::Width() const {
    if (surface_ != nullptr) return surface_->w;
    int w = 0, h = 0;
    // If SDL cannot tell the size, the result stays 0.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    if (surface_ != nullptr) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::Clear(glm::vec4 color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(renderer_);
}

// The clip rectangle holds x, y, width, height in x, y, z, w, with y at its lower edge. Edges are
// rounded outwards so partly covered pixels stay visible. Example with a height of 600 and the
// rectangle 10.4, 20.5, 100, 50.2: x runs from 10 to 111, so the width is 101; y runs from 529 to
// 580, so the height is 51.
void SdlRenderer::SetClip(const DrawClip& clip) {
    if (!clip.enabled) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int h = Height();
    SDL_Rect rect;
    rect.x = static_cast<int>(std::floor(clip.rect.x));
    rect.w = std::max(0, static_cast<int>(std::ceil(clip.rect.x + clip.rect.z)) - rect.x);
    const int top = static_cast<int>(std::floor(float(h) - (clip.rect.y + clip.rect.w)));
    rect.h = std::max(0, static_cast<int>(std::ceil(float(h) - clip.rect.y)) - top);
    rect.y = top;
    if (rect.w == 0 || rect.h == 0) {
        // An empty clip must hide everything, so it becomes one pixel wholly outside the target
        // instead of a zero-sized rectangle.
        rect = {-10, -10, 1, 1};  // nothing visible
    }
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::Draw(const DrawList& list) {
    for (const DrawCommand& command : list.Commands()) {
        // Set for each command, also when its clip is off, so no clip leaks from one command into
        // the next.
        SetClip(command.clip);
        switch (command.kind) {
            case DrawCommandKind::Clear: {
                // A filled rectangle is used because SDL_RenderClear ignores the clip. Blending is
                // off so the colour and alpha replace what is there, then on again because the
                // fill in DrawMissing relies on it.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, Channel(command.color.r), Channel(command.color.g),
                                       Channel(command.color.b), Channel(command.color.a));
                SDL_RenderFillRect(renderer_, nullptr);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                break;
            }
            case DrawCommandKind::Triangles: DrawTriangles(command); break;
            case DrawCommandKind::Text: DrawText(command); break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Loads a sprite on first use and remembers the outcome, a null included, so a missing file costs
// one lookup and one warning until the cache is emptied. The cache owns the texture.
SDL_Texture* SdlRenderer::SpriteTexture(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (std::optional<SpriteInfo> info = SpriteManifest::Find(name)) {
        SDL_Surface* image = IMG_Load(info->file.string().c_str());
        if (image == nullptr) {
            LOG_WARN("sprite ", name, ": cannot load ", info->file.string(), ": ", IMG_GetError());
        } else {
            texture = SDL_CreateTextureFromSurface(renderer_, image);
            SDL_FreeSurface(image);
            if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    if (texture == nullptr) SpriteManifest::WarnMissing(name);
    sprites_[name] = texture;
    return texture;
}

void SdlRenderer::DrawTriangles(const DrawCommand& command) {
    // Fewer than three vertices make no triangle; this also means DrawMissing always has vertices
    // to take its bounds from.
    if (command.vertices.size() < 3) return;
    SDL_Texture* texture = nullptr;
    if (!command.sprite.empty()) {
        texture = SpriteTexture(command.sprite);
        if (texture == nullptr) {
            DrawMissing(command);
            return;
        }
    }
    const float h = float(Height());
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(command.vertices.size());
    for (const DrawVertex& v : command.vertices) {
        SDL_Vertex s;
        s.position = {v.position.x, h - v.position.y};
        s.color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        // The texture's v is flipped like y: 0 is the bottom of the image in the list and the top
        // in SDL.
        s.tex_coord = {v.uv.x, 1.f - v.uv.y};
        vertices.push_back(s);
    }
    // Each three vertices in a row form a triangle, so leftovers are cut off: 8 vertices draw 6. A
    // null texture here means plain vertex colours.
    const int count = static_cast<int>(vertices.size() / 3 * 3);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), count, nullptr, 0);
}

void SdlRenderer::DrawMissing(const DrawCommand& command) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    glm::vec4 color(1.f);
    for (const DrawVertex& v : command.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        color = v.color;
    }
    const float h = float(Height());
    SDL_FRect box{lo.x, h - hi.y, hi.x - lo.x, hi.y - lo.y};
    const Uint8 a = Channel(color.a);
    SDL_SetRenderDrawColor(renderer_, Channel(0.55f * color.r), Channel(0.55f * color.g), Channel(0.6f * color.b), a);
    SDL_RenderFillRectF(renderer_, &box);
    SDL_SetRenderDrawColor(renderer_, 30, 30, 30, a);
    SDL_RenderDrawRectF(renderer_, &box);
    // A third of the box height, within limits: a box 30 high gets size 10, one 90 high gets 18.
    const float size = std::clamp((hi.y - lo.y) / 3.f, 6.f, 18.f);
    DrawLabel(LastSegment(command.sprite), (lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, size, {1.f, 1.f, 1.f, color.a});
}

namespace {

// One line in white: its pieces side by side on their common baseline (see SdlFonts::Pieces).
SDL_Surface* RenderLine(const std::string& text, int size, bool bold, bool italic) {
    const std::vector<SdlFonts::Piece> pieces = SdlFonts::Pieces(text, size, bold, italic);
    if (pieces.empty()) return nullptr;
    // White keeps the colour out of the picture: it is applied as a tint when the texture is
    // drawn, so one cached texture serves every colour.
    const SDL_Color white{255, 255, 255, 255};
    if (pieces.size() == 1) return TTF_RenderUTF8_Blended(pieces[0].font, pieces[0].text.c_str(), white);
    std::vector<SDL_Surface*> drawn;
    int width = 0, ascent = 0, descent = 0;
    for (const SdlFonts::Piece& piece : pieces) {
        SDL_Surface* one = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), white);
        // Failed pieces are stored as null too, so that `drawn` and `pieces` keep matching
        // indexes.
        drawn.push_back(one);
        if (one == nullptr) continue;
        width += one->w;
        ascent = std::max(ascent, TTF_FontAscent(piece.font));
        descent = std::max(descent, one->h - TTF_FontAscent(piece.font));
    }
    // The line is as tall as the largest ascent plus the largest descent. With ascents 14 and 18
    // and heights 20 and 24, that is 18 + 6 = 24; the first piece then starts at y 4 and the
    // second at 0, which puts both on one baseline.
    SDL_Surface* line = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888)
                                  : nullptr;
    int x = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SDL_Surface* one = drawn[i];
        if (one == nullptr) continue;
        if (line != nullptr) {
            // Copies the pixels with their alpha as they are. Blending onto the empty surface
            // would darken the soft edges of the letters.
            SDL_SetSurfaceBlendMode(one, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, ascent - TTF_FontAscent(pieces[i].font), one->w, one->h};
            SDL_BlitSurface(one, nullptr, line, &at);
        }
        x += one->w;
        SDL_FreeSurface(one);
    }
    return line;
}

}  // namespace

// Returns a texture owned by the cache and sets w and h to its size. A later call may empty the
// cache, so the pointer must be used before asking for another text. Failures give null and are
// not cached.
SDL_Texture* SdlRenderer::TextTexture(const DrawTextRun& run, int& w, int& h) {
    const int size = std::max(1, static_cast<int>(std::lround(run.pixelSize)));
    // Size 13, bold, "Hi" gives the key "13b-Hi". The colour is not part of it.
    const std::string key = std::to_string(size) + (run.bold ? "b" : "-") + (run.italic ? "i" : "-") + run.text;
    if (auto it = texts_.find(key); it != texts_.end()) {
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    SDL_Surface* surface = RenderLine(run.text, size, run.bold, run.italic);
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Emptied before the new entry goes in, so the texture just made survives and the cache never
    // exceeds the limit.
    if (texts_.size() >= TEXT_CACHE_LIMIT) {
        for (auto& [k, cached] : texts_) SDL_DestroyTexture(cached.texture);
        texts_.clear();
    }
    texts_[key] = {texture, w, h};
    return texture;
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    const float height = float(Height());
    for (const DrawTextRun& run : command.runs) {
        if (run.text.empty() || run.pixelSize < 1.f) continue;
        int w = 0, h = 0;
        SDL_Texture* texture = TextTexture(run, w, h);
        if (texture == nullptr) continue;
        // Set before each draw because the texture may be shared with runs of other colours.
        SDL_SetTextureColorMod(texture, Channel(run.color.r), Channel(run.color.g), Channel(run.color.b));
        SDL_SetTextureAlphaMod(texture, Channel(run.color.a));
        // The font's own line box may be taller than the layout's; centre it on the layout line.
        const float lineHeight = run.pixelSize * 1.2f;
        // The texture was made at a whole size, so it is stretched back: 13.4 is rendered at 13
        // and drawn 13.4 / 13 times as large, matching the scaling in the measurer.
        const float scale = run.pixelSize / std::max(1.f, std::round(run.pixelSize));
        // For size 20 the layout line is 24 high; a texture 28 high is moved up by 2 so that it
        // overhangs equally above and below.
        SDL_FRect dest{run.topLeft.x, height - run.topLeft.y + (lineHeight - float(h) * scale) * 0.5f, float(w) * scale,
                       float(h) * scale};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
    }
}

// Centres the text on a point given with y upwards. Unlike DrawText it does not stretch the
// texture, so a fractional size shows at its rounded size.
void SdlRenderer::DrawLabel(const std::string& text, float centerX, float centerY, float pixelSize, glm::vec4 color) {
    DrawTextRun run;
    run.text = text;
    run.pixelSize = pixelSize;
    run.color = color;
    int w = 0, h = 0;
    SDL_Texture* texture = TextTexture(run, w, h);
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    SDL_FRect dest{centerX - float(w) * 0.5f, float(Height()) - centerY - float(h) * 0.5f, float(w), float(h)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
}

void SdlRenderer::Present() {
    if (window_ != nullptr) SDL_RenderPresent(renderer_);
}

bool SdlRenderer::ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    width = Width();
    height = Height();
    // Rows are packed without padding, width * 4 bytes each, which matches the pitch passed below.
    rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

bool SdlRenderer::SavePng(const std::string& path, std::string* error) {
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) {
        if (error != nullptr) *error = SError();
        return false;
    }
    // The surface only borrows the memory of `pixels`, so the vector has to outlive it; freeing
    // the surface leaves the vector alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        if (error != nullptr) *error = SError();
        return false;
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        if (error != nullptr) *error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
