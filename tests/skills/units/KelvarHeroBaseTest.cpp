// The skeletal wrapper and its unit classes: the attack event, time scales around a release, the
// gunman's tracks, the shooter's aim cone, a flinch in the attack loop, and a wrong wrapper.

#include "skills/units/KelvarHeroBase.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "skills/BuffScene.h"
#include "skills/anim/KelvarHeroAnim.h"

namespace {

using bufftest::BuffScene;

// The clip names are the ones MakeSkeletal hands to the wrapper, so the two must change together.
// Only "attack" carries an event, "hit" at 0.5 s, halfway through its 1 s; the tests' timings rest
// on that.
std::shared_ptr<const engine::SkeletonData> Skeleton() {
    return engine::SkeletonData::Create(
        "knight", {{"idle", 1.f, {}},
                   {"run", 0.8f, {}},
                   {"attack", 1.f, {{"hit", 0.5f}}},
                   {"aim", 1.f, {}},
                   {"injure", 0.3f, {}},
                   {"die", 1.f, {}},
                   {"win", 1.f, {}}});
}

class KelvarHeroBaseTest : public BuffScene {
protected:
    // A skeletal unit of class T: the skeleton and its wrapper on the model child.
    template <class T, class Wrapper = KelvarHeroAnim>
    T* MakeSkeletal(const std::string& name, glm::vec3 at, BattleHeroCamp camp) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // Kept inactive until the wrapper has its clip names and the unit its event name, so that
        // whatever runs on activation finds them set.
        object->SetActive(false);
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::NavMeshAgent>();
        engine::SceneObject* model = engine::SceneObject::Create("Model", object);
        model->AddComponent<engine::SkeletonAnimation>(Skeleton());
        auto* wrapper = model->AddComponent<Wrapper>();
        wrapper->IdleName = "idle";
        wrapper->ApproachName = wrapper->RunName = "run";
        wrapper->AtkName = "attack";
        wrapper->InjureName = "injure";
        wrapper->DieName = "die";
        wrapper->WinName = wrapper->LoserName = "win";
        // Compiled for the gunman's wrapper alone, so other wrapper types need not have this
        // member.
        if constexpr (std::is_same_v<Wrapper, GunmanHeroAnim>) wrapper->AtkAimName = "aim";
        T* unit = object->AddComponent<T>();
        unit->attackEvent = "hit";
        object->SetActive(true);
        auto data = unittest::MakeHeroData(Stats(1000.f, 100.f));
        // The unit has no equipment and no skills: its damage in these tests comes from the plain
        // attack value of 100.
        unit->InitData(data, std::make_unique<BattleHero>(data, std::vector<EquipmentData>{}, std::vector<Skill>{}),
                       camp, BattleHeroType::Hero);
        (camp == BattleHeroCamp::Enemy ? field.enemies : field.heroes).push_back(unit);
        return unit;
    }
    static engine::SkeletonAnimation* SkeletonOf(HeroBase* unit) {
        return unit->GetComponentInChildren<engine::SkeletonAnimation>(true);
    }
};

// At half speed the event at 0.5 s of the clip falls at 1 s, and the 1 s clip takes 2 s to go
// round. Hits are therefore due at 1 s and 3 s: none by 0.9 s, one by 1.1 s, two by 3.1 s.
TEST_F(KelvarHeroBaseTest, TheAttackEventHitsTheEnemyOncePerPassAtHalfSpeed) {
    auto* knight = MakeSkeletal<KnightHero>("knight", {0, 0, 0}, BattleHeroCamp::Self);
    HeroBase* foe = MakeUnit("foe", {3, 0, 0}, Stats(1000.f, 10.f), BattleHeroCamp::Enemy);
    ASSERT_NE(knight->GetKelvarAnim(), nullptr);
    knight->enemy = foe;
    knight->GetKelvarAnim()->Attack();
    const float full = foe->HP();
    Seconds(0.9f);  // the event sits at 0.5 s of a clip played at 0.5
    EXPECT_FLOAT_EQ(foe->HP(), full);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(foe->HP(), full - 100.f);
    Seconds(2.f);
    EXPECT_FLOAT_EQ(foe->HP(), full - 200.f);
}

TEST_F(KelvarHeroBaseTest, AFlinchInTheAttackLoopGoesBackToAttacking) {
    auto* knight = MakeSkeletal<KnightHero>("knight", {0, 0, 0}, BattleHeroCamp::Self);
    HeroBase* foe = MakeUnit("foe", {3, 0, 0}, Stats(1000.f, 10.f), BattleHeroCamp::Enemy);
    knight->enemy = foe;
    knight->GetKelvarAnim()->Attack();
    Seconds(0.2f);
    // Interrupts the loop at 0.2 s, well before the first hit is due at 1 s.
    knight->GetKelvarAnim()->Injured();
    EXPECT_EQ(SkeletonOf(knight)->AnimationName(), "injure");
    // Longer than the 0.3 s flinch clip, so the unit must have gone back to attacking without
    // another call.
    Seconds(0.5f);
    const engine::TrackEntry* current = SkeletonOf(knight)->State().GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->AnimationName(), "attack");
    // The attack entry has to get its slower scale again along with its clip; otherwise the unit
    // would hit faster after a flinch than before it.
    EXPECT_FLOAT_EQ(current->TimeScale(), KelvarHeroAnim::ATTACK_TIME_SCALE);
    const float before = foe->HP();
    // A little more than a full 2 s pass, so the event is crossed at least once wherever the loop
    // stands now.
    Seconds(2.1f);
    EXPECT_LT(foe->HP(), before) << "it keeps hitting";
}

// Records the skeleton's time scale each time the release ends.
class SpyKnight : public KnightHero {
public:
    // Noted before the base method, which brings the scale back to 1; afterwards the lowered value
    // could no longer be seen.
    void ReleaseSkillEnd(bool self) override {
        scalesAtEnd.push_back(SkeletonOf()->TimeScale());
        KnightHero::ReleaseSkillEnd(self);
    }
    engine::SkeletonAnimation* SkeletonOf() { return GetComponentInChildren<engine::SkeletonAnimation>(true); }
    std::vector<float> scalesAtEnd;
};

// The release is called on one unit but ends on both, within the same call and with no frame run.
// The caster is slowed and the other stopped, and both finish at 1.
TEST_F(KelvarHeroBaseTest, EverySkeletalUnitIsBackAtScaleOneAfterARelease) {
    auto* caster = MakeSkeletal<SpyKnight>("caster", {0, 0, 0}, BattleHeroCamp::Self);
    auto* other = MakeSkeletal<SpyKnight>("other", {4, 0, 0}, BattleHeroCamp::Self);
    caster->ReleaseMainSkill(nullptr);
    ASSERT_EQ(caster->scalesAtEnd.size(), 1u);
    ASSERT_EQ(other->scalesAtEnd.size(), 1u);
    EXPECT_FLOAT_EQ(caster->scalesAtEnd[0], KelvarHeroBase::CASTER_TIME_SCALE) << "lowered before the base release";
    EXPECT_FLOAT_EQ(other->scalesAtEnd[0], 0.f);
    EXPECT_FLOAT_EQ(caster->SkeletonOf()->TimeScale(), 1.f);
    EXPECT_FLOAT_EQ(other->SkeletonOf()->TimeScale(), 1.f);
}

// Speed and haste are kept apart from the skeleton: the wrapper remembers 2, yet the skeleton's
// scale stays at 1. Freezing is the exception and acts on the skeleton directly.
TEST_F(KelvarHeroBaseTest, SpeedFreezeAndHasteLeaveTheSkeletonToItsOwnScale) {
    auto* knight = MakeSkeletal<KnightHero>("knight", {0, 0, 0}, BattleHeroCamp::Self);
    KelvarHeroAnim* wrapper = knight->GetKelvarAnim();
    wrapper->SetAnimatorSpeed(2.f);
    EXPECT_FLOAT_EQ(wrapper->AnimatorSpeed(), 2.f);
    EXPECT_FLOAT_EQ(SkeletonOf(knight)->TimeScale(), 1.f);
    knight->battleHero->Haste = 80.f;
    knight->ApplyHaste();
    EXPECT_FLOAT_EQ(SkeletonOf(knight)->TimeScale(), 1.f);
    wrapper->Freeze();
    EXPECT_FLOAT_EQ(SkeletonOf(knight)->TimeScale(), 0.f);
    wrapper->UnFreeze();
    // Back to 1, not to the speed of 2 set on the wrapper earlier.
    EXPECT_FLOAT_EQ(SkeletonOf(knight)->TimeScale(), 1.f);
}

// The aim clip runs on track 1 and the fire clip on track 2, apart from track 0, where the
// whole-body clips such as "win" play.
TEST_F(KelvarHeroBaseTest, GunmanAimsAndFiresOnTwoTracksAndStopsLoopingAtTheAttackEnd) {
    auto* gunman = MakeSkeletal<GunmanHero, GunmanHeroAnim>("gunman", {0, 0, 0}, BattleHeroCamp::Self);
    HeroBase* foe = MakeUnit("foe", {3, 0, 0}, Stats(1000.f, 10.f), BattleHeroCamp::Enemy);
    gunman->enemy = foe;
    // GetKelvarAnim returns the base wrapper type, so the cast also confirms that the gunman's own
    // wrapper was found.
    auto* wrapper = dynamic_cast<GunmanHeroAnim*>(gunman->GetKelvarAnim());
    ASSERT_NE(wrapper, nullptr);
    wrapper->Attack();
    engine::AnimationState& state = SkeletonOf(gunman)->State();
    ASSERT_NE(state.GetCurrent(1), nullptr);
    ASSERT_NE(state.GetCurrent(2), nullptr);
    EXPECT_EQ(state.GetCurrent(1)->AnimationName(), "aim");
    EXPECT_EQ(state.GetCurrent(2)->AnimationName(), "attack");
    EXPECT_TRUE(state.GetCurrent(2)->Loop());
    const float full = foe->HP();
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(foe->HP(), full - 100.f) << "the fire track's event hits";
    gunman->OnAttackEnd();
    // The end of the attack does not clear the tracks: both entries are still current and just
    // stop looping, so the running pass can play out.
    EXPECT_FALSE(state.GetCurrent(1)->Loop());
    EXPECT_FALSE(state.GetCurrent(2)->Loop());
    wrapper->Win();
    EXPECT_EQ(SkeletonOf(gunman)->AnimationName(), "win");
    EXPECT_TRUE(state.GetCurrent(0)->Loop());
}

// Within 30 degrees of the unit's right the point lies on the enemy, here 6 units away. Outside,
// the angle is held at the nearer edge and the distance drops to 1: an enemy at 45 gives a point
// at 30, one at -60 a point at -30.
TEST_F(KelvarHeroBaseTest, TheAimConeHoldsTheShootingPointAtItsEdge) {
    struct Row {
        const char* name;
        float enemyAngle;  // degrees from the unit's right, in the plane x, y
        float pointAngle;
        float pointDistance;
    };
    const Row rows[] = {
        {"45 above: the cone's upper edge", 45.f, 30.f, 1.f},
        {"10 below: on the enemy", -10.f, -10.f, 6.f},
        {"60 below: the lower edge", -60.f, -30.f, 1.f},
        {"straight ahead", 0.f, 0.f, 6.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Away from the origin, so a point worked out without adding the unit's position would
        // fail.
        const glm::vec3 self(2.f, 1.f, 0.f);
        const float a = glm::radians(row.enemyAngle);
        const glm::vec3 enemy = self + 6.f * glm::vec3(std::cos(a), std::sin(a), 0.f);
        const glm::vec3 point = ShooterHero::AimPoint(self, glm::vec3(1.f, 0.f, 0.f), enemy, 30.f);
        const glm::vec3 d = point - self;
        EXPECT_NEAR(glm::degrees(std::atan2(d.y, d.x)), row.pointAngle, 1e-3);
        EXPECT_NEAR(std::hypot(d.x, d.y), row.pointDistance, 1e-4);
        EXPECT_FLOAT_EQ(point.z, 0.f);
    }
}

TEST_F(KelvarHeroBaseTest, TheShooterPlacesItsPointWhileAttacking) {
    auto* shooter = MakeSkeletal<ShooterHero>("shooter", {0, 0, 0}, BattleHeroCamp::Self);
    engine::SceneObject* pointObject = engine::SceneObject::Create("ShootPoint", shooter->GetSceneObject());
    shooter->shootPoint = &pointObject->GetTransform();
    // Five units to the left and 2 deep in z. The depth matters because the point must come out in
    // the plane x, y all the same.
    HeroBase* foe = MakeUnit("foe", {-5.f, 0.f, 2.f}, Stats(1000.f, 10.f), BattleHeroCamp::Enemy);
    shooter->enemy = foe;
    shooter->OnAttacking();
    // Read after OnAttacking, so the expected point uses the direction the unit has at that
    // moment.
    const glm::vec3 right = shooter->GetTransform().Right();
    const glm::vec3 expected =
        ShooterHero::AimPoint(shooter->GetTransform().Position(), right, foe->GetTransform().Position(), 30.f);
    const glm::vec3 got = pointObject->GetTransform().Position();
    EXPECT_NEAR(glm::distance(got, expected), 0.f, 1e-4);
    // The factor (1, 1, 0) drops the depth of the unit's position, so the distance is measured
    // within the plane.
    EXPECT_NEAR(glm::distance(got, shooter->GetTransform().Position() * glm::vec3(1, 1, 0)), 1.f, 1e-4)
        << "an enemy behind is out of the cone: the point sits at its edge, one unit away";
}

// Two ways to lack the right wrapper: the first unit has none at all, the second has the general
// one where a gunman needs its own. Both log the same message.
TEST_F(KelvarHeroBaseTest, AUnitWithoutTheSkeletalWrapperLogsAndGetsNoAttackEvents) {
    engine::LogCapture log;
    auto* knight = MakeUnit<KnightHero>("wrong", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
    EXPECT_TRUE(log.Contains("没有KelvarHeroAnim", engine::LogLevel::Error));
    EXPECT_EQ(knight->GetKelvarAnim(), nullptr);
    // Cleared so that the first unit's message cannot satisfy the check for the second.
    log.Clear();
    auto* gunman = MakeSkeletal<GunmanHero>("gunman", {4, 0, 0}, BattleHeroCamp::Self);
    EXPECT_TRUE(log.Contains("没有KelvarHeroAnim", engine::LogLevel::Error)) << "a gunman needs the gunman wrapper";
    gunman->OnAttackEnd();  // no wrapper: nothing
}

}  // namespace
