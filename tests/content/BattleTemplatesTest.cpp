// The battle content: the unit kinds and roster read from data, one unit template per roster hero
// carrying its kind's agent and animator, the unit animator's rhythm (approach end, one attack loop
// point and hit per pass, skill hits), and the battle scene template's board.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/TempFolder.h"

#include "battle/anim/AnimHeroAnim.h"
#include "battle/effects/SceneRoot.h"
#include "battle/manager/BattleManager.h"
#include "battle/slots/HeroPlaceholder.h"
#include "content/BattleContent.h"
#include "content/BattleSceneTemplate.h"
#include "ui/scene/SceneMag.h"
#include "content/GameServices.h"
#include "content/HeroTemplates.h"
#include "content/UnitAnimatorFactory.h"
#include "content/UnitKindTable.h"
#include "skills/anim/KelvarHeroAnim.h"
#include "skills/units/KelvarHeroBase.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorRuntime.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "skills/bullets/Bullet.h"
#include "battle/services/HeroStatusBar.h"
#include "skills/units/ShooterAnimHero.h"
#include "skills/units/ShooterAnimSoldier.h"
#include "skills/units/SoldierBase.h"

namespace {

const char* const KINDS =
    "# comment\n"
    "Kind,AgentRadius,AgentHeight,AttackClip,AttackHit,SkillClip,SkillHit,Skill2Clip,Skill2Hit,DieClip\n"
    "Melee,1.2,3.6,1,0.45,1.6,0.8,1.2,0.6,1\n"
    "Broken,x,3.6,1,0.45,1.6,0.8,1.2,0.6,1\n"
    "Zero,0,3.6,1,0.45,1.6,0.8,1.2,0.6,1\n";

// Counts entries into the state it is attached to. The counter belongs to the test and is held by
// plain pointer, so it must outlive the animator that runs this behaviour.
class EntryCounter : public engine::StateMachineBehaviour {
public:
    explicit EntryCounter(int* count) : count_(count) {}
    void OnStateEnter(engine::AnimatorRuntime&, const engine::AnimatorStateInfo&, int) override { ++*count_; }

private:
    int* count_;
};

}  // namespace

// Each bad roster row is parsed after a good hero 7, to show that a bad row costs just itself,
// while a missing column fails the whole parse.
TEST(BattleTemplatesTest, UnreadableKindsAndRosterRowsAreSkippedWithALogLine) {
    struct Row {
        const char* line;
        const char* log;
    };
    // One fault per row: a body kind that KINDS does not define, an id that is not a number, a
    // ranged flag that is not a number, and an id already taken by the good row.
    const std::vector<Row> rows = {
        {"5,Bad,X,Animator,Nowhere,0,101", "unknown body kind \"Nowhere\""},
        {"x,Bad,X,Animator,Melee,0,101", "unreadable roster row"},
        {"6,Bad,X,Animator,Melee,yes,101", "unreadable roster row"},
        {"7,Twice,X,Animator,Melee,0,101", "listed twice"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // A fresh capture and table per row, so a message logged for one row cannot satisfy the
        // check for the next.
        engine::LogCapture log;
        UnitKindTable table;
        const std::string roster = std::string("HeroId,Name,UnitClass,AnimKind,BodyKind,Ranged,SoldierId\n") +
                                   "7,Good,X,Animator,Melee,1,102\n" + row.line + "\n";
        // Parse still returns true here: skipped rows are reported through the log, not through
        // the result.
        ASSERT_TRUE(table.Parse(roster, KINDS));
        // The good row stays and the bad one adds nothing; for the repeated id 7 this also means a
        // single entry.
        EXPECT_EQ(table.Roster().size(), 1u);
        EXPECT_NE(table.FindHero(7), nullptr);
        EXPECT_TRUE(log.Contains(row.log, engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("line 4: unreadable unit kind", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("line 5: unreadable unit kind", engine::LogLevel::Error));
        EXPECT_EQ(table.FindKind("Broken"), nullptr);
        ASSERT_NE(table.FindKind("Melee"), nullptr);
        EXPECT_FLOAT_EQ(table.FindKind("Melee")->approachClip, UnitKindTable::DEFAULT_APPROACH_SECONDS);
    }
    engine::LogCapture log;
    // The header lacks the required columns, so no row can be read and the result is false, unlike
    // the bad rows above.
    EXPECT_FALSE(UnitKindTable().Parse("HeroId,Name\n1,A\n", KINDS));
    EXPECT_TRUE(log.Contains("no column UnitClass", engine::LogLevel::Error));
}

// Drives the described controller with a clock of its own and records the time of each event. The
// steps run on from one another: the animator keeps its state, parameters and position in the clip
// between them, so reordering them changes the expected counts.
TEST(BattleTemplatesTest, TheUnitAnimatorKeepsTheKindsRhythm) {
    UnitKind kind;
    kind.kind = "RhythmTest";
    kind.approachClip = 0.5f;
    kind.attackClip = 1.f;
    kind.attackHit = 0.45f;
    kind.skillClip = 1.6f;
    kind.skillHit = 0.8f;
    // The description is edited before Build, which is how the counting behaviour gets into the
    // attack state.
    engine::AnimatorControllerDef def = UnitAnimatorFactory::Describe(kind);
    int attackEntries = 0;
    for (engine::AnimatorStateDef& state : def.layers[0].stateMachine.states) {
        if (state.name == "Attack") {
            // A factory rather than an instance is stored; whatever it makes writes to the same
            // attackEntries.
            state.behaviours.push_back([&attackEntries] { return std::make_unique<EntryCounter>(&attackEntries); });
        }
    }
    engine::AnimatorRuntime animator(engine::AnimatorController::Build(def));
    std::vector<std::pair<float, std::string>> events;
    float clock = 0.f;
    animator.AddEventReceiver("FrameCallback", [&](const engine::AnimationEvent& e) {
        events.emplace_back(clock, e.def->stringParameter);
    });
    // Skill events carry a number where the others carry a string; the prefix turns skill 1 into
    // "Skill1" so both kinds fit one list.
    animator.AddEventReceiver("FrameCallback_Skill", [&](const engine::AnimationEvent& e) {
        events.emplace_back(clock, "Skill" + std::to_string(e.def->intParameter));
    });
    const float step = 1.f / 60.f;
    auto run = [&](float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
        // lose one: 2.9 s gives 174 frames.
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) {
            // The clock moves before the step, so an event is stamped with the end of the frame it
            // fell in; the time checks allow two frames for that.
            clock += step;
            animator.Step(step);
        }
    };

    animator.SetInteger("State", 1);
    run(1.f);
    // The run is twice the 0.5 s approach clip, so a single event also shows that the approach end
    // does not repeat.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, "ApproachEnd");
    EXPECT_NEAR(events[0].first, 0.5f, 2 * step);

    events.clear();
    animator.SetInteger("State", 3);
    // Hits fall near 0.45, 1.45 and 2.45 s and entries near 0, 1 and 2 s. Stopping at 2.9 s keeps
    // a fourth entry, due at about 3 s, out of the count.
    run(2.9f);
    // One hit and one entry of the attack state (the unit's attack loop point) per 1 s pass.
    ASSERT_EQ(events.size(), 3u);
    for (const auto& e : events) EXPECT_EQ(e.second, "Attack");
    EXPECT_EQ(attackEntries, 3);
    EXPECT_NEAR(events[1].first - events[0].first, 1.f, 2 * step);

    events.clear();
    // At double speed a pass lasts 0.5 s. The pass under way has about 0.1 s of clip left, gone in
    // 0.05 s, so hits come near 0.275 s and then each half second up to 2.775 s: six in 3 s.
    animator.SetFloat("AttackSpeed", 2.f);
    run(3.f);
    EXPECT_EQ(events.size(), 6u);

    events.clear();
    // Set before the cross-fade, so the index is in place when the skill's entry state is reached.
    animator.SetInteger("SkillIndex", 1);
    animator.CrossFade("Base Layer.Skill.EntryState", 0.f, 0);
    run(1.f);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].second, "Skill1");
    // The skill clip lasts 1.6 s, so after 1 s it is still playing although its hit at 0.8 s has
    // passed. With the attack speed of 2 applied it would have ended at 0.8 s, so that parameter
    // leaves skills alone.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).Name(), "Skill1");
    // Now 2 s in, past the end of the clip. State is still 3, which leads back to the attack.
    run(1.f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).Name(), "Attack");  // back through Idle

    // State still asks for the attack, so this also shows that the trigger wins over it.
    animator.SetTrigger("Die");
    run(0.1f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).Name(), "Die");
}

// Boots the game services on a temporary folder, then registers the battle content. The folder is
// a member, so it exists before SetUp and outlasts the Shutdown in TearDown.
class BattleContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        ASSERT_TRUE(BattleContent::Register());
    }
    void TearDown() override { GameServices::Shutdown(); }

    engine::testing::TempFolder folder{"battle-content"};
};

TEST_F(BattleContentTest, EveryRosterHeroHasAUnitTemplateOfItsKind) {
    const UnitKindTable& table = UnitKindTable::Game();
    // Guards the loop below, which would pass without checking anything on an empty roster.
    ASSERT_GE(table.Roster().size(), 30u);
    for (const RosterEntry& entry : table.Roster()) {
        SCOPED_TRACE(entry.name);
        const std::string path = HeroTemplates::PathOf(entry.heroId);
        ASSERT_TRUE(engine::TemplateRegistry::Has(path));
        engine::SceneObject* unit = engine::SceneObject::Instantiate(path);
        ASSERT_NE(unit, nullptr);
        const UnitKind* kind = table.FindKind(entry.bodyKind);
        ASSERT_NE(kind, nullptr);
        auto* agent = unit->GetComponent<engine::NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_FLOAT_EQ(agent->Radius(), kind->agentRadius);
        EXPECT_FLOAT_EQ(agent->Height(), kind->agentHeight);
        EXPECT_EQ(agent->ObstacleAvoidance(), HeroTemplates::UNIT_AVOIDANCE);
        HeroBase* hero = unit->GetComponent<HeroBase>();
        ASSERT_NE(hero, nullptr);
        EXPECT_NE(hero->heroStatusBar.Get(), nullptr);
        // rfind with position 0 can match just at the start, so this is a prefix test.
        const bool skeletal = entry.animKind.rfind("Skeletal", 0) == 0;
        // The two animation families exclude each other: a unit has either the animator pair or
        // the skeletal component, and a skeletal one also derives from KelvarHeroBase.
        EXPECT_EQ(unit->GetComponentInChildren<AnimHeroAnim>() != nullptr, !skeletal);
        EXPECT_EQ(unit->GetComponentInChildren<engine::Animator>() != nullptr, !skeletal);
        EXPECT_EQ(unit->GetComponentInChildren<KelvarHeroAnim>() != nullptr, skeletal);
        EXPECT_EQ(dynamic_cast<KelvarHeroBase*>(hero) != nullptr, skeletal);
        // Comparing each cast with its condition checks both directions: a ranged soldier must be
        // a ShooterAnimSoldier, and a melee one must not be.
        const bool soldier = entry.bodyKind == "Soldier";
        EXPECT_EQ(dynamic_cast<SoldierBase*>(hero) != nullptr, soldier);
        EXPECT_EQ(dynamic_cast<ShooterAnimSoldier*>(hero) != nullptr, soldier && entry.ranged);
        EXPECT_EQ(dynamic_cast<ShooterAnimHero*>(hero) != nullptr, !soldier && !skeletal && entry.ranged);
        EXPECT_EQ(dynamic_cast<ShooterHero*>(hero) != nullptr, skeletal && entry.ranged);
        if (auto* shooter = dynamic_cast<ShooterAnimHero*>(hero)) {
            EXPECT_NE(shooter->bullet.Get(), nullptr);
        }
        // Removed before the next hero is made, so units do not pile up over the roster.
        engine::SceneObject::Destroy(unit);
    }
    EXPECT_EQ(HeroTemplates::PathOf(7), "Prefabs/Hero/007");
}

TEST_F(BattleContentTest, TheBattleSceneHoldsBothBoardsTheGroundAndTheConductor) {
    engine::LogCapture quiet;  // no game database here: the conductor finds no line-up
    engine::SceneObject* scene = engine::SceneObject::Instantiate(BattleSceneTemplate::PATH);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(engine::Navigation::World(), nullptr);  // the ground built the navigation mesh
    engine::Transform* arena = scene->GetTransform().Find("Arena");
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->GetSceneObject()->Layer(), engine::LayerMask::NameToLayer("Plane"));
    BattleManager* manager = scene->GetComponentInChildren<BattleManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FLOAT_EQ(manager->battleTime_Sec, BattleSceneTemplate::BATTLE_SECONDS);
    EXPECT_FLOAT_EQ(manager->gridSize, 0.9f * BattleSceneTemplate::SLOT_SPACING);
    // Slots run from 0 to 8 on each side, and a slot's own position must equal the index it is
    // looked up by.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        HeroPlaceholder* own = manager->Slot(BattleHeroCamp::Self, i);
        HeroPlaceholder* enemy = manager->Slot(BattleHeroCamp::Enemy, i);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(own->position, i);
        EXPECT_EQ(enemy->battleHeroCamp, BattleHeroCamp::Enemy);
        const glm::vec3 a = own->GetTransform().Position();
        const glm::vec3 b = enemy->GetTransform().Position();
        // The player's side is at negative x; the next check then puts the enemy's at positive x.
        EXPECT_LT(a.x, 0.f);
        EXPECT_FLOAT_EQ(a.x, -b.x);  // mirrored across the centre line
        EXPECT_FLOAT_EQ(a.z, b.z);
        EXPECT_NE(own->heroContainer.Get(), nullptr);
        // Enemy slots never take presses: their marker is hidden.
        EXPECT_FALSE(enemy->bgImg->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(own->bgImg->GetSceneObject()->ActiveSelf());
    }
}

TEST_F(BattleContentTest, TheBattleSceneHoldsLooseEffectsAndASkillPointShakesItsCamera) {
    engine::LogCapture quiet;  // no game database here: the conductor finds no line-up
    // Through the scene switcher, whose scene on screen is the root loose effects go under.
    engine::Engine::SetFixedStep(true);
    // Loading spreads over frames, so the scene is not there right after the call; the loop ticks
    // until it is, and the limit turns a load that never ends into a failed assertion.
    SceneMag::Instance()->LoadScene(Scenes::Battle);
    for (int i = 0; i < 20 && SceneMag::CurrentRoot() == nullptr; ++i) engine::Engine::Tick(1.f / 60.f);
    engine::SceneObject* scene = SceneMag::CurrentRoot();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SceneRoot::Current(), &scene->GetTransform());

    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The camera must be at rest first, or the tween found at the end would prove nothing.
    EXPECT_FALSE(engine::Tweens::IsTweening(&camera->GetTransform()));
    // Created under the scene, so it goes when the scene is destroyed below.
    engine::SceneObject* unit = engine::SceneObject::Create("Unit", scene);
    AnimHeroAnim* anim = unit->AddComponent<AnimHeroAnim>();
    // Tried before point 1, because once that shake runs a tween would be found whatever this call
    // did.
    anim->FrameCallback_Skill(2);  // only the first skill point shakes
    EXPECT_FALSE(engine::Tweens::IsTweening(&camera->GetTransform()));
    anim->FrameCallback_Skill(1);
    EXPECT_TRUE(engine::Tweens::IsTweening(&camera->GetTransform()));

    engine::SceneObject::Destroy(scene);
    EXPECT_EQ(SceneRoot::Current(), nullptr);  // a gone scene holds nothing
}
