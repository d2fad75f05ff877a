#pragma once
// [SECTION] LocalizedText
// Binds the label on its object to a text key: the label shows LanguageManager's text (upper-cased with
// toUpper), and follows later language changes with refreshWhenLangChanged. A key with no text leaves
// the label as it was. The static operations serve code that builds texts itself.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class LocalizedText : public engine::Cloneable<LocalizedText> {
public:
    std::string localizedKey;
    bool toUpper = false;
    bool refreshWhenLangChanged = true;
    engine::Ref<engine::Text> text;  // the label on the same object, found at creation

    void Awake() override;
    void OnDestroy() override;
    void SetKey(std::string key);
    void Refresh();

    // "" for an empty key; otherwise LanguageManager's text.
    static std::string Text(std::string_view key);
    // Text(key) with {0}, {1}... replaced by the arguments in order. A placeholder without an argument
    // and any other brace stay as written; "" for an empty key.
    static std::string Format(std::string_view key, const std::vector<std::string>& args);
    // The replacement itself, on a given pattern.
    static std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args);

private:
    bool listening_ = false;
};
