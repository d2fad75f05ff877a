// A draw button's caption and cost for each state of its pool: a free draw hides the cost, scrolls
// that pay show the scroll icon with the draw count, otherwise the currency icon and the price (the
// half price with the sale mark on a single draw on sale).
#include "meta/tavern/DrawCardButton.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/SharedAssetLoader.h"

namespace {

// Feeds one button a table of pool states and reads back what it shows. Setup receives what stays
// fixed for a button (prices, draw count, icon names) and Refresh what changes (scrolls, free
// chance, sale), in that order. The button runs without a prefab, so the fixture builds and
// assigns each object it refers to.
class DrawCardButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        root = engine::SceneObject::Create("drawButton");
        button = root->AddComponent<DrawCardButton>();
        button->drawCardTxt = engine::Ref<engine::Text>(engine::SceneObject::Create("drawCardTxt", root)->AddComponent<engine::Text>());
        // The icon and the price text are children of this group, so switching the group off hides
        // the whole cost at once.
        engine::SceneObject* group = engine::SceneObject::Create("iapGroup", root);
        button->iapGroup = engine::Ref<engine::SceneObject>(group);
        button->iapIcon = engine::Ref<engine::Image>(engine::SceneObject::Create("iapIcon", group)->AddComponent<engine::Image>());
        button->iapPriceTxt = engine::Ref<engine::Text>(engine::SceneObject::Create("iapPriceTxt", group)->AddComponent<engine::Text>());
        button->saleGroup = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("saleGroup", root));
    }
    void TearDown() override {
        engine::SceneObject::Destroy(root);
        engine::ProcessState::ResetAll();
    }
    // Gives an empty string when the sprite is not found, so a missing asset does not crash the
    // helper but has to be ruled out by the caller.
    static std::string SpriteOf(const char* key) {
        auto sprite = SharedAssetLoader::GetSpecifiedSprite(key);
        return sprite ? sprite->path : std::string();
    }

    engine::SceneObject* root = nullptr;
    DrawCardButton* button = nullptr;
};

TEST_F(DrawCardButtonTest, CaptionCostAndIconFollowTheFreeChanceScrollsAndSale) {
    struct Row {
        const char* what;
        int price, drawTimes, scrolls;
        bool free, sale;
        const char* caption;
        int fontSize;
        bool costShown;
        const char* price_;  // the cost text when shown
        const char* icon;    // the shared sprite's key
        bool saleShown;
    };
    // Scrolls pay only when they cover the whole draw: 12 are enough for ten and show 10, while 3
    // are not and the price of 27000 appears. A price of -1 leaves scrolls as the only way to pay,
    // so their icon is shown even with none owned.
    const Row rows[] = {
        {"free single", 1500, 1, 0, true, false, "Free", DrawCardButton::FREE_FONT_SIZE, false, "", "Coins", false},
        {"12 scrolls, single", 1500, 1, 12, false, false, "Recruit", DrawCardButton::FONT_SIZE, true, "1", "LowHeroScroll", false},
        {"12 scrolls, ten", 27000, 10, 12, false, false, "Recruit x10", DrawCardButton::FONT_SIZE, true, "10", "LowHeroScroll", false},
        {"3 scrolls, single", 1500, 1, 3, false, false, "Recruit", DrawCardButton::FONT_SIZE, true, "1", "LowHeroScroll", false},
        {"3 scrolls, ten", 27000, 10, 3, false, false, "Recruit x10", DrawCardButton::FONT_SIZE, true, "27000", "Coins", false},
        {"no scrolls, ten, a free single waits", 27000, 10, 0, false, false, "Recruit x10", DrawCardButton::FONT_SIZE, true, "27000", "Coins", false},
        {"single on sale", 1500, 1, 0, false, true, "Recruit", DrawCardButton::FONT_SIZE, true, "750", "Coins", true},
        {"ten never on sale", 27000, 10, 0, false, true, "Recruit x10", DrawCardButton::FONT_SIZE, true, "27000", "Coins", false},
        {"price -1 pays with scrolls only", -1, 1, 0, false, false, "Recruit", DrawCardButton::FONT_SIZE, true, "1", "LowHeroScroll", false},
    };
    // Guards the icon checks below, which would pass on two empty paths or on two equal ones.
    ASSERT_FALSE(SpriteOf("Coins").empty());
    ASSERT_NE(SpriteOf("Coins"), SpriteOf("LowHeroScroll")) << "the two icons tell apart";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DrawCardInitContext init;
        init.price = row.price;
        // Filled in for ten draws too, so the row "ten never on sale" shows that the button
        // ignores a half price it has been given. For the single draw it is 1500 / 2 = 750.
        init.salePrice = row.price / 2;
        init.drawTimes = row.drawTimes;
        init.currencyIcon = "Coins";
        // Given with spaces, while the expected sprite is looked up under the key without them.
        init.scrollIcon = "Low Hero Scroll";
        button->Setup(init);
        // All rows share one button, so each refresh must also undo the last: the cost comes back
        // after the free row, and the sale mark goes away after the sale row.
        button->Refresh({row.scrolls, row.free, row.sale});
        EXPECT_EQ(button->drawCardTxt->GetText(), row.caption);
        EXPECT_EQ(button->drawCardTxt->FontSize(), row.fontSize);
        EXPECT_EQ(button->iapGroup->ActiveSelf(), row.costShown);
        EXPECT_EQ(button->saleGroup->ActiveSelf(), row.saleShown);
        // With the cost hidden, its text and icon are not checked, so those columns of the free
        // row have no effect.
        if (!row.costShown) continue;
        EXPECT_EQ(button->iapPriceTxt->GetText(), row.price_);
        EXPECT_EQ(button->iapIcon->Sprite(), SpriteOf(row.icon));
        EXPECT_FLOAT_EQ(button->iapIcon->GetTransform().LocalScale().x, DrawCardButton::ICON_SCALE);
    }
}

}  // namespace
