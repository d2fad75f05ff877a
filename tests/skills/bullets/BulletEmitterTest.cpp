/*
 * Fires bullets through shooter units and directly through BulletEmitter, and checks who is hit,
 * when, and where the bullet ends up. Attack takes a bullet from the pool named after the template
 * and sends it to the spot where the target stood. After 0.2 s, 12 frames here, the hit is decided
 * from the state of shooter and target at that moment, and the bullet is parked for reuse. The
 * pool is shared static state, so the fixture empties it before and after each test.
 */
#include "skills/bullets/BulletEmitter.h"

#include <set>

#include <gtest/gtest.h>

#include "tests/battle/BattleSeamFakes.h"
#include "skills/UnitScene.h"
#include "battle/effects/SceneRoot.h"
#include "engine/core/Log.h"
#include "foundation/ostrel/ObjectPool.h"
#include "skills/bullets/Bullet.h"
#include "skills/units/ShooterAnimHero.h"
#include "skills/units/ShooterAnimSoldier.h"

namespace {

using engine::SceneObject;
using unitscene::Frames;
using unitscene::MakeUnit;

// Adds nothing to AnimHeroBase: a unit that can be hit but does not shoot, which the Reset test
// also relies on.
class Target : public AnimHeroBase {};

class BulletEmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        unitscene::StartScene();
        // Bullets parked by an earlier test belong to a scene that has ended, so they must not be
        // handed out in this one.
        Ostrel::ObjectPool<Bullet>::Clear(true);
        SceneObject* tplObject = SceneObject::Create("arrow");
        // The template stays inactive so that it is only a source for copies and does not act as a
        // bullet itself. Its object name, arrow, becomes the pool name.
        tplObject->SetActive(false);
        bulletTemplate = tplObject->AddComponent<Bullet>();
    }
    void TearDown() override {
        // The pool is emptied while the scene that owns its bullets still exists.
        Ostrel::ObjectPool<Bullet>::Clear(true);
        unitscene::EndScene();
    }

    // Attack is 10, so one hit takes a target from 100 to 90. A null enemy is allowed for tests
    // that do not fire.
    ShooterAnimHero* MakeShooter(HeroBase* enemy) {
        auto* shooter = MakeUnit<ShooterAnimHero>("shooter", {0, 0, 0}, 100.f, 10.f);
        shooter->bullet = bulletTemplate;
        shooter->enemy = enemy;
        return shooter;
    }

    // Counts inactive bullets too, so a parked bullet is included as well as a flying one. With
    // the template and one parked bullet in the scene, 2 are found and 1 is returned.
    static int LiveBullets() {
        int n = 0;
        for (SceneObject* root : SceneObject::Roots()) n += static_cast<int>(root->GetComponentsInChildren<Bullet>(true).size());
        return n - 1;  // the template
    }

    Bullet* bulletTemplate = nullptr;
};

TEST_F(BulletEmitterTest, ShotLandsOnArrivalAndTheBulletGoesBackToItsPool) {
    Target* target = MakeUnit<Target>("target", {6, 0, 0});
    ShooterAnimHero* shooter = MakeShooter(target);
    shooter->Attack(shooter->GetCommonAttackInfo());
    ASSERT_NE(shooter->GetBulletEmitter(), nullptr);
    EXPECT_EQ(shooter->GetBulletEmitter()->PoolName(), "arrow");
    EXPECT_FLOAT_EQ(target->HP(), 100.f) << "nothing lands before the flight ends";
    EXPECT_EQ(LiveBullets(), 1);

    Frames(6);  // 0.1 s: half way to where the target stood
    Bullet* flying = nullptr;
    for (Bullet* b : shooter->GetSceneObject()->GetComponentsInChildren<Bullet>()) flying = b;
    ASSERT_NE(flying, nullptr) << "the bullet flies under its shooter";
    // Half of 6 units is 3. One frame covers 6 / 12 = 0.5 units, so the tolerance of 0.6 allows
    // for being one frame off.
    EXPECT_NEAR(flying->GetTransform().Position().x, 3.f, 0.6f);

    // 14 frames in total, just past the 12 of the flight.
    Frames(8);
    EXPECT_LT(target->HP(), 100.f);
    EXPECT_EQ(Ostrel::ObjectPool<Bullet>::ParkedCount("arrow"), 1u);
    EXPECT_FALSE(flying->GetSceneObject()->ActiveSelf());
}

TEST_F(BulletEmitterTest, TargetThatDiesInFlightTakesNothing) {
    Target* target = MakeUnit<Target>("target", {6, 0, 0});
    Target* other = MakeUnit<Target>("other", {8, 0, 0});
    ShooterAnimHero* shooter = MakeShooter(target);
    shooter->Attack(shooter->GetCommonAttackInfo());
    Frames(3);
    shooter->enemy = other;  // the shooter moved on, but its first target went away
    // The hit is dropped because the unit first aimed at is gone, even though the shooter has a
    // living enemy by now.
    SceneObject::Destroy(target->GetSceneObject());
    Frames(20);
    EXPECT_FLOAT_EQ(other->HP(), 100.f);
    EXPECT_EQ(Ostrel::ObjectPool<Bullet>::ParkedCount("arrow"), 1u) << "the bullet is recycled all the same";
}

TEST_F(BulletEmitterTest, TargetDeactivatedInFlightTakesNothing) {
    Target* target = MakeUnit<Target>("target", {6, 0, 0});
    ShooterAnimHero* shooter = MakeShooter(target);
    shooter->Attack(shooter->GetCommonAttackInfo());
    // The unit still exists here, so checking for a destroyed target is not enough: an inactive
    // one must be refused on arrival too.
    target->GetSceneObject()->SetActive(false);
    Frames(20);
    EXPECT_FLOAT_EQ(target->HP(), 100.f);
}

// On arrival the hit goes to the enemy the shooter has then, not the one it fired at. This holds
// while the first target is still there; if that one is destroyed, nobody is hit.
TEST_F(BulletEmitterTest, ChangedEnemyTakesTheHitOfALiveShooter) {
    Target* target = MakeUnit<Target>("target", {6, 0, 0});
    Target* other = MakeUnit<Target>("other", {8, 0, 0});
    ShooterAnimHero* shooter = MakeShooter(target);
    shooter->Attack(shooter->GetCommonAttackInfo());
    shooter->enemy = other;
    Frames(20);
    EXPECT_FLOAT_EQ(target->HP(), 100.f);
    EXPECT_LT(other->HP(), 100.f);
}

TEST_F(BulletEmitterTest, TheBulletOfAShooterDestroyedInFlightLandsNothing) {
    Target* target = MakeUnit<Target>("target", {6, 0, 0});
    ShooterAnimHero* shooter = MakeShooter(target);
    shooter->Attack(shooter->GetCommonAttackInfo());
    Frames(3);
    ASSERT_EQ(LiveBullets(), 1);
    SceneObject::Destroy(shooter->GetSceneObject());  // its bullet dies with it
    Frames(1);                                         // and the memory is freed
    EXPECT_EQ(LiveBullets(), 0);
    Frames(20);
    EXPECT_FLOAT_EQ(target->HP(), 100.f) << "the destroyed bullet never arrives";
    // A destroyed bullet must not be counted as parked, or the next shot would be given a dead
    // object.
    EXPECT_EQ(Ostrel::ObjectPool<Bullet>::ParkedCount("arrow"), 0u);

    // The pool has no live bullet left: the next shooter gets a fresh one, and its hit lands.
    ShooterAnimHero* next = MakeShooter(target);
    next->Attack(next->GetCommonAttackInfo());
    Frames(20);
    // Exactly one hit of 10: the new shot landed and the lost one did not arrive late.
    EXPECT_FLOAT_EQ(target->HP(), 90.f);
}

// Both refusals happen when Attack is called, so no bullet is made at all, rather than one that
// flies and lands nothing.
TEST_F(BulletEmitterTest, NothingIsFiredAtAnEnemyThatCannotBeHit) {
    Target* target = MakeUnit<Target>("target", {6, 0, 0});
    ShooterAnimHero* shooter = MakeShooter(target);
    target->GameOver(true);  // Wining
    shooter->Attack(shooter->GetCommonAttackInfo());
    EXPECT_EQ(LiveBullets(), 0);
    shooter->enemy = nullptr;
    shooter->Attack(shooter->GetCommonAttackInfo());
    EXPECT_EQ(LiveBullets(), 0);
}

TEST_F(BulletEmitterTest, TenShotsAfterWarmUpReusePooledBullets) {
    // The large HP keeps the target alive through 11 hits; a dead one would stop the shooting.
    Target* target = MakeUnit<Target>("target", {6, 0, 0}, 100000.f);
    ShooterAnimHero* shooter = MakeShooter(target);
    shooter->Attack(shooter->GetCommonAttackInfo());
    // 15 frames outlast the 12 of the flight, so the bullet is back in the pool before the next
    // shot asks for one.
    Frames(15);
    const int warm = LiveBullets();
    std::set<uint64_t> ids;
    for (int i = 0; i < 10; ++i) {
        shooter->Attack(shooter->GetCommonAttackInfo());
        // Only active bullets are gathered, which means the one in flight. A single id after ten
        // rounds proves that the same object was reused.
        for (Bullet* b : shooter->GetSceneObject()->GetComponentsInChildren<Bullet>()) ids.insert(b->InstanceId());
        Frames(15);
    }
    EXPECT_EQ(warm, 1);
    EXPECT_EQ(LiveBullets(), 1) << "no bullet made after the first";
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_FLOAT_EQ(target->HP(), 100000.f - 11 * 10.f);
}

TEST_F(BulletEmitterTest, ShooterStartsAtItsBulletPointAndTheSoldierAtItsCentreAtSmallScale) {
    Target* target = MakeUnit<Target>("target", {6, 0, 0});
    ShooterAnimHero* shooter = MakeShooter(target);
    SceneObject* point = SceneObject::Create("muzzle", shooter->GetSceneObject());
    point->GetTransform().SetLocalPosition({0.5f, 1.f, 0});
    shooter->bulletPoint = &point->GetTransform();
    // The shooter stands at the origin, so the muzzle's local position is also its world position.
    EXPECT_EQ(shooter->GetBulletPoint(), glm::vec3(0.5f, 1.f, 0));
    // Without a bullet point the shot starts from the unit's centre.
    shooter->bulletPoint = nullptr;
    EXPECT_EQ(shooter->GetBulletPoint(), shooter->Center());

    auto* soldier = MakeUnit<ShooterAnimSoldier>("soldier", {0, 0, 2});
    soldier->bullet = bulletTemplate;
    soldier->enemy = target;
    soldier->Attack(soldier->GetCommonAttackInfo());
    std::vector<Bullet*> bullets = soldier->GetSceneObject()->GetComponentsInChildren<Bullet>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_FLOAT_EQ(bullets[0]->GetTransform().LossyScale().x, ShooterAnimSoldier::BULLET_SCALE);
    Frames(20);
    EXPECT_LT(target->HP(), 100.f);
}

TEST_F(BulletEmitterTest, ResetCopiesTheBulletOfAnotherShooter) {
    ShooterAnimHero* a = MakeShooter(nullptr);
    auto* b = MakeUnit<ShooterAnimHero>("b", {0, 0, 0});
    EXPECT_FALSE(b->bullet);
    // Reset copies the template reference only if the other unit is a shooter too. From a plain
    // Target there is nothing to copy and the bullet stays empty.
    b->Reset(a);
    EXPECT_EQ(b->bullet.Get(), bulletTemplate);
    Target* notShooter = MakeUnit<Target>("t", {0, 0, 0});
    b->bullet = nullptr;
    b->Reset(notShooter);
    EXPECT_FALSE(b->bullet);
}

TEST_F(BulletEmitterTest, WithoutTemplateTheHitLandsAtOnce) {
    BulletEmitter emitter(nullptr);
    int hits = 0;
    engine::LogCapture log;
    SceneObject* goal = SceneObject::Create("goal");
    // The callback runs inside this call, without waiting for the 0.2 s, so a missing template
    // costs the visible bullet but not the damage. The error goes to the log.
    emitter.CreateBall({0, 0, 0}, &goal->GetTransform(), nullptr, 0.2f, [&] { ++hits; }, 1.f);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(log.Contains("no bullet template", engine::LogLevel::Error));
}

TEST_F(BulletEmitterTest, TransformTargetWithoutParentGoesUnderTheSceneRoot) {
    SceneObject* scene = SceneObject::Create("scene");
    const engine::Ref<SceneObject> sceneRef(scene);
    // With no parent given, CreateBall asks this service where to put the bullet, so it must be
    // installed before the shot.
    engine::Services::Install<ISceneRootSource>(std::make_unique<battletest::SceneRootOf>(sceneRef));
    BulletEmitter emitter(bulletTemplate);
    SceneObject* goal = SceneObject::Create("goal");
    goal->GetTransform().SetPosition({0, 0, 4});
    int hits = 0;
    emitter.CreateBall({0, 0, 0}, &goal->GetTransform(), nullptr, 0.2f, [&] { ++hits; }, 2.f);
    std::vector<Bullet*> bullets = scene->GetComponentsInChildren<Bullet>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->GetTransform().LocalScale(), glm::vec3(2.f));
    goal->GetTransform().SetPosition({0, 0, 10});  // bullets do not follow
    Frames(13);
    EXPECT_EQ(hits, 1);
    // The bullet lands at the goal's position at launch, z 4, and the hit counts although the goal
    // has moved to z 10.
    EXPECT_NEAR(bullets[0]->GetTransform().Position().z, 4.f, 1e-4f);
    // Without target the hit is at once.
    emitter.CreateBall({0, 0, 0}, static_cast<engine::Transform*>(nullptr), nullptr, 0.2f, [&] { ++hits; }, 1.f);
    EXPECT_EQ(hits, 2);
    // Services outlive the test, so this one is removed before another test could find it.
    engine::Services::Uninstall<ISceneRootSource>();
}

}  // namespace
