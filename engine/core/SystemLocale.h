#pragma once
// [SECTION] SystemLocale
// The device's language, read from the POSIX locale: the first non-empty of LC_ALL, LC_MESSAGES and
// LANG ("zh_TW.UTF-8", "pt_BR", "de_DE@euro"). Chinese is told apart by region or script: Taiwan, Hong
// Kong, Macau and "Hant" are traditional, mainland China, Singapore and "Hans" simplified, a bare "zh"
// plain Chinese. "C", "POSIX", empty and unknown languages give Unknown.
//
// Tests and tools inject the locale text (SetLocaleSource); ProcessState::ResetAll goes back to the
// environment.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown,
    English,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
    Other,  // a language the list above does not name
};

class SystemLocale {
public:
    using Source = std::function<std::string()>;

    static SystemLanguage Language();        // of the current locale text
    static std::string LocaleName();         // the locale text in use ("" when none is set)
    static SystemLanguage Parse(std::string_view locale);
    // Replaces the environment (nullptr: back to it).
    static void SetLocaleSource(Source source);
};

}  // namespace engine
