// The battle HUD as the game builds it, played through synthetic input on a fresh save: the battle
// button's checks, the control strip's switches, the pause dialog and the time scale through one
// fight, and the first-time steps when the HUD starts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/aim/ManualOperationCenter.h"
#include "battle/camera/TimeManager.h"
#include "battle/level/LevelManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/selection/BattleHeroCardList.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/skillbar/BattleSkillCell.h"
#include "battle/skillbar/BattleSkillSelection.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/HeroBase.h"
#include "battle/entries/QuickEntry.h"
#include "battle/guide/CommonGuideDialog.h"
#include "battle/guide/GuideKeys.h"
#include "battle/combat/AttackInfo.h"
#include "battle/combat/DamageResult.h"
#include "battle/unit/BattleHero.h"
#include "content/GameServices.h"
#include "content/battle/HudParts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "foundation/platform/FakePlatformAPI.h"
#include "skills/hud/BattleHeroCard.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "foundation/ostrel/StartupHook.h"
#include "meta/failure/FailureGuideManager.h"
#include "meta/startup/Launcher.h"
#include "skills/hud/ControlStrip.h"
#include "skills/hud/GameHUD.h"
#include "skills/hud/GamePauseDialog.h"
#include "tests/engine/TempFolder.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/scene/SceneMag.h"

namespace {

constexpr float STEP = 1.f / 60.f;
constexpr int SOLDIER_HERO = 11;  // a hero row of the soldier type
constexpr int PLAIN_HEROES[] = {23, 2, 3, 4, 5, 7, 8, 9, 10};

class GameHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Engine::SetFixedStep(true, STEP);
        Ostrel::StartupHook::Run();
        LaunchScene::Load();
        for (int i = 0; i < 600 && SceneMag::CurrentName() != Scenes::Home; ++i) engine::Engine::Tick(STEP);
        ASSERT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Home);
        SetLevelInChapter(1, 2);  // past the first level, which starts by itself
        // The recruit entry's one-time hand was given (it lets only the entry be pressed; the guides'
        // own tests play it).
        CPlayerPrefs::SetBool(GuideKeys::FirstRecruit, true);
        engine::Input::Attach(&input);
    }
    void TearDown() override {
        engine::Input::Reset();
        GameServices::Shutdown();
    }
    static HeroStore& Store() { return AccountRecord::Instance().GetHeroStore(); }
    // The account at the `level`-th level of `chapter`.
    static void SetLevelInChapter(int chapter, int level) {
        AccountRecord& account = AccountRecord::Instance();
        for (int overall = 1; overall <= 280; ++overall) {
            int c = 0, l = 0;
            AccountRecord::TotalLevelToChapterLevel(overall, c, l);
            if (c == chapter && l == level) {
                account.SetCurrentLevel(overall);
                account.CalculateChapter();
                LevelManager::Instance().LoadLevelData();  // that level's enemies
                return;
            }
        }
        FAIL() << "no level " << chapter << "-" << level;
    }
    // A line-up of `onBoard` heroes out of `owned` collected ones (the fresh save's hero counts).
    static void Team(int onBoard, int owned, int heroId = 0) {
        HeroStore& store = Store();
        for (int p = 0; p < 9; ++p) store.RemoveFightHero(p);
        for (int i = static_cast<int>(store.collectedHeroes.size()); i < owned; ++i) {
            ASSERT_TRUE(store.AddDefaultQualityHeroSilently(heroId != 0 ? heroId : PLAIN_HEROES[i % 9], 1));
        }
        for (int i = 0; i < onBoard; ++i) ASSERT_TRUE(store.UpdateFightHero(i, store.collectedHeroes[i]->Id));
        ASSERT_EQ(store.fightHeroInfos.size(), static_cast<std::size_t>(onBoard));
    }
    BattleManager* ShowBattle() {
        SceneMag::Instance()->LoadScene(Scenes::Battle);
        for (int i = 0; i < 40 && (SceneMag::CurrentName() != Scenes::Battle || SceneMag::CurrentRoot() == nullptr); ++i) {
            engine::Engine::Tick(STEP);
        }
        Frames(3);
        return BattleManager::CachedInstance();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    void Tap(glm::vec2 at) {
        input.Push(engine::InputEvent::PointerMove(at));
        input.Push(engine::InputEvent::PointerDown(at));
        engine::Engine::Tick(STEP);
        input.Push(engine::InputEvent::PointerUp(at));
        engine::Engine::Tick(STEP);
        engine::Engine::Tick(STEP);
    }
    void Tap(engine::SceneObject& object) {
        const std::optional<glm::vec2> at = engine::UiQuery::ScreenCentre(object);
        ASSERT_TRUE(at.has_value()) << engine::UiQuery::PathOf(object);
        ASSERT_EQ(engine::UiQuery::CoverAt(object, *at), nullptr) << engine::UiQuery::PathOf(object) << " is covered";
        Tap(*at);
    }
    static bool Shown(const char* text) { return !engine::UiQuery::VisibleTexts(text).empty(); }
    static GameHUD& Hud() {
        GameHUD* hud = GameHUD::Instance.Get();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    engine::testing::TempFolder folder{"game-hud"};
    engine::QueueInputSource input;
};

// [SECTION] The battle button

struct BattleClickCase {
    const char* name;
    int chapter;
    int onBoard;
    int owned;
    bool tip;       // "Select heroes."
    bool question;  // the short-formation confirmation
    bool starts;
};

class BattleClickCases : public GameHudTest, public ::testing::WithParamInterface<BattleClickCase> {};

TEST_P(BattleClickCases, TheBattleButtonChecksTheFormation) {
    const BattleClickCase& c = GetParam();
    SCOPED_TRACE(c.name);
    SetLevelInChapter(c.chapter, 2);
    ASSERT_NO_FATAL_FAILURE(Team(c.onBoard, c.owned));
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Status(), GameStatus::Ready);
    ASSERT_NE(Hud().battleButton.Get(), nullptr);
    Tap(*Hud().battleButton->GetSceneObject());
    EXPECT_EQ(Shown("Select heroes."), c.tip);
    EXPECT_EQ(Dialog<>::GetShowingDialog(ConfirmDialog::NAME) != nullptr, c.question);
    if (c.question) {
        EXPECT_TRUE(Shown("Your formation has fewer than 5 heroes."));
    }
    EXPECT_EQ(manager->Status() == GameStatus::Playing, c.starts);
    EXPECT_EQ(Hud().battleTopContent->ActiveInHierarchy(), c.starts) << "the battle layout comes with the start";
    if (!c.question) return;
    // Declining leaves the formation phase as it was; a second press asks again and OK starts.
    Dialog<>* question = Dialog<>::GetShowingDialog(ConfirmDialog::NAME);
    engine::SceneObject* cancel = nullptr;
    for (engine::Button* b : question->GetSceneObject()->GetComponentsInChildren<engine::Button>()) {
        if (b->GetSceneObject()->Name() == "cancelBtn") cancel = b->GetSceneObject();
    }
    ASSERT_NE(cancel, nullptr);
    Frames(40);  // the dialog's opening animation
    Tap(*cancel);
    Frames(30);
    EXPECT_EQ(Dialog<>::GetShowingDialog(ConfirmDialog::NAME), nullptr);
    EXPECT_EQ(manager->Status(), GameStatus::Ready);
    EXPECT_TRUE(Hud().bottomContainer->ActiveInHierarchy());
    EXPECT_FALSE(Hud().pauseBtn->GetSceneObject()->ActiveInHierarchy());
    Tap(*Hud().battleButton->GetSceneObject());
    Frames(40);
    question = Dialog<>::GetShowingDialog(ConfirmDialog::NAME);
    ASSERT_NE(question, nullptr);
    for (engine::Button* b : question->GetSceneObject()->GetComponentsInChildren<engine::Button>()) {
        if (b->GetSceneObject()->Name() == "confirmBtn") Tap(*b->GetSceneObject());
    }
    EXPECT_EQ(manager->Status(), GameStatus::Playing);
}

INSTANTIATE_TEST_SUITE_P(Formation, BattleClickCases,
                         ::testing::Values(BattleClickCase{"no hero on the board", 1, 0, 1, true, false, false},
                                           BattleClickCase{"chapter 1 with 2", 1, 2, 7, false, false, true},
                                           BattleClickCase{"chapter 2, 3 of 7 owned", 2, 3, 7, false, true, false},
                                           BattleClickCase{"chapter 2, 3 of 4 owned", 2, 3, 4, false, false, true},
                                           BattleClickCase{"chapter 2, 5 of 7 owned", 2, 5, 7, false, false, true}));

// [SECTION] The control strip

TEST_F(GameHudTest, ASoldierOnlyTeamCannotSwitchAutoSkillOnAndIsToldLevelOne) {
    HeroStore& store = Store();
    for (int p = 0; p < 9; ++p) store.RemoveFightHero(p);
    std::shared_ptr<HeroData> soldier = store.AddDefaultQualityHeroSilently(SOLDIER_HERO, 1);
    ASSERT_TRUE(soldier);
    ASSERT_TRUE(soldier->Hero && soldier->Hero->HeroType == HeroType::Solider);
    ASSERT_TRUE(store.UpdateFightHero(0, soldier->Id));
    CPlayerPrefs::SetBool(ControlStrip::AUTO_ON, true);  // even when chosen before
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    Tap(*Hud().battleButton->GetSceneObject());
    ASSERT_EQ(manager->Status(), GameStatus::Playing);
    ControlStrip& strip = *Hud().controlStrip.Get();
    EXPECT_FALSE(strip.autoSkillOn->ActiveSelf());
    EXPECT_TRUE(strip.autoSkillOff->ActiveSelf());
    EXPECT_FALSE(manager->autoSkill);
    Tap(*strip.autoSkillOff->Parent());
    EXPECT_TRUE(Shown("Pass level 1 unlock auto skill feature"));
    EXPECT_FALSE(manager->autoSkill);
    EXPECT_TRUE(CPlayerPrefs::GetBool(ControlStrip::AUTO_ON, false)) << "a locked switch changes nothing";
}

TEST_F(GameHudTest, InChapterOneSpeedUpIsLockedAndFromChapterTwoItToggles) {
    struct Row {
        int chapter;
        bool unlocked;
    };
    for (const Row row : {Row{1, false}, Row{2, true}}) {
        SCOPED_TRACE(row.chapter);
        SetLevelInChapter(row.chapter, 2);
        ASSERT_NO_FATAL_FAILURE(Team(1, 1));
        BattleManager* manager = ShowBattle();
        ASSERT_NE(manager, nullptr);
        Tap(*Hud().battleButton->GetSceneObject());
        ASSERT_EQ(manager->Status(), GameStatus::Playing);
        ControlStrip& strip = *Hud().controlStrip.Get();
        EXPECT_EQ(strip.speedUpOn->ActiveSelf(), row.unlocked);
        EXPECT_TRUE(strip.speedUpOff->ActiveSelf());
        Tap(*strip.speedUpOff->Parent());
        EXPECT_EQ(Shown("Pass chapter 1 speed up feature"), !row.unlocked);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), row.unlocked ? 1.5f : 1.f);
        EXPECT_EQ(CPlayerPrefs::GetBool(ControlStrip::SPEED_UP_ON, false), row.unlocked);
        EXPECT_EQ(strip.speedUpOff->ActiveSelf(), !row.unlocked);
        if (row.unlocked) {
            Tap(*strip.speedUpOff->Parent());
            EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
            EXPECT_FALSE(CPlayerPrefs::GetBool(ControlStrip::SPEED_UP_ON, true));
        }
        Dialog<>::CloseAllDialogs(false);
        SceneMag::Instance()->LoadScene(Scenes::Home);
        Frames(30);
    }
}

TEST_F(GameHudTest, AStoredAutoSkillChoiceStartsTheNextFightWithAutoSkill) {
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        CPlayerPrefs::SetBool(ControlStrip::AUTO_ON, stored);
        ASSERT_NO_FATAL_FAILURE(Team(1, 1));
        BattleManager* manager = ShowBattle();
        ASSERT_NE(manager, nullptr);
        EXPECT_FALSE(manager->autoSkill);
        Tap(*Hud().battleButton->GetSceneObject());
        ASSERT_EQ(manager->Status(), GameStatus::Playing);
        EXPECT_EQ(manager->autoSkill, stored);
        EXPECT_EQ(Hud().controlStrip->autoSkillOff->ActiveSelf(), !stored);
        SceneMag::Instance()->LoadScene(Scenes::Home);
        Frames(30);
    }
}

// [SECTION] The time scale through one fight

TEST_F(GameHudTest, TheTimeScaleFollowsSpeedUpPauseAimingAndTheEnd) {
    SetLevelInChapter(2, 2);
    // The entries unlocked before: no first-time guide stops the clock.
    CPlayerPrefs::SetBool(GameHUD::recruitEnable, true);
    CPlayerPrefs::SetBool(GameHUD::ascensionEnable, true);
    // A team whose heroes have main skills, so that the skill bar has cells to aim with.
    ASSERT_NO_FATAL_FAILURE(Team(5, 5));
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    Tap(*Hud().battleButton->GetSceneObject());
    ASSERT_EQ(manager->Status(), GameStatus::Playing);
    ControlStrip& strip = *Hud().controlStrip.Get();
    Tap(*strip.speedUpOff->Parent());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f) << "speed-up on";

    Tap(*Hud().pauseBtn->GetSceneObject());
    EXPECT_NE(Dialog<>::GetShowingDialog(GamePauseDialog::NAME), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f) << "paused";
    const float clock = manager->gameTime;
    Frames(30);
    EXPECT_FLOAT_EQ(manager->gameTime, clock) << "the battle clock stands still";
    Hud().OnPauseClick();  // the dialog covers the button: the HUD's own call
    EXPECT_EQ(Dialog<>::OpenDialogs().size(), 1u) << "a second press opens nothing";
    auto* pause = dynamic_cast<GamePauseDialog*>(Dialog<>::GetShowingDialog(GamePauseDialog::NAME));
    ASSERT_NE(pause, nullptr);
    engine::SceneObject* resume = nullptr;
    for (engine::Button* b : pause->GetSceneObject()->GetComponentsInChildren<engine::Button>()) {
        if (b->GetSceneObject()->Name() == "resumeBtn") resume = b->GetSceneObject();
    }
    ASSERT_NE(resume, nullptr);
    Tap(*resume);
    Frames(2);
    EXPECT_EQ(Dialog<>::GetShowingDialog(GamePauseDialog::NAME), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f) << "resumed at the chosen speed";

    // Aim: the first cell that gets ready.
    BattleSkillSelection& bar = *Hud().battleSkillSelection.Get();
    ASSERT_FALSE(bar.battleSkillCells.empty()) << "the HUD set the skill bar up";
    BattleSkillCell* ready = nullptr;
    for (int i = 0; i < 60 * 40 && ready == nullptr; ++i) {
        engine::Engine::Tick(STEP);
        for (const auto& ref : bar.battleSkillCells) {
            if (ref && ref->skillStatus == SkillStatus::ReadyOn) ready = ref.Get();
        }
    }
    ASSERT_NE(ready, nullptr) << "no skill got ready";
    Tap(*ready->GetSceneObject());
    ASSERT_TRUE(ManualOperationCenter::Instance && ManualOperationCenter::Instance->IsOperationMode());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f) << "aiming";
    Tap(*strip.speedUpOn->Parent());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f) << "the switch pressed while aiming keeps the aim frozen";
    EXPECT_TRUE(strip.speedUpOff->ActiveSelf()) << "the choice shows";
    EXPECT_FALSE(CPlayerPrefs::GetBool(ControlStrip::SPEED_UP_ON, true)) << "and is stored";
    EXPECT_TRUE(ManualOperationCenter::Instance->IsOperationMode());
    Tap(glm::vec2(540.f, 900.f));  // on the field, away from the interface: the skill goes
    EXPECT_FALSE(ManualOperationCenter::Instance->IsOperationMode());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f) << "released: the speed chosen while aiming";

    for (int i = 0; i < 60 * 120 && manager->Status() == GameStatus::Playing; ++i) engine::Engine::Tick(STEP);
    ASSERT_EQ(manager->Status(), GameStatus::Over);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f) << "battle end";
}

TEST_F(GameHudTest, PauseHomeLeavesNormalSpeedForTheHomeScene) {
    SetLevelInChapter(2, 2);
    ASSERT_NO_FATAL_FAILURE(Team(1, 1));
    CPlayerPrefs::SetBool(ControlStrip::SPEED_UP_ON, true);
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    Tap(*Hud().battleButton->GetSceneObject());
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    Tap(*Hud().pauseBtn->GetSceneObject());
    auto* pause = dynamic_cast<GamePauseDialog*>(Dialog<>::GetShowingDialog(GamePauseDialog::NAME));
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->homeBtn.Get(), nullptr);
    Tap(*pause->homeBtn->GetSceneObject());
    for (int i = 0; i < 60 && SceneMag::CurrentName() != Scenes::Home; ++i) engine::Engine::Tick(STEP);
    EXPECT_EQ(SceneMag::CurrentName(), Scenes::Home);
    Frames(10);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_FALSE(TimeManager::Instance().IsFrozen());
}

TEST_F(GameHudTest, TheReturnButtonLeavesForHomeBeforeTheFightAndIsGoneInIt) {
    ASSERT_NO_FATAL_FAILURE(Team(1, 1));
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Hud().levelText->GetText(), "1-2");
    ASSERT_TRUE(Hud().returnBtn->GetSceneObject()->ActiveInHierarchy());
    Tap(*Hud().returnBtn->GetSceneObject());
    for (int i = 0; i < 60 && SceneMag::CurrentName() != Scenes::Home; ++i) engine::Engine::Tick(STEP);
    EXPECT_EQ(SceneMag::CurrentName(), Scenes::Home);
    manager = ShowBattle();  // a fresh battle scene
    ASSERT_NE(manager, nullptr);
    Tap(*Hud().battleButton->GetSceneObject());
    ASSERT_EQ(manager->Status(), GameStatus::Playing);
    EXPECT_FALSE(Hud().returnBtn->GetSceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(Hud().prepareTopContent->ActiveInHierarchy());
    EXPECT_FALSE(Hud().bottomContainer->ActiveInHierarchy()) << "the hero list";
    EXPECT_TRUE(Hud().cardsContainer->ActiveInHierarchy()) << "the skill bar";
    EXPECT_TRUE(Hud().timeText->GetSceneObject()->ActiveInHierarchy());
}

// [SECTION] First-time steps

struct GuideCase {
    const char* name;
    int chapter;
    int level;
    bool recruitBefore;
    bool ascensionBefore;
    bool recruitAfter;
    bool ascensionAfter;
    bool upgradeStep;  // the upgrade step chose a slot (failure guide on)
};

class GuideCases : public GameHudTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(GuideCases, TheHudUnlocksOneEntryAScene) {
    const GuideCase& c = GetParam();
    SCOPED_TRACE(c.name);
    SetLevelInChapter(c.chapter, c.level);
    CPlayerPrefs::SetBool(GameHUD::recruitEnable, c.recruitBefore);
    CPlayerPrefs::SetBool(GameHUD::ascensionEnable, c.ascensionBefore);
    FailureGuideManager::Instance().IsGuideEnable = true;
    ASSERT_NO_FATAL_FAILURE(Team(1, 1));
    ASSERT_NE(ShowBattle(), nullptr);
    Frames(40);  // past the upgrade step's half second
    EXPECT_EQ(CPlayerPrefs::GetBool(GameHUD::recruitEnable, false), c.recruitAfter);
    EXPECT_EQ(CPlayerPrefs::GetBool(GameHUD::ascensionEnable, false), c.ascensionAfter);
    EXPECT_EQ(Hud().recruitEntry->GetSceneObject()->ActiveSelf(), c.recruitAfter);
    EXPECT_EQ(Hud().ascensionEntry->GetSceneObject()->ActiveSelf(), c.ascensionAfter);
    EXPECT_EQ(Hud().UpgradeGuideSlot() != nullptr, c.upgradeStep);
}

INSTANTIATE_TEST_SUITE_P(
    Unlocks, GuideCases,
    ::testing::Values(GuideCase{"level 2: nothing due", 1, 2, false, false, false, false, true},
                      GuideCase{"overall level 3 unlocks recruit", 1, 3, false, false, true, false, false},
                      GuideCase{"chapter 2: recruit first", 2, 1, false, false, true, false, false},
                      GuideCase{"chapter 2, recruit done: ascension", 2, 1, true, false, true, true, false},
                      GuideCase{"both done: the upgrade step", 2, 1, true, true, true, true, true}));

TEST_F(GameHudTest, TheChangeHeroGuideNeedsHeroThirteenAndLeadsToSixOnlyWhenThere) {
    struct Row {
        const char* name;
        std::vector<int> heroes;
        bool first;   // the guide on hero 13
        bool second;  // then the guide on hero 6
    };
    const Row rows[] = {{"no hero 13", {6}, false, false}, {"13 without 6", {13}, true, false}, {"13 and 6", {13, 6}, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroStore& store = Store();
        for (int id : row.heroes) ASSERT_TRUE(store.AddDefaultQualityHeroSilently(id, 1));
        ASSERT_NE(ShowBattle(), nullptr);
        Frames(10);
        Hud().GuideToChangeHero();
        Frames(10);
        auto* guide = dynamic_cast<CommonGuideDialog*>(Dialog<>::GetShowingDialog(CommonGuideDialog::NAME));
        EXPECT_EQ(guide != nullptr, row.first);
        if (guide != nullptr) {
            EXPECT_TRUE(Shown("It's time to see what your new hero got"));
            guide->GuideBtnClick();
            Frames(10);
            EXPECT_EQ(Dialog<>::GetShowingDialog(CommonGuideDialog::NAME) != nullptr, row.second);
            Dialog<>::CloseAllDialogs(false);
        }
        for (const int id : row.heroes) {
            for (const auto& hero : std::vector<std::shared_ptr<HeroData>>(store.collectedHeroes)) {
                if (hero->HeroId == id) store.RemoveCollectedHero(*hero);
            }
        }
        SceneMag::Instance()->LoadScene(Scenes::Home);
        Frames(30);
    }
}

TEST_F(GameHudTest, TheFirstFightGuideEndsOnTheBattleButtonAndIsRememberedAfterItsPress) {
    ASSERT_NO_FATAL_FAILURE(Team(0, 1));
    BattleManager* manager = ShowBattle();
    ASSERT_NE(manager, nullptr);
    Frames(10);
    ASSERT_TRUE(Hud().EquipHeroGuide());
    Frames(10);
    EXPECT_TRUE(Shown("Tap on Shelob\u2018s portrait, let him join the fight"));
    auto* guide = dynamic_cast<CommonGuideDialog*>(Dialog<>::GetShowingDialog(CommonGuideDialog::NAME));
    ASSERT_NE(guide, nullptr);
    guide->GuideBtnClick();  // the card: the hero joins the line-up
    Frames(10);
    EXPECT_TRUE(Shown("Now press \"Battle\"! There's no time to lose."));
    EXPECT_FALSE(CPlayerPrefs::GetBool(GameHUD::firstBattleGuide, false));
    Tap(*Hud().battleButton->GetSceneObject());
    Frames(5);
    EXPECT_TRUE(CPlayerPrefs::GetBool(GameHUD::firstBattleGuide, false));
    EXPECT_EQ(manager->Status(), GameStatus::Playing) << "the guided press is the battle button's own";
    EXPECT_FALSE(Hud().EquipHeroGuide()) << "once only";
}


// [SECTION] Hero cards

// A card made from its template on the HUD, for the first own unit with a main skill.
class HeroCardTest : public GameHudTest {
protected:
    void StartFight() {
        CPlayerPrefs::SetBool(GameHUD::recruitEnable, true);
        CPlayerPrefs::SetBool(GameHUD::ascensionEnable, true);
        ASSERT_NO_FATAL_FAILURE(Team(5, 5));
        manager = ShowBattle();
        ASSERT_NE(manager, nullptr);
        Tap(*Hud().battleButton->GetSceneObject());
        ASSERT_EQ(manager->Status(), GameStatus::Playing);
        for (const engine::Ref<HeroBase>& ref : manager->heroes) {
            if (ref && ref->GetHeroSkillByIndex(0) != nullptr && unit == nullptr) unit = ref.Get();
        }
        ASSERT_NE(unit, nullptr);
        engine::SceneObject* made = engine::SceneObject::Instantiate(HudParts::CARD_TEMPLATE, Hud().GetSceneObject());
        ASSERT_NE(made, nullptr);
        card = made->GetComponent<BattleHeroCard>();
        ASSERT_NE(card, nullptr);
        card->InitData(*unit);
        Frames(1);
    }
    BattleHero& Sheet() { return *unit->battleHero; }
    float Energy() const { return card->energySlider->Value(); }
    bool Touchable() const { return card->clickCanvas->BlocksRaycasts(); }
    glm::vec3 Scale() const { return card->root->LocalScale(); }
    // Real frames while the battle stands still: the card's animations run on unscaled time.
    void FrozenFrames(int n) {
        TimeManager::Instance().Hold(TimeManager::Freeze::Pause);
        Frames(n);
        TimeManager::Instance().Release(TimeManager::Freeze::Pause);
    }
    BattleManager* manager = nullptr;
    HeroBase* unit = nullptr;
    BattleHeroCard* card = nullptr;
};

TEST_F(HeroCardTest, ACardShowsItsUnitAndGetsReadyWhenTheEnergyIsFull) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    EXPECT_EQ(card->name->GetText(), Sheet().Name);
    EXPECT_FLOAT_EQ(card->hpSlider->Value(), 1.f);
    EXPECT_FALSE(card->dieShadow->ActiveSelf());
    EXPECT_FALSE(card->bgFrame->Enabled());
    EXPECT_FALSE(card->hero->Sprite().empty()) << "the portrait";
    manager->autoSkill = false;
    Sheet().Energy = Sheet().EnergyMax() / 2;
    card->AddEnergy(100.f);
    EXPECT_FLOAT_EQ(Energy(), 0.5f) << "the bar reads the sheet";
    EXPECT_FALSE(Touchable());
    EXPECT_FALSE(card->skillReadyFlag->ActiveSelf());
    card->OnUseSkill();
    EXPECT_EQ(Sheet().Energy, Sheet().EnergyMax() / 2) << "a tap while charging does nothing";

    Sheet().Energy = Sheet().EnergyMax();
    card->AddEnergy(0.f);
    EXPECT_FLOAT_EQ(Energy(), 1.f);
    EXPECT_TRUE(Touchable());
    EXPECT_TRUE(card->skillReadyFlag->ActiveSelf());
    FrozenFrames(30);
    EXPECT_NEAR(Scale().y, BattleHeroCard::READY_SCALE.y, 1e-3f) << "grown, also while the battle stands still";
    card->OnUseSkill();
    EXPECT_EQ(Sheet().Energy, Sheet().EnergyMax()) << "with auto skill off nothing is released";
}

TEST_F(HeroCardTest, WithAutoSkillOnAFullCardReleasesAtOnceWithoutGrowing) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    manager->autoSkill = true;
    Sheet().Energy = Sheet().EnergyMax();
    card->AddEnergy(0.f);
    EXPECT_EQ(Sheet().Energy, 0) << "the main skill went";
    FrozenFrames(30);
    EXPECT_NEAR(Scale().y, 1.f, 1e-3f) << "no grow before the release";
}

TEST_F(HeroCardTest, AfterAReleaseTheCardResetsAnimatesAndReports) {
    FakePlatformAPI* platform = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartFight());
    platform = FakePlatformAPI::Install();
    struct Row {
        bool autoSkill;
        int framesToRest;  // until the card is back at scale 1
    };
    for (const Row row : {Row{false, 15}, Row{true, 75}}) {
        SCOPED_TRACE(row.autoSkill);
        manager->autoSkill = row.autoSkill;
        Sheet().Energy = Sheet().EnergyMax() - 1;
        card->AddEnergy(0.f);
        card->AfterReleaseSkill();
        EXPECT_FLOAT_EQ(Energy(), 0.f);
        EXPECT_FALSE(Touchable());
        EXPECT_FALSE(card->skillReadyFlag->ActiveSelf());
        FrozenFrames(row.autoSkill ? 20 : 2);
        if (row.autoSkill) {
            EXPECT_GT(Scale().y, 1.1f) << "grown and held first";
        }
        FrozenFrames(row.framesToRest);
        EXPECT_NEAR(Scale().y, 1.f, 1e-3f) << "back to its size";
    }
    const std::vector<std::string> reports = platform->CallsOf("ReportEvent");
    int skillReports = 0;
    for (const std::string& call : reports) {
        if (call.find("battle") != std::string::npos && call.find("skill") != std::string::npos &&
            call.find(Sheet().Name) != std::string::npos) {
            ++skillReports;
        }
    }
    EXPECT_EQ(skillReports, 2) << "one report per release";
}

TEST_F(HeroCardTest, HitsReachTheMappedCardThroughTheHudUntilTheUnitDies) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    Hud().id2battleHeroCard.emplace_back(engine::Ref<HeroBase>(unit), engine::Ref<BattleHeroCard>(card));
    const float max = Sheet().MaxHp;
    unit->Injured(AttackInfo{}, DamageResult{false, max * 0.75f});
    EXPECT_NEAR(card->hpSlider->Value(), Sheet().Hp / max, 1e-4f);
    EXPECT_LT(card->hpSlider->Value(), 0.3f) << "the hit reached the card through the HUD";
    EXPECT_FALSE(card->dieShadow->ActiveSelf());
    Sheet().Energy = Sheet().EnergyMax();
    card->AddEnergy(0.f);
    ASSERT_TRUE(card->skillReadyFlag->ActiveSelf());
    unit->Injured(AttackInfo{}, DamageResult{false, max});
    EXPECT_FLOAT_EQ(card->hpSlider->Value(), 0.f);
    EXPECT_TRUE(card->dieShadow->ActiveSelf()) << "dead";
    EXPECT_FALSE(Touchable());
    EXPECT_FALSE(card->skillReadyFlag->ActiveSelf());
    EXPECT_NEAR(Scale().y, 1.f, 1e-3f);
    card->AddEnergy(0.f);
    EXPECT_FALSE(card->skillReadyFlag->ActiveSelf()) << "a dead unit's card changes no more";
}

}  // namespace
