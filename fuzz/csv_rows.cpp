// The CSV reader of the static tables: one input read as every row type the import reads, plus the
// plain splitter of the formation files and the reward lists held in reward rows.
#include "data/io/CsvHelper.h"
#include "data/tables/CampaignConfig.h"
#include "data/tables/Equipment.h"
#include "data/tables/EquipmentEnhance.h"
#include "data/tables/Hero.h"
#include "data/tables/OfflineRewards.h"
#include "data/tables/RewardTable.h"
#include "data/tables/Skill.h"
#include "data/tables/Soldier.h"
#include "data/tables/StoreItem.h"
#include "data/tables/UpgradeHeroCost.h"
#include "fuzz/FuzzTarget.h"

namespace {

template <class T>
std::size_t ReadAs(std::string_view text) {
    return CsvHelper::ReadContent<T>(text, '#').size();
}

template <class T>
void RewardsOf(std::string_view text) {
    for (const T& row : CsvHelper::ReadContent<T>(text, '#')) {
        std::string error;
        (void)row.TryParseRewardContexts(error);
    }
}

}  // namespace

FUZZ_TARGET(csv_rows) {
    const std::string_view text = fuzz::Text(data, size);
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    // Never more rows than lines (a data line is one row at most).
    FUZZ_CHECK(ReadAs<Hero>(text) <= lines);
    ReadAs<Soldier>(text);
    ReadAs<Skill>(text);
    ReadAs<Equipment>(text);
    ReadAs<EquipmentEnhance>(text);
    ReadAs<OfflineRewards>(text);
    ReadAs<UpgradeHeroCost>(text);
    ReadAs<StoreItem>(text);
    RewardsOf<LevelRewards>(text);
    RewardsOf<CampaignConfig>(text);
    const auto plain = CsvHelper::ReadLines(text);
    FUZZ_CHECK(!plain.empty());
    for (const auto& cells : plain) FUZZ_CHECK(!cells.empty());
    for (const std::string& item : CsvHelper::SpiltArray(std::string(text))) FUZZ_CHECK(item.size() <= size);
    return 0;
}
