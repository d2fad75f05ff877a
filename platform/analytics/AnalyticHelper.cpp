/*
 * Builds the texts of analytics events and hands them to the platform API, with Report as the
 * single way out.
 */
#include "platform/analytics/AnalyticHelper.h"

#include <charconv>
#include <cstdio>

#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "foundation/Reg.h"

std::string AnalyticHelper::GetAnalyticLevel() {
    const AccountRecord& account = AccountRecord::Instance();
    return FormatLevelTag(account.CurrentChapter, account.CurrentLevel);
}

std::string AnalyticHelper::FormatLevelTag(int chapter, int level) {
    char tag[40];
    // Two ints of at most 11 characters plus "L" and "_" make 24, so 40 bytes hold any pair.
    std::snprintf(tag, sizeof(tag), "L%04d_%04d", chapter, level);
    return tag;
}

void AnalyticHelper::UpgradeHeroLog(const HeroData& heroData, const std::string& additional) {
    const std::string name = heroData.Hero ? heroData.Hero->Name : std::to_string(heroData.HeroId);
    Report(UPGRADE_HERO, name + "@" + std::to_string(heroData.Lv), additional);
}

void AnalyticHelper::Report(const std::string& category, const std::string& action, const std::string& label) {
    Reg::PlatformAPI().ReportEvent(category, action, label);
}

std::string AnalyticHelper::PriceText(float price) {
    char text[32];
    // to_chars writes no terminator, so the text must end at result.ptr.
    const auto result = std::to_chars(text, text + sizeof(text), price);
    return std::string(text, result.ptr);
}

std::string AnalyticHelper::Fill(const char* format, const std::string& value) {
    std::string out(format);
    const std::size_t at = out.find("{0}");
    // Replaces only the first "{0}": "gold" turns "{0}_common_common" into "gold_common_common". A
    // format without one comes back unchanged.
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}
