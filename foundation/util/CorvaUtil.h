#pragma once
// [SECTION] Text and list helpers
// Base64 and MD5 of UTF-8 text, short number texts, small list helpers, colours and transparency of
// sprites, UI images, texts and whole objects (their canvas group), sorting layers, image fitting,
// outline thickening and sprites made from image resources.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class Image;
class SceneObject;
class SpriteRenderer;
class Text;
struct SpriteInfo;
}  // namespace engine

class CorvaUtil {
public:
    static std::string Base64Encode(const std::string& text);
    // nullopt (logged) when the text is not Base64.
    static std::optional<std::string> Base64Decode(const std::string& base64);
    // 32 lower-case hex digits.
    static std::string Md5Sum(const std::string& text);

    // Up to 9999 the decimal value; above, value / 1000 followed by "K" (12999 -> "12K").
    static std::string FormatString(int value);
    static std::string FormatString(float value);  // the value cut towards zero

    // [SECTION] Colours and transparency (null targets are ignored)
    // Keeps red, green and blue and sets alpha.
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
    static void SetAlpha(engine::Image* image, float alpha);
    static void SetAlpha(engine::Text* text, float alpha);
    // The alpha of the object's canvas group; an object without one is logged and left alone.
    static void SetAlpha(engine::SceneObject* object, float alpha);
    // Red, green and blue of `color` with the given alpha.
    static void SetColor(engine::SpriteRenderer* renderer, glm::vec4 color, float alpha);
    static void SetColor(engine::Image* image, glm::vec4 color, float alpha);
    // Red, green and blue parsed from HTML colour text ("#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" or a
    // colour name such as "red"), with the given alpha; text that does not parse gives black.
    static void SetColor(engine::Image* image, const std::string& htmlColor, float alpha);
    static void SetColor(engine::Text* text, const std::string& htmlColor, float alpha);
    // The colour of HTML colour text (its own alpha, 1 when it has none); nullopt when it does not parse.
    static std::optional<glm::vec4> ParseHtmlColor(const std::string& htmlColor);

    // [SECTION] Images, outlines and sprites
    // The image at its native size, then scaled uniformly to fit targetX x targetY (the height decides
    // when w / h < targetX / targetY, else the width); scale 1 when the native size is empty.
    static void AspectFitSize(engine::Image* image, float targetX, float targetY);
    // Thick outlines drawn as several thin ones: with the largest offset m of the text's outline above 2,
    // the outline's offset becomes (2, -2) and one more outline of (1, -1) in its colour is added for
    // each whole k from 0 while k < m - 2. Nothing without an outline.
    static void AdjustOutline(engine::Text* text);
    // The image resource at the path (.png, .jpg or .bytes under the resource root) decoded as a
    // picture and made a sprite of that name: the whole picture, pivot at the centre, 100 pixels per
    // unit. The renderer draws the picture as its file holds it, so hasAlpha only says what the caller
    // expects: a picture without transparency asked for with it is logged. nullopt (logged) when the
    // resource is missing or not an image.
    static std::optional<engine::SpriteInfo> LoadTexture2DToSprite(const std::string& path, bool hasAlpha);

    // [SECTION] Sorting (null targets are ignored)
    // On the object's sorting group, else its sprite renderer; nothing when it has neither.
    static void SetSortingOrder(engine::SceneObject* object, int order);
    // Both return the previous layer name, or nullopt when nothing was set.
    static std::optional<std::string> SetSortingLayer(engine::SceneObject* object, const std::string& layerName);
    static std::optional<std::string> SetSortingLayerAndOrder(engine::SceneObject* object,
                                                              const std::string& layerName, int order);
    // "Default" and 0 when the object is null or has neither.
    static void GetSortingLayerAndOrder(engine::SceneObject* object, std::string& layerName, int& order);

    static bool IsEditor() { return false; }
    static bool IsIphoneXDevice() { return false; }

    template <class T>
    static void AddNoContains(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    // Removes the first equal item; false when there was none.
    template <class T>
    static bool RemoveContains(std::vector<T>& list, const T& item) {
        const auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    // Each item's own Clone() (a std::unique_ptr<T>), in order; null items stay null.
    template <class T>
    static std::vector<std::unique_ptr<T>> DeepClone(const std::vector<std::unique_ptr<T>>& list) {
        std::vector<std::unique_ptr<T>> out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(item ? item->Clone() : nullptr);
        return out;
    }
};
