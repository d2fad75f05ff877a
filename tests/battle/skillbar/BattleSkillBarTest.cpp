// The skill bar in a battle scene: entries from the player's units (heroes, shared soldier groups),
// the bar's order, cool-downs and automatic release, a tap that starts aiming, freezing when the
// casters are gone, and the group skill's release by its first living soldier.

#include "battle/skillbar/BattleSkillSelection.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/skillbar/BattleSkillGenerator.h"
#include "battle/skillbar/SkillBarSeams.h"
#include "battle/unit/BattleHero.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/aim/AimTestScene.h"
#include "ui/UiBuilder.h"

namespace {

// Records every group cast and the caster it was made with.
class RecordingGroupCaster : public IGroupSkillCaster {
public:
    // Performs no skill, but reports success so that the caller goes on as after a real cast.
    bool Cast(const std::string& skillType, HeroBase& caster, const Skill& row, const ReleaseSkillParameter*) override {
        casts.push_back({skillType, engine::Ref<HeroBase>(&caster), row.Id});
        return true;
    }
    struct CastRecord {
        std::string type;
        // Held as a reference and not as a bare pointer, since the unit may be destroyed while the
        // record is kept.
        engine::Ref<HeroBase> caster;
        int row = 0;
    };
    std::vector<CastRecord> casts;
};

class BattleSkillBarTest : public AimTestScene {
protected:
    // The caster is installed as borrowed: the service registry does not own it, so the fixture
    // keeps it as a member that lives through the whole test.
    void SetUp() override {
        AimTestScene::SetUp();
        engine::Services::InstallBorrowed<IGroupSkillCaster>(&groupCaster);
    }
    // Undoes SetUp in reverse, removing the service before the base scene is taken down.
    void TearDown() override {
        engine::Services::Uninstall<IGroupSkillCaster>();
        AimTestScene::TearDown();
    }

    // The bar with a container and an inactive cell template, on an overlay canvas.
    BattleSkillSelection* MakeBar() {
        engine::SceneObject* root = engine::SceneObject::Create("SkillBar");
        UiBuilder ui = UiBuilder::CanvasRoot(*root);
        auto* bar = root->AddComponent<BattleSkillSelection>();
        ui.Child("container").Bottom(40).Size(1000, 150).HorizontalLayout(10).Out(bar->battleSkillContainer);
        // The cell is a child of the bar and not of the container, so it takes no place in the row
        // of cells and goes away with the bar.
        UiBuilder cell = ui.Child("cell").Size(150, 150).LayoutSize(150, 150).Image(UiBuilder::PANEL);
        auto* skillCell = cell.Object().AddComponent<BattleSkillCell>();
        cell.Children([&](UiBuilder& c) {
            c.Child("portrait").Stretch(8).Image().Out(skillCell->sourceHero);
            c.Child("fill").Stretch().Image().Out(skillCell->cdImage);
        });
        // The fill covers the whole cell, so it must let touches through or it would take the tap
        // meant for the cell.
        skillCell->cdImage->SetRaycastTarget(false);
        // The template stays hidden; the bar shows the cells it makes from it.
        cell.Active(false);
        bar->skillCellPrefab = engine::Ref<BattleSkillCell>(skillCell);
        return bar;
    }
    // Keeps the order of manager.heroes, which the tests rely on when they speak of the first or
    // last soldier. Units without hero data are skipped.
    static std::vector<HeroBase*> UnitsOf(BattleManager& manager, int heroId) {
        std::vector<HeroBase*> out;
        for (HeroBase* unit : Live(manager.heroes)) {
            if (unit->heroData && unit->heroData->HeroId == heroId) out.push_back(unit);
        }
        return out;
    }
    // Makes an entry with nothing but a cool-down and its progress, enough for the ordering. A
    // timer of 0 means fresh, above 0 means started.
    static std::shared_ptr<MoInformation> Fresh(float cd, float timer) {
        auto info = std::make_shared<MoInformation>();
        info->cd = cd;
        info->cdTimer = timer;
        return info;
    }
    void Tap(const engine::SceneObject& object) {
        const auto corners = engine::RectTransform::Of(&object)->WorldCorners();
        // Opposite corners averaged give the centre. Corner positions serve directly as touch
        // positions because the bar sits on an overlay canvas.
        const glm::vec2 p = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        input.Push(engine::InputEvent::PointerDown(p));
        engine::Engine::Tick(STEP);
        // Press and release fall in separate frames, so the event system sees both.
        input.Push(engine::InputEvent::PointerUp(p));
        engine::Engine::Tick(STEP);
    }

    RecordingGroupCaster groupCaster;
};

TEST_F(BattleSkillBarTest, HeroesGetOwnEntriesAndEachSoldierKindOneSharedEntryAtItsFirstSoldier) {
    // Five heroes give four entries, because the two groups of hero 11 on slots 1 and 3 share one:
    // 23, 11, 25, 12 in board order.
    Own(23, 1, 0);
    Own(11, 1, 1);
    Own(25, 1, 2);
    Own(11, 1, 3);
    Own(12, 1, 4);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    const auto entries = BattleSkillGenerator::GenerationMoInformation(manager->heroes);
    ASSERT_EQ(entries.size(), 4u);
    auto& groups = BattleSkillGenerator::armServicesSkillDict();
    EXPECT_EQ(entries[0]->heroBases.at(0).Get(), UnitsOf(*manager, 23).at(0));
    // Compares pointers: the bar's entry is the very object kept in the dictionary, not a copy,
    // which is how its cool-down can outlive a battle.
    EXPECT_EQ(entries[1], groups.at(11)->moInformation) << "the first group at its first soldier";
    EXPECT_EQ(entries[2]->heroBases.at(0).Get(), UnitsOf(*manager, 25).at(0));
    EXPECT_EQ(entries[3], groups.at(12)->moInformation);
    // The shared entry lists every soldier of both groups of hero 11, and the row of skill 61.
    const std::vector<HeroBase*> soldiers = UnitsOf(*manager, 11);
    ASSERT_GE(soldiers.size(), 2u);
    ASSERT_EQ(entries[1]->heroBases.size(), soldiers.size());
    for (std::size_t i = 0; i < soldiers.size(); ++i) EXPECT_EQ(entries[1]->heroBases[i].Get(), soldiers[i]);
    EXPECT_EQ(entries[1]->skill->Id, 61);
    EXPECT_EQ(entries[3]->operationType, ManualOperationType::Immediately);
    // The cool-downs are checked against the generator's limits, not against fixed values.
    for (const auto& e : entries) {
        EXPECT_GE(e->cd, BattleSkillGenerator::MIN_COOL_DOWN);
        EXPECT_LE(e->cd, BattleSkillGenerator::MAX_COOL_DOWN);
    }
    // Asked again (the next battle): the members are those of this call only.
    const auto again = BattleSkillGenerator::GenerationMoInformation(manager->heroes);
    // The shared entry is reused by the second call. If its members were added to without being
    // cleared first, the count would double here.
    EXPECT_EQ(again[1]->heroBases.size(), soldiers.size());
    EXPECT_NE(again[0], entries[0]) << "hero entries are made anew";
}

TEST_F(BattleSkillBarTest, TheBarPutsStartedEntriesByProgressBeforeFreshOnesByShortestCoolDown) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> entries;  // cd, cdTimer
        std::vector<int> order;                        // indexes into entries, as laid out
    };
    // Progress is the timer divided by the cool-down. In the third case that is 2/10 = 20%, 6/8 =
    // 75% and 7/7 = 100%, so the started ones come as 3, 1, 0 and the fresh entry 2 follows,
    // although its cool-down of 6 is the shortest.
    const std::vector<Case> cases = {
        {"fresh, shortest first", {{8.f, 0.f}, {6.f, 0.f}, {9.5f, 0.f}}, {1, 0, 2}},
        {"a carried group first", {{6.f, 0.f}, {10.f, 3.f}, {7.f, 0.f}}, {1, 0, 2}},
        {"started by progress", {{10.f, 2.f}, {8.f, 6.f}, {6.f, 0.f}, {7.f, 7.f}}, {3, 1, 0, 2}},
        {"one entry", {{9.f, 0.f}}, {0}},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleSkillSelection* bar = MakeBar();
        std::vector<std::shared_ptr<MoInformation>> entries;
        for (const auto& [cd, timer] : c.entries) entries.push_back(Fresh(cd, timer));
        bar->Setup(entries);
        ASSERT_EQ(bar->battleSkillCells.size(), c.order.size());
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            // The order holds indexes into the test's own list, so what is compared is the
            // identity of the entry and not its numbers.
            EXPECT_EQ(bar->battleSkillCells[i]->moInformation, entries[static_cast<std::size_t>(c.order[i])]) << i;
            EXPECT_EQ(bar->battleSkillCells[i]->GetTransform().Parent(), bar->battleSkillContainer.Get());
        }
        // Each case gets a new bar, and the old one is destroyed so that no cells pile up in the
        // scene.
        engine::SceneObject::Destroy(bar->GetSceneObject());
    }
}

TEST_F(BattleSkillBarTest, AutoSkillReleasesEachCoolDownAndOtherwiseATapStartsAiming) {
    Own(23, 1, 0);
    Enemy(25, 1, 0);
    BattleManager* manager = LoadWithAiming();
    ASSERT_NE(manager, nullptr);
    // The tap further down travels as pointer input, and it takes an event system to pass that on
    // to the cell.
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    manager->DoBattleStart();
    BattleSkillSelection* bar = MakeBar();
    bar->Setup(BattleSkillGenerator::GenerationMoInformation(manager->heroes));
    ASSERT_EQ(bar->battleSkillCells.size(), 1u);
    BattleSkillCell* cell = bar->battleSkillCells[0].Get();
    std::shared_ptr<MoInformation> entry = cell->moInformation;
    int releases = 0;
    int aimed = 0;
    // Replaces the cast itself with a counter. The cell's own handler is separate and still runs,
    // which is why the cool-down restarts below.
    entry->casterRelease = [&releases, &aimed](ReleaseSkillParameter* p) {
        ++releases;
        if (p != nullptr) ++aimed;
    };
    // Rounded down and raised by one, so that this many frames cover the whole cool-down.
    const int cdFrames = static_cast<int>(entry->cd / STEP) + 1;

    manager->autoSkill = true;
    // The bar is updated by hand before every engine frame. This loop stops two frames early,
    // while the cool-down must still be running.
    for (int i = 0; i < cdFrames - 2; ++i) bar->OnUpdate(), engine::Engine::Tick(STEP);
    EXPECT_EQ(releases, 0);
    EXPECT_GT(cell->cdImage->FillAmount(), 0.f);
    // These three frames carry the count from two short of cdFrames to one past it, so the release
    // has to fall within them.
    for (int i = 0; i < 3; ++i) bar->OnUpdate(), engine::Engine::Tick(STEP);
    EXPECT_EQ(releases, 1) << "released as the cool-down ends";
    EXPECT_EQ(aimed, 0) << "an automatic cast has no aim";
    EXPECT_EQ(cell->skillStatus, SkillStatus::Cooling);
    // The timer restarted during the last three frames, so it cannot have counted more than that.
    EXPECT_LT(entry->cdTimer, 3 * STEP);
    for (int i = 0; i < cdFrames + 2; ++i) bar->OnUpdate(), engine::Engine::Tick(STEP);
    EXPECT_EQ(releases, 2) << "and again a cool-down later";

    // Auto-skill off: the cell waits ready for a tap, which hands the entry to the aiming mode.
    manager->autoSkill = false;
    // Long enough for a full cool-down, so the missing third release comes from auto-skill being
    // off and not from waiting too little.
    for (int i = 0; i < cdFrames + 2; ++i) bar->OnUpdate(), engine::Engine::Tick(STEP);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(cell->skillStatus, SkillStatus::ReadyOn);
    Tap(*cell->GetSceneObject());
    EXPECT_TRUE(centre->IsOperationMode());
    EXPECT_EQ(centre->Entry(), entry);
    // Thirty frames follow with the bar still being updated; exact equality holds only if the
    // timer is not touched at all.
    const float timer = entry->cdTimer;
    for (int i = 0; i < 30; ++i) bar->OnUpdate(), engine::Engine::Tick(STEP);
    EXPECT_EQ(entry->cdTimer, timer) << "nothing cools while aiming";
    Lift(glm::vec3(15.f, 0.f, 0.f));  // over the field, away from the bar
    EXPECT_FALSE(centre->IsOperationMode());
    // Lifting the finger makes the third release, and the first that comes with aiming data.
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(aimed, 1);
    EXPECT_EQ(cell->skillStatus, SkillStatus::Cooling) << "the cell's handler restarted the cool-down";
}

TEST_F(BattleSkillBarTest, ACellFreezesWhenItsCastersAreGoneAndAGoneCellsHandlerIsDropped) {
    // One hero and two groups of the same soldier kind give two cells.
    Own(23, 1, 0);
    Own(11, 1, 1);
    Own(11, 1, 2);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    manager->DoBattleStart();
    BattleSkillSelection* bar = MakeBar();
    bar->Setup(BattleSkillGenerator::GenerationMoInformation(manager->heroes));
    ASSERT_EQ(bar->battleSkillCells.size(), 2u);
    BattleSkillCell* group = nullptr;
    BattleSkillCell* hero = nullptr;
    // The order of the cells follows the cool-downs, so the cells are told apart by their skill
    // and not by their place.
    for (const auto& ref : bar->battleSkillCells) {
        (ref->moInformation->skill->Id == 61 ? group : hero) = ref.Get();
    }
    ASSERT_TRUE(group && hero);
    // The hero dies: its cell freezes for good, grey, full.
    UnitsOf(*manager, 23).at(0)->battleHero->Hp = 0.f;
    // The death is set straight on the unit's Hp; the cell learns of it when the bar next updates.
    bar->OnUpdate();
    EXPECT_EQ(hero->skillStatus, SkillStatus::Freeze);
    EXPECT_EQ(hero->cdImage->FillAmount(), 1.f);
    EXPECT_EQ(hero->sourceHero->Color(), BattleSkillCell::GREY);
    // The group cell lives while one soldier of either group does; the release uses the first living.
    std::vector<HeroBase*> soldiers = UnitsOf(*manager, 11);
    ASSERT_GE(soldiers.size(), 2u);
    // Stops one short of the end, so the last soldier in the list is the sole survivor.
    for (std::size_t i = 0; i + 1 < soldiers.size(); ++i) soldiers[i]->battleHero->Hp = 0.f;
    bar->OnUpdate();
    EXPECT_NE(group->skillStatus, SkillStatus::Freeze);
    // The callback is called directly with no aiming data, so neither a tap nor a finished
    // cool-down is needed for the cast.
    group->moInformation->releaseCallback(nullptr);
    ASSERT_EQ(groupCaster.casts.size(), 1u);
    // The survivor is last in the list, so the release has to pass over every dead soldier before
    // it.
    EXPECT_EQ(groupCaster.casts[0].caster.Get(), soldiers.back());
    EXPECT_EQ(groupCaster.casts[0].type, "BurningFlame");
    // A second bar bound to the shared entry, then gone: its handler no longer runs.
    std::shared_ptr<MoInformation> shared = group->moInformation;
    EXPECT_EQ(shared->LiveHandlerCount(), 1);
    // The count would be 2 if the old cell's handler lingered beside the new one. The cells behind
    // group and hero are gone from here on, which is why the entry was copied to shared first.
    bar->Setup({shared});
    EXPECT_EQ(shared->LiveHandlerCount(), 1) << "the old cells went with the new set-up";
    engine::SceneObject::Destroy(bar->GetSceneObject());
    EXPECT_EQ(shared->LiveHandlerCount(), 0);
    // The 4 is a marker: a handler still bound would restart the cool-down and change it. The cast
    // belongs to the entry and not to the cell, so it is still made and the count goes to 2.
    shared->cdTimer = 4.f;
    shared->releaseCallback(nullptr);
    EXPECT_EQ(shared->cdTimer, 4.f) << "no handler of a gone cell ran";
    ASSERT_EQ(groupCaster.casts.size(), 2u);
    // The last soldier dies: no cast at all.
    soldiers.back()->battleHero->Hp = 0.f;
    // With no living soldier there is no caster to name, so the count stays at 2.
    shared->releaseCallback(nullptr);
    EXPECT_EQ(groupCaster.casts.size(), 2u);
}

TEST_F(BattleSkillBarTest, TheGroupsCarryTheirCoolDownAcrossBattlesUntilTheProcessReset) {
    auto& groups = BattleSkillGenerator::armServicesSkillDict();
    // No battle is loaded in this test: both groups have their entry from the dictionary alone.
    ASSERT_TRUE(groups.at(11)->moInformation);
    ASSERT_TRUE(groups.at(12)->moInformation);
    const std::shared_ptr<MoInformation> before = groups.at(11)->moInformation;
    // Changed through the shared pointer and read back through a new lookup, which shows that the
    // lookup does not build the entry again.
    before->cdTimer = 5.f;
    EXPECT_EQ(BattleSkillGenerator::armServicesSkillDict().at(11)->moInformation->cdTimer, 5.f) << "carried";
    engine::ProcessState::ResetAll();
    DatabaseHelper::UseConnection(&db);  // the reset let go of the fixture's database
    // Installed again after the reset, so that a cast by the old entry would be recorded; without
    // a caster the empty list at the end would prove nothing.
    engine::Services::InstallBorrowed<IGroupSkillCaster>(&groupCaster);
    // The dictionary is asked for again instead of using the reference taken before the reset.
    const std::shared_ptr<MoInformation> after = BattleSkillGenerator::armServicesSkillDict().at(11)->moInformation;
    ASSERT_TRUE(after);
    // The old entry is still held by before, so the two addresses cannot be the same by chance.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->cdTimer, 0.f);
    before->releaseCallback(nullptr);  // an entry kept past the reset casts nothing
    EXPECT_TRUE(groupCaster.casts.empty());
}

}  // namespace
