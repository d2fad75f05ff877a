/*
 * Checks how comma-separated id and amount lists, together with plain currency columns, turn into
 * a list of reward entries. Well-formed rows are compared with the exact expected list, order
 * included. Malformed lists must give no value and a telling error from TryParseRewardContexts,
 * and an empty list plus a logged error from ParseRewardContexts.
 */
#include "data/records/Reward.h"

#include <gtest/gtest.h>

#include "data/tables/RewardTable.h"
#include "engine/core/Log.h"

namespace {

using R = RewardContext;

RewardTable Row(std::string itemId, std::string itemQuantity, int coins, int gems, int exp, int heroExp) {
    RewardTable row;
    // The fixed id is what the last check looks for as "reward row 4" in the error text.
    row.Id = 4;
    row.ItemId = std::move(itemId);
    row.ItemQuantity = std::move(itemQuantity);
    row.Coins = coins;
    row.Gems = gems;
    row.Exp = exp;
    row.HeroExp = heroExp;
    return row;
}

TEST(RewardTest, RewardRowsBecomeEntriesInListOrder) {
    struct Case {
        const char* name;
        RewardTable row;
        std::vector<R> expected;
    };
    std::vector<Case> cases;
    cases.push_back({"bag item and currencies", Row("6", "2", 500, 0, 10, 0),
                     {R(6, 2, StoreType::Misc), R(1, 500, StoreType::Currency), R(3, 10, StoreType::Currency)}});
    cases.push_back({"coins only", Row("", "", 100, 0, 0, 0), {R(1, 100, StoreType::Currency)}});
    // The id decides the store type, not the column: 2 comes out as Currency although it is listed
    // as an item, and it keeps its place ahead of 6.
    cases.push_back({"a currency id among the items", Row("2,6", "5,1", 0, 0, 0, 0),
                     {R(2, 5, StoreType::Currency), R(6, 1, StoreType::Misc)}});
    RewardTable equipment = Row("", "", 0, 0, 0, 0);
    equipment.Equipment = "3001,3002";
    // A zero amount is valid but yields no entry, so 3002 disappears without making the row
    // malformed.
    equipment.EquipmentQuantity = "1,0";
    equipment.Hero = " 7 ";
    equipment.HeroQuantity = "+2";
    cases.push_back({"equipment with a zero amount, heroes with blanks and a sign", equipment,
                     {R(3001, 1, StoreType::Equipment), R(7, 2, StoreType::Heroes)}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.row.ParseRewardContexts(), c.expected);
        EXPECT_EQ(c.row.ParseRewardContexts(), c.expected);  // parsing again gives the same list
    }
    EXPECT_EQ(cases[0].row.ItemId, "6");  // the row is unchanged
}

TEST(RewardTest, MalformedListsAreReportedAndGrantNothing) {
    struct Case {
        const char* name;
        std::string ids, amounts;
        const char* why;
    };
    const Case cases[] = {
        {"fewer amounts than ids", "6,7", "1", "only 1 amounts"},
        {"an amount that is no number", "6", "two", "\"two\""},
        {"an empty piece", "6,,7", "1,1,1", "\"\""},
        {"ids without amounts", "6", "", "no amounts"},
        {"a number too large", "6", "99999999999", "99999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reward reward;
        // The hero pair is well formed on purpose: one bad item list must void the whole reward,
        // so a parser that kept the good part would fail here.
        reward.Hero = "1";
        reward.HeroQuantity = "1";
        reward.ItemId = c.ids;
        reward.ItemQuantity = c.amounts;
        std::string error;
        EXPECT_FALSE(reward.TryParseRewardContexts(error).has_value());
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        engine::LogCapture log;
        EXPECT_TRUE(reward.ParseRewardContexts().empty());  // not the hero entry alone
        EXPECT_TRUE(log.Contains("malformed reward", engine::LogLevel::Error));
    }
    RewardTable row = Row("6", "x", 100, 0, 0, 0);
    std::string error;
    EXPECT_FALSE(row.TryParseRewardContexts(error).has_value());
    EXPECT_NE(error.find("reward row 4"), std::string::npos) << error;
}

}  // namespace
