// The price text of the cost bar: the balance shortened above 9,999 and coloured by whether it covers
// the price, the price in full; the balance read from the account's currency of the item; and the
// currency icons found in the shipped sprite manifest.
#include "meta/heroes/UpgradeCostItem.h"

#include <gtest/gtest.h>

#include <string>

#include "data/records/AccountRecord.h"
#include "engine/core/ProcessState.h"
#include "engine/render/SpriteManifest.h"
#include "foundation/game/SharedAssetLoader.h"

namespace {

TEST(UpgradeCostItemTest, TheBalanceIsShortenedAboveNineThousandAndRedWhenShortOfThePrice) {
    struct Row {
        int balance, count;
        std::string text;
    };
    const Row rows[] = {
        {12345, 500, "<color=white>12K</color> /500"},
        {9999, 10000, "<color=red>9999</color> /10000"},
        {500, 500, "<color=white>500</color> /500"},
        {499, 500, "<color=red>499</color> /500"},
        {0, 0, "<color=white>0</color> /0"},
        {10000, 12000, "<color=red>10K</color> /12000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.balance) + " against " + std::to_string(row.count));
        EXPECT_EQ(UpgradeCostItem::RichCurrencyTextFormat(row.balance, row.count), row.text);
    }
    EXPECT_EQ(UpgradeCostItem::GetColorFormal(true), "white");
    EXPECT_EQ(UpgradeCostItem::GetColorFormal(false), "red");
}

TEST(UpgradeCostItemTest, TheBalanceIsTheAccountsCurrencyOfTheItem) {
    engine::ProcessState::ResetAll();
    AccountRecord& account = AccountRecord::Instance();
    account.Coins = 11;
    account.Gems = 22;
    account.HeroExp = 33;
    EXPECT_EQ(UpgradeCostItem::Balance(CurrencyType::Coins), 11);
    EXPECT_EQ(UpgradeCostItem::Balance(CurrencyType::Gems), 22);
    EXPECT_EQ(UpgradeCostItem::Balance(CurrencyType::HeroExp), 33);
    EXPECT_EQ(UpgradeCostItem::Balance(CurrencyType::Exp), 0);
    EXPECT_EQ(UpgradeCostItem::Balance(CurrencyType::None), 0);
    engine::ProcessState::ResetAll();
}

// The shipped manifest holds the icon of every currency the bar can show.
TEST(UpgradeCostItemTest, TheCurrencyIconsAreInTheShippedManifest) {
    engine::ProcessState::ResetAll();
    engine::SpriteManifest::Reload();
    for (CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems, CurrencyType::HeroExp}) {
        SCOPED_TRACE(static_cast<int>(type));
        std::shared_ptr<const SharedSprite> icon = SharedAssetLoader::GetCurrencyIcon(type);
        ASSERT_TRUE(icon);
        EXPECT_TRUE(engine::SpriteManifest::Find(icon->path).has_value()) << icon->path;
    }
    EXPECT_EQ(SharedAssetLoader::GetCurrencyIcon(CurrencyType::Coins)->path, "Sprites/SharedSprites/Coins");
    engine::ProcessState::ResetAll();
}

}  // namespace
