// The system language from POSIX locale names, and the injected source.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ProcessState.h"
#include "engine/core/SystemLocale.h"

namespace {

using engine::SystemLanguage;
using engine::SystemLocale;

// Checks how locale names turn into a language, first through Parse with a table of names and then
// through Language(), which picks its own source. An injected source is asked first, and after a
// process reset the environment variables decide.
TEST(SystemLocaleTest, LocaleNamesGiveTheirLanguage) {
    struct Row {
        const char* locale;
        SystemLanguage language;
    };
    // Chinese is split by region or script: TW, HK and Hant give Traditional, CN and SG
    // Simplified, and a bare "zh" plain Chinese. A real language without its own value is Other,
    // while "C", "POSIX" and an empty name say nothing and give Unknown.
    const Row rows[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"fr_CA", SystemLanguage::French},
        {"it_IT.UTF-8", SystemLanguage::Italian},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"th_TH.UTF-8", SystemLanguage::Thai},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"ar_EG.UTF-8", SystemLanguage::Arabic},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh_CN.GB18030", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"nl_NL", SystemLanguage::Other},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Row& row : rows) {
        // Adds the locale name to a failure message, which would otherwise show only the two
        // languages.
        SCOPED_TRACE(row.locale);
        EXPECT_EQ(SystemLocale::Parse(row.locale), row.language);
    }
}

TEST(SystemLocaleTest, TheInjectedSourceWinsUntilTheReset) {
    SystemLocale::SetLocaleSource([] { return std::string("ru_RU.UTF-8"); });
    EXPECT_EQ(SystemLocale::Language(), SystemLanguage::Russian);
    // Drops the injected source, so the lookup below reads LC_ALL.
    engine::ProcessState::ResetAll();
    ::setenv("LC_ALL", "tr_TR.UTF-8", 1);
    EXPECT_EQ(SystemLocale::Language(), SystemLanguage::Turkish) << "back to the environment";
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "es_ES", 1);
    EXPECT_EQ(SystemLocale::Language(), SystemLanguage::Spanish) << "an empty LC_ALL does not count";
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
}

}  // namespace
