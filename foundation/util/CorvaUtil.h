#pragma once
// [SECTION] Text and list helpers
// Base64 and MD5 of UTF-8 text, short number texts, small list helpers, sprite colours and sorting
// layers. The colour and outline helpers of UI images and texts come with the UI widgets.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class SceneObject;
class SpriteRenderer;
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

    // [SECTION] Sprites and sorting (null targets are ignored)
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
    static void SetColor(engine::SpriteRenderer* renderer, glm::vec4 color, float alpha);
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
