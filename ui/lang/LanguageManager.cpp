/*
 * Holds two sets of texts, English and the chosen language, and looks keys up in the chosen one
 * first. The constructor loads English, settles the choice from preference or system language,
 * then loads it. SelectLang later replaces only the chosen set and notifies listeners. Read is the
 * one way to a file, and a failed read leaves the set in place untouched.
 */
#include "ui/lang/LanguageManager.h"

#include <algorithm>
#include <memory>

#include "data/settings/CPlayerPrefs.h"
#include "data/settings/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"

namespace {

// A missing set, a missing key, a value that is not a string and an empty string all give nullopt,
// so Get has a single test for moving on to the next set.
std::optional<std::string> TextOf(const std::optional<nlohmann::json>& node, std::string_view key) {
    if (!node) return std::nullopt;
    auto it = node->find(key);
    if (it == node->end() || !it->is_string()) return std::nullopt;
    std::string text = it->get<std::string>();
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

LanguageManager& LanguageManager::Instance() {
    static engine::ProcessLocal<std::unique_ptr<LanguageManager>> instance("ui.LanguageManager");
    if (!*instance) *instance = std::make_unique<LanguageManager>();
    return **instance;
}

LanguageManager::LanguageManager() {
    const std::string defaultChoice = GetDefaultLanguage();
    // English goes first, so Get has its fallback even if the chosen language's file fails to
    // load.
    LoadDefaultLanguage(DEFAULT_LANGUAGE);
    std::string stored = CPlayerPrefs::GetString(SettingsKeys::LANGUAGE_OPTION, defaultChoice);
    if (!IsOffered(stored)) {
        LOG_WARN("LanguageManager: the stored language \"", stored, "\" is not offered; using English");
        // Corrected in memory only; the preference keeps its old value until SelectLang stores
        // another.
        stored = DEFAULT_LANGUAGE;
    }
    currentLang_ = stored;
    // No listener can be on onLanguageChanged_ while the constructor runs, so this first load is
    // announced by an application event. It is sent only if the load succeeds.
    LoadLanguage(currentLang_, [] {
        AppEvent evt(AppEventType::LANGUAGE_LOAD_FINISH);
        Reg::EventDispatcher.DispatchEvent(&evt);
    });
}

const std::vector<std::string>& LanguageManager::ConfigLanguage() {
    // These codes are also file names and stored preference values, so renaming one loses the
    // saved choice of players who had it. Some are not ISO 639 codes: Korean is "kr" here, not
    // "ko".
    static const std::vector<std::string> codes = {"en", "es", "fr", "pt", "ru", "de", "kr",
                                                   "tw", "zh", "jp", "tr", "vn", "ar", "th"};
    return codes;
}

bool LanguageManager::IsOffered(std::string_view lang) {
    const auto& codes = ConfigLanguage();
    // The match is exact and case-sensitive: "EN" is not offered.
    return std::find(codes.begin(), codes.end(), lang) != codes.end();
}

std::optional<std::string> LanguageManager::GetDisplayLang(std::string_view lang) {
    // Needs an entry for each code in ConfigLanguage; a code without one gives nullopt.
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"},   {"es", "Español"},    {"fr", "Français"},   {"pt", "Português"}, {"ru", "Русский"},
        {"de", "Deutsch"},   {"kr", "한국어"},     {"tw", "中文(繁體)"}, {"zh", "中文(简体)"}, {"jp", "日本語"},
        {"tr", "Türkçe"},    {"vn", "Tiếng việt"}, {"ar", "العربية"},    {"th", "ไทย"},
    };
    for (const auto& [code, name] : kNames) {
        if (lang == code) return std::string(name);
    }
    return std::nullopt;
}

std::string LanguageManager::CodeFor(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    std::string code;
    switch (language) {
        case L::Arabic: code = "ar"; break;
        // Chinese with no script named is treated as simplified.
        case L::Chinese:
        case L::ChineseSimplified: code = "zh"; break;
        case L::ChineseTraditional: code = "tw"; break;
        case L::French: code = "fr"; break;
        case L::German: code = "de"; break;
        case L::Italian: code = "it"; break;
        case L::Japanese: code = "jp"; break;
        case L::Korean: code = "kr"; break;
        case L::Portuguese: code = "pt"; break;
        case L::Russian: code = "ru"; break;
        case L::Spanish: code = "es"; break;
        case L::Turkish: code = "tr"; break;
        case L::Vietnamese: code = "vn"; break;
        default: code = "en"; break;  // English, Thai and every other language
    }
    return IsOffered(code) ? code : std::string(DEFAULT_LANGUAGE);  // Italian has no texts: English
}

std::string LanguageManager::GetDefaultLanguage() const { return CodeFor(engine::SystemLocale::Language()); }

std::optional<nlohmann::json> LanguageManager::Read(const std::string& language) {
    // Tested before the path is built, so a string from outside the list never becomes part of a
    // resource name.
    if (!IsOffered(language)) {
        LOG_ERROR("LanguageManager: \"", language, "\" is not an offered language");
        return std::nullopt;
    }
    const std::string path = std::string(FOLDER) + language;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        LOG_ERROR("LanguageManager: no language file ", path);
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        LOG_ERROR("LanguageManager: ", path, " is not a JSON object of texts");
        return std::nullopt;
    }
    return doc;
}

void LanguageManager::LoadDefaultLanguage(const std::string& language) {
    if (auto doc = Read(language)) defaultRootNode_ = std::move(doc);
}

bool LanguageManager::LoadLanguage(const std::string& language, const std::function<void()>& onComplete) {
    auto doc = Read(language);
    // On failure the former texts stay and neither the listeners nor onComplete are called.
    if (!doc) return false;
    // The new texts must be in place before Invoke, because listeners such as
    // LocalizedText::Refresh read them straight away.
    rootNode_ = std::move(doc);
    onLanguageChanged_.Invoke();
    if (onComplete) onComplete();
    return true;
}

std::string LanguageManager::Get(std::string_view key) const {
    if (auto text = TextOf(rootNode_, key)) return *text;
    if (auto text = TextOf(defaultRootNode_, key)) return *text;
    return "";
}

void LanguageManager::SelectLang(const std::string& lang) {
    if (!IsOffered(lang)) {
        LOG_WARN("LanguageManager::SelectLang: \"", lang, "\" is not an offered language; ignored");
        return;
    }
    // Picking the current language again neither reloads the file nor fires the event.
    if (lang == currentLang_) return;
    // Set before the load, so listeners that ask CurrentLang already get the new code.
    currentLang_ = lang;
    CPlayerPrefs::SetString(SettingsKeys::LANGUAGE_OPTION, lang);
    LoadLanguage(lang, nullptr);
}
