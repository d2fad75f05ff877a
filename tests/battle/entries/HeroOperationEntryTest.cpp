// The quick-entry pop-up in canvas units: where it sits under its unit (kept 10 units inside the canvas
// at both edges) and where it takes the pointer, in a full-size and a half-size window; its upgrade
// rebuilds a soldier hero's slot; its pulse rests 2 s after a press.

#include <gtest/gtest.h>

#include "data/DatabaseHelper.h"
#include "tests/battle/scene/FormationTestScene.h"

namespace {

struct ScaleRow {
    const char* name;
    int width, height;
};
const ScaleRow SCALE_ROWS[] = {
    {"full-size window", 1080, 1920},
    {"half-size window", 540, 960},
};

class HeroOperationEntryTest : public FormationTestScene {
protected:
    // A scene object on the ground under the screen point.
    engine::Transform& MarkerAt(glm::vec2 screen) {
        engine::SceneObject* marker = engine::SceneObject::Create("Marker");
        const glm::vec3 onGround = GameCamera::main->ScreenToWorldPoint(glm::vec3(screen, 110.f));
        marker->GetTransform().SetPosition(glm::vec3(onGround.x, 0.f, onGround.z));
        return marker->GetTransform();
    }
    float PixelsPerUnit() const { return static_cast<float>(engine::Screen::Width()) / 1080.f; }
};

class PopUpPlacementTest : public HeroOperationEntryTest, public ::testing::WithParamInterface<ScaleRow> {};

}  // namespace

TEST_P(PopUpPlacementTest, ThePanelSitsUnderItsUnitInsideTheCanvasAndTakesThePointerWhereItIsDrawn) {
    const ScaleRow& row = GetParam();
    SCOPED_TRACE(row.name);
    engine::Screen::SetSize(row.width, row.height);
    ASSERT_NE(LoadFormation(), nullptr);
    engine::RectTransform& panel = *entry->rectTransform;
    const float w = entry->bgRect->Size().x;
    ASSERT_EQ(w, 420.f);
    const float W = 1080.f;  // the canvas width in its own units, whatever the window
    const float centreX = row.width * 0.5f, centreY = row.height * 0.5f;

    struct Case {
        const char* name;
        float screenX;    // the unit's screen x as a share of the width
        float expectedX;  // the panel's anchored x, canvas units
    };
    const Case cases[] = {
        {"centre", 0.5f, 0.f},
        {"left edge", 0.02f, -W / 2.f + 10.f + w / 2.f},
        {"right edge", 0.98f, W / 2.f - 10.f - w / 2.f},
        {"a quarter in from the left: not moved", 0.25f, -0.25f * W},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entry->SetContentPosition(MarkerAt({row.width * c.screenX, centreY}));
        EXPECT_NEAR(panel.AnchoredPosition().x, c.expectedX, 0.5f);
        EXPECT_NEAR(panel.AnchoredPosition().y, -HeroOperationEntry::BELOW_UNIT, 0.5f) << "70 canvas units under the unit";
    }

    // The pointer test: inside by a unit from each edge, outside by a unit.
    entry->SetContentPosition(MarkerAt({centreX, centreY}));
    const glm::vec2 panelCentre(centreX + panel.AnchoredPosition().x * PixelsPerUnit(),
                                centreY + panel.AnchoredPosition().y * PixelsPerUnit());
    const float halfW = w / 2.f * PixelsPerUnit(), halfH = entry->bgRect->Size().y / 2.f * PixelsPerUnit();
    const struct {
        glm::vec2 offset;
        bool inside;
    } points[] = {
        {{0.f, 0.f}, true},
        {{halfW - PixelsPerUnit(), 0.f}, true},
        {{-halfW + PixelsPerUnit(), halfH - PixelsPerUnit()}, true},
        {{halfW + PixelsPerUnit(), 0.f}, false},
        {{0.f, -halfH - PixelsPerUnit()}, false},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "offset " << p.offset.x << ", " << p.offset.y);
        MoveTo(panelCentre + p.offset);
        EXPECT_EQ(entry->CheckIsInThisView(), p.inside);
    }
}
INSTANTIATE_TEST_SUITE_P(Windows, PopUpPlacementTest, ::testing::ValuesIn(SCALE_ROWS));

TEST_F(HeroOperationEntryTest, UpgradingASoldierHeroRebuildsItsSlotWithItsNewUnitCount) {
    std::shared_ptr<HeroData> soldier = Own(12, 1, 4);
    BattleManager* manager = LoadFormation();
    ASSERT_NE(manager, nullptr);
    const int before = soldier->GetGridUnitCount();
    ASSERT_EQ(Slot(4)->heroBaseList.size(), static_cast<std::size_t>(before));
    entry->ShowView(Slot(4)->heroBase());
    entry->OnUpgradeHero();
    engine::Engine::Tick(STEP);
    EXPECT_EQ(soldier->Lv, 2);
    ASSERT_GT(soldier->GetGridUnitCount(), before);
    EXPECT_EQ(Slot(4)->heroBaseList.size(), static_cast<std::size_t>(soldier->GetGridUnitCount()));
    EXPECT_EQ(Live(manager->heroes).size(), static_cast<std::size_t>(soldier->GetGridUnitCount()));
    EXPECT_EQ(entry->heroBase.Get(), Slot(4)->heroBase()) << "the pop-up follows the rebuilt slot";
    EXPECT_TRUE(entry->PanelShown());
}

TEST_F(HeroOperationEntryTest, ThePulseRestsAfterAPressAndPlaysAgainTwoSecondsLaterBelowTheCap) {
    std::shared_ptr<HeroData> hero = Own(34, 1, 4);
    ASSERT_NE(LoadFormation(), nullptr);
    entry->ShowView(Slot(4)->heroBase());
    engine::Engine::Tick(STEP);
    EXPECT_EQ(entry->fadeAndScanAnimation->Type(), AnimationType::Play);
    entry->PauseButtonAnimation();
    EXPECT_NE(entry->fadeAndScanAnimation->Type(), AnimationType::Play);
    Run(1.9f);
    EXPECT_NE(entry->fadeAndScanAnimation->Type(), AnimationType::Play);
    Run(0.2f);
    EXPECT_EQ(entry->fadeAndScanAnimation->Type(), AnimationType::Play);

    // At the cap the pulse stays at rest.
    entry->PauseButtonAnimation();
    hero->Lv = rule.cap;
    entry->InitInfo();
    Run(2.5f);
    EXPECT_NE(entry->fadeAndScanAnimation->Type(), AnimationType::Play);
}
