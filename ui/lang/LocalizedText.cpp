/*
 * Keeps a label in step with its key and offers the same texts to code. Awake finds the label,
 * fills it and subscribes to language changes; a change or SetKey leads back to Refresh. Format
 * looks up a pattern and leaves the replacing to FormatPattern.
 */
#include "ui/lang/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TextCase.h"
#include "engine/ui/Text.h"
#include "ui/lang/LanguageManager.h"

void LocalizedText::Awake() {
    text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    Refresh();
    if (refreshWhenLangChanged) {
        LanguageManager::Instance().OnLanguageChanged().AddListener(
            engine::BindableEvent::Listener::Bind(this, &LocalizedText::Refresh));
        listening_ = true;
    }
}

void LocalizedText::OnDestroy() {
    // Goes by what Awake did, not by refreshWhenLangChanged, which is public and may have changed
    // since.
    if (!listening_) return;
    listening_ = false;
    // Binds the same object and method as in Awake, so that it names the listener added there.
    LanguageManager::Instance().OnLanguageChanged().RemoveListener(
        engine::BindableEvent::Listener::Bind(this, &LocalizedText::Refresh));
}

void LocalizedText::SetKey(std::string key) {
    localizedKey = std::move(key);
    Refresh();
}

void LocalizedText::Refresh() {
    engine::Text* label = text.Get();
    // Covers a SetKey that comes before Awake has filled `text`.
    if (label == nullptr) label = GetComponent<engine::Text>();
    if (label == nullptr || localizedKey.empty()) return;
    std::string value = LanguageManager::Instance().Get(localizedKey);
    if (value.empty()) return;
    label->SetText(toUpper ? engine::TextCase::ToUpper(value) : std::move(value));
}

std::string LocalizedText::Text(std::string_view key) {
    if (key.empty()) return "";
    return LanguageManager::Instance().Get(key);
}

std::string LocalizedText::Format(std::string_view key, const std::vector<std::string>& args) {
    if (key.empty()) return "";
    return FormatPattern(Text(key), args);
}

std::string LocalizedText::FormatPattern(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool digits = false;
            // Reads at most six digits, so the index cannot overflow.
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 6) {
                index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                out += args[index];
                // Continues after the placeholder without rescanning the inserted text: an
                // argument "{1}" is shown as it is.
                i = j + 1;
                continue;
            }
        }
        // Only the brace is copied and the scan resumes right behind it, so "{{0}}" with "x" gives
        // "{x}".
        out += pattern[i];
        ++i;
    }
    return out;
}
