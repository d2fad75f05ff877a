#pragma once
// [SECTION] LanguageManager
// The texts shown to the player, by key, in the language the player chose, falling back to English key
// by key. Fourteen languages are offered (ConfigLanguage); the first choice follows the system language
// (engine::SystemLocale), a later choice is kept in the preference "language_option". Each language is
// the JSON object "Languages/<code>" of key to text.
//
// Only the fourteen codes are ever used to build a resource path: a stored preference of another code
// reads as "en", and SelectLang of another code is logged and ignored.
//
// One manager per process (Instance, reset by ProcessState::ResetAll). Main thread only; files load
// synchronously.

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SystemLocale.h"
#include "engine/ui/BindableEvent.h"

class LanguageManager {
public:
    static constexpr const char* FOLDER = "Languages/";
    static constexpr const char* DEFAULT_LANGUAGE = "en";

    static LanguageManager& Instance();

    // The text of `key`: the chosen language's when not empty, else English's, else "". Never throws.
    std::string Get(std::string_view key) const;
    // Switches to `lang` (one of ConfigLanguage) when it is not the current one: stores the choice and
    // loads the language; OnLanguageChanged fires when it loaded.
    void SelectLang(const std::string& lang);
    bool CheckSelectLang(const std::string& lang) const { return lang == currentLang_; }
    const std::string& CurrentLang() const { return currentLang_; }
    std::optional<std::string> GetDisplayLang() const { return GetDisplayLang(currentLang_); }
    static std::optional<std::string> GetDisplayLang(std::string_view lang);  // nullopt for other codes

    static const std::vector<std::string>& ConfigLanguage();
    static bool IsOffered(std::string_view lang);
    // The code of a system language: the table of the offered languages, "en" for the rest.
    static std::string CodeFor(engine::SystemLanguage language);

    // Fired after every successful load of the chosen language.
    engine::BindableEvent& OnLanguageChanged() { return onLanguageChanged_; }

    bool HasChosenTexts() const { return rootNode_.has_value(); }

    LanguageManager();

private:
    std::string GetDefaultLanguage() const;
    void LoadDefaultLanguage(const std::string& language);
    bool LoadLanguage(const std::string& language, const std::function<void()>& onComplete);
    static std::optional<nlohmann::json> Read(const std::string& language);

    engine::BindableEvent onLanguageChanged_;
    std::string currentLang_;
    std::optional<nlohmann::json> defaultRootNode_;  // English
    std::optional<nlohmann::json> rootNode_;         // the chosen language
};
