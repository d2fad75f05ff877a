/*
 * Turns a locale text into a SystemLanguage. LocaleName takes the text from the injected source
 * when one is set and from the environment otherwise, and Language parses it afresh on each call,
 * so a changed source shows at once. The injected source is the one piece of shared state, and the
 * process reset empties it.
 */
#include "engine/core/SystemLocale.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {

SystemLocale::Source& Injected() {
    static SystemLocale::Source source;
    static const bool registered = ProcessState::Register("engine.SystemLocale", [] { Injected() = nullptr; });
    (void)registered;
    return source;
}

// The order of the names is their priority, and a variable set to an empty text counts as unset:
// with LC_ALL="" and LANG="de_DE" the answer is "de_DE".
std::string FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, which a plain char can hold, hence the step
    // through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string SystemLocale::LocaleName() {
    const Source& source = Injected();
    // A source that answers "" is taken at its word: the environment is not asked, and Language
    // gives Unknown.
    return source ? source() : FromEnvironment();
}

SystemLanguage SystemLocale::Language() { return Parse(LocaleName()); }

SystemLanguage SystemLocale::Parse(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; a hyphen (BCP 47 "zh-Hant-TW") is read like "_".
    std::string text = Lower(locale);
    // Cutting comes before the tests below, so "C.UTF-8" becomes "c" and gives Unknown, and
    // "pt_BR.UTF-8" becomes "pt_br", split into "pt" and "br".
    const std::size_t cut = text.find_first_of(".@");
    if (cut != std::string::npos) text.resize(cut);
    for (char& c : text) {
        if (c == '-') c = '_';
    }
    if (text.empty() || text == "c" || text == "posix") return SystemLanguage::Unknown;
    const std::size_t underscore = text.find('_');
    const std::string language = text.substr(0, underscore);
    const std::string rest = underscore == std::string::npos ? std::string() : text.substr(underscore + 1);

    if (language == "zh") {
        if (rest.empty()) return SystemLanguage::Chinese;
        // Compares whole pieces between underscores, wherever they stand: "hant_tw" is tried as
        // "hant", then "tw". A longer piece that merely contains a code does not match.
        const auto has = [&rest](std::string_view part) {
            std::size_t start = 0;
            while (start <= rest.size()) {
                const std::size_t end = rest.find('_', start);
                const std::string_view piece =
                    std::string_view(rest).substr(start, end == std::string::npos ? std::string::npos : end - start);
                if (piece == part) return true;
                if (end == std::string::npos) break;
                start = end + 1;
            }
            return false;
        };
        if (has("hant") || has("tw") || has("hk") || has("mo")) return SystemLanguage::ChineseTraditional;
        if (has("hans") || has("cn") || has("sg")) return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    static const std::pair<const char*, SystemLanguage> kLanguages[] = {
        {"en", SystemLanguage::English},    {"ar", SystemLanguage::Arabic},     {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
        {"vi", SystemLanguage::Vietnamese},
    };
    for (const auto& [code, value] : kLanguages) {
        // The whole code must match, so "est" is not taken for "es" and ends as Other.
        if (language == code) return value;
    }
    return SystemLanguage::Other;
}

void SystemLocale::SetLocaleSource(Source source) { Injected() = std::move(source); }

}  // namespace engine
