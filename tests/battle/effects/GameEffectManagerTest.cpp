/*
 * Checks how effects are shown from templates, live for a number of frames and are parked in a
 * pool for reuse, and how a unit's depth is derived from its height. The manager tests register an
 * asset that pairs keys with inactive templates, then ask the manager to show a key. They advance
 * the engine in fixed frames and look at the scene and at the pool, which is kept per key. The
 * depth tests drive the engine directly and compare z with y after a frame.
 */
#include "battle/effects/GameEffectManager.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/battle/BattleSeamFakes.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/DepthHandler.h"
#include "battle/effects/EffectCacheAsset.h"
#include "battle/effects/InjureTextEffect.h"
#include "battle/effects/SceneRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/SettingsAssets.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "foundation/ostrel/ObjectPool.h"

namespace {

using engine::SceneObject;

// Engine, tweens, pool, settings assets and services are shared by the whole process, so they are
// cleared before and after each test. Effects left parked by one test could otherwise be handed
// out in another that uses the same key.
class GameEffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // With the fixed step a frame lasts 1/60 s whatever is passed to Tick, which is why the
        // tests can pass 0.
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        // This has to follow the reset, because a reset drops the frame hooks.
        engine::TweenManager::AttachToEngine();
        Ostrel::ObjectPool<BaseEffect>::Clear(true);
        engine::SettingsAssets::Clear();
        engine::Services::Uninstall<ISceneRootSource>();
    }
    void TearDown() override {
        engine::Services::Uninstall<ISceneRootSource>();
        engine::SettingsAssets::Clear();
        Ostrel::ObjectPool<BaseEffect>::Clear(true);
        engine::TweenManager::Main().Clear();
        engine::Engine::Reset();
    }

    // A template kept inactive, as content keeps its templates.
    template <class T = BaseEffect>
    T* MakeTemplate(const std::string& name, float scale = 1.f) {
        // The object is switched off before the component goes on, so the template never runs as a
        // live effect. The local scale set here is the base that the scale passed to ShowEffect
        // multiplies.
        SceneObject* obj = SceneObject::Create(name);
        obj->SetActive(false);
        obj->GetTransform().SetLocalScale(glm::vec3(scale));
        return obj->AddComponent<T>();
    }

    // The loader keeps its own copy of the configs, since it can run after this call has returned,
    // and it builds a new asset each time it runs. The templates are held as plain pointers to
    // components in the scene, so they must outlive their use by the manager.
    void RegisterAsset(std::vector<EffectAssetConfig> configs) {
        engine::SettingsAssets::Register(EffectCacheAsset::AssetPath(), [configs] {
            auto asset = std::make_unique<EffectCacheAsset>();
            asset->effectConfigs = configs;
            return asset;
        });
    }

    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 0.25 s is 15 frames and 0.75 s is 45.
    static void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.f + 0.5f); ++i) engine::Engine::Tick(0.f);
    }
};

TEST_F(GameEffectManagerTest, AssetIsFoundUnderItsClassName) {
    // The other tests register under AssetPath() itself and would pass with any path; the literal
    // here is what ties the code to the stored content.
    EXPECT_EQ(EffectCacheAsset::AssetPath(), "Asset/EffectCacheAsset");
}

TEST_F(GameEffectManagerTest, TwoShowsAtOnceAreTwoInstancesAndAreReusedAfterRecycling) {
    BaseEffect* tpl = MakeTemplate("hit");
    tpl->duration = 0.5f;
    RegisterAsset({{"Injured_KnifeLight_Effect", tpl}});
    auto& mgr = GameEffectManager::Instance();

    BaseEffect* a = mgr.ShowEffect("Injured_KnifeLight_Effect", {1, 0, 0});
    BaseEffect* b = mgr.ShowEffect("Injured_KnifeLight_Effect", {2, 0, 0});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, tpl);
    EXPECT_TRUE(a->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(b->GetTransform().Position(), glm::vec3(2, 0, 0));
    // The ids are kept for the reuse check below. They are compared as sets because the order in
    // which the pool hands effects back does not matter.
    const std::set<uint64_t> first{a->InstanceId(), b->InstanceId()};

    Seconds(0.25f);
    EXPECT_TRUE(a->GetSceneObject()->ActiveSelf()) << "recycled before its duration";
    // Together with the 15 frames before, this makes 36 frames or 0.6 s, past the duration of 0.5
    // s.
    Seconds(0.35f);
    EXPECT_FALSE(a->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(b->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Ostrel::ObjectPool<BaseEffect>::ParkedCount("Injured_KnifeLight_Effect"), 2u);

    BaseEffect* c = mgr.ShowEffect("Injured_KnifeLight_Effect", {0, 0, 0});
    BaseEffect* d = mgr.ShowEffect("Injured_KnifeLight_Effect", {0, 0, 0});
    ASSERT_NE(c, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ((std::set<uint64_t>{c->InstanceId(), d->InstanceId()}), first);
    // The timer had run past 0.5 s when the effect was parked. Without a restart, the reused
    // effect would be recycled again almost at once.
    EXPECT_FLOAT_EQ(c->RecycleTimer(), 0.f) << "a reused effect starts its lifetime again";
}

TEST_F(GameEffectManagerTest, UnknownKeyShowsNothingAndRepeatedKeyKeepsTheFirstTemplate) {
    BaseEffect* first = MakeTemplate("first");
    // The durations 7 and 9 serve as marks: the copy carries the value of its template, which
    // shows which of the two was used.
    first->duration = 7.f;
    BaseEffect* second = MakeTemplate("second");
    second->duration = 9.f;
    RegisterAsset({{"SkillXuLi", first}, {"SkillXuLi", second}});
    auto& mgr = GameEffectManager::Instance();

    EXPECT_EQ(mgr.ShowEffect("no_such_effect", {0, 0, 0}), nullptr);
    BaseEffect* shown = mgr.ShowEffect("SkillXuLi", {0, 0, 0});
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->duration, 7.f);
}

TEST_F(GameEffectManagerTest, NoAssetShowsNothing) {
    // Nothing was registered and SetUp cleared the settings assets, so the manager has to cope
    // with a missing asset and answer null.
    EXPECT_EQ(GameEffectManager::Instance().ShowEffect("SkillXuLi", {0, 0, 0}), nullptr);
}

TEST_F(GameEffectManagerTest, ScaleIsTakenFromTheTemplateScaleAndNeverCompounds) {
    BaseEffect* tpl = MakeTemplate("up", 0.5f);
    RegisterAsset({{"hero_upgrade_effect", tpl}});
    auto& mgr = GameEffectManager::Instance();

    BaseEffect* e = mgr.ShowEffect("hero_upgrade_effect", {0, 0, 0}, 2.f);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetTransform().LocalScale(), glm::vec3(1.f));
    e->RecycleEffect();
    BaseEffect* again = mgr.ShowEffect("hero_upgrade_effect", {0, 0, 0}, 2.f);
    // The check needs the same instance back. Its scale is already 1, so multiplying that by 2
    // would give 2; starting from the template's 0.5 gives 1 again.
    ASSERT_EQ(again, e);
    EXPECT_EQ(again->GetTransform().LocalScale(), glm::vec3(1.f));
    again->SetScale(3.f);
    EXPECT_EQ(again->GetTransform().LocalScale(), glm::vec3(1.5f));
}

TEST_F(GameEffectManagerTest, WithoutParentTheEffectGoesUnderTheSceneRoot) {
    BaseEffect* tpl = MakeTemplate("collect");
    RegisterAsset({{"collect_hero_effect", tpl}});
    SceneObject* scene = SceneObject::Create("Scenes/Battle");
    // The root is moved off the origin to tell world from local coordinates: the effect asked for
    // at (1, 2, 3) stays there in the world and so gets a local x of 1 - 10 = -9.
    scene->GetTransform().SetPosition({10, 0, 0});
    const engine::Ref<SceneObject> sceneRef(scene);
    engine::Services::Install<ISceneRootSource>(std::make_unique<battletest::SceneRootOf>(sceneRef));

    BaseEffect* e = GameEffectManager::Instance().ShowEffect("collect_hero_effect", {1, 2, 3});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetTransform().Parent(), &scene->GetTransform());
    EXPECT_EQ(e->GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(e->GetTransform().LocalPosition(), glm::vec3(-9, 2, 3));
}

TEST_F(GameEffectManagerTest, EffectUnderAnInactiveParentIsDetachedWhenPlayed) {
    BaseEffect* tpl = MakeTemplate("frost");
    RegisterAsset({{"frost_shield", tpl}});
    SceneObject* unit = SceneObject::Create("unit");
    unit->SetActive(false);

    BaseEffect* e = GameEffectManager::Instance().ShowEffect("frost_shield", {4, 0, 0}, &unit->GetTransform(), 1.f);
    ASSERT_NE(e, nullptr);
    // A child of an inactive object is itself inactive in the hierarchy and would not be seen. The
    // effect is therefore taken out to the top level and keeps its world position.
    EXPECT_EQ(e->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(e->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(e->GetTransform().Position(), glm::vec3(4, 0, 0));

    // Under an active parent it stays there.
    SceneObject* live = SceneObject::Create("live");
    BaseEffect* f = GameEffectManager::Instance().ShowEffect("frost_shield", {0, 0, 0}, &live->GetTransform(), 1.f);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetTransform().Parent(), &live->GetTransform());
}

TEST_F(GameEffectManagerTest, WithoutAutoRecycleTheEffectStaysUntilRecycled) {
    BaseEffect* tpl = MakeTemplate("sleep");
    tpl->isAutoRecycle = false;
    // The run below lasts ten times this duration, so an effect that ignored the switch would
    // certainly have been recycled.
    tpl->duration = 0.1f;
    RegisterAsset({{"sleep", tpl}});

    BaseEffect* e = GameEffectManager::Instance().ShowEffect("sleep", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    Seconds(1.f);
    EXPECT_TRUE(e->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Ostrel::ObjectPool<BaseEffect>::ParkedCount("sleep"), 0u);
    e->RecycleEffect();
    EXPECT_FALSE(e->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Ostrel::ObjectPool<BaseEffect>::ParkedCount("sleep"), 1u);
    // If it were parked twice, the pool could give one instance to two callers at once, and the
    // second show would move the first one's effect.
    e->RecycleEffect();  // a second recycle parks nothing twice
    EXPECT_EQ(Ostrel::ObjectPool<BaseEffect>::ParkedCount("sleep"), 1u);
}

TEST_F(GameEffectManagerTest, ChangedDurationDecidesTheRecycle) {
    BaseEffect* tpl = MakeTemplate("Dizziness");
    RegisterAsset({{"Dizziness", tpl}});
    BaseEffect* e = GameEffectManager::Instance().ShowEffect("Dizziness", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    // The change is made on the running copy. It is still shown after 2.5 s and gone after 3.1 s,
    // on either side of the new 3 s.
    e->ChangeDuration(3.f);
    Seconds(2.5f);
    EXPECT_TRUE(e->GetSceneObject()->ActiveSelf());
    Seconds(0.6f);
    EXPECT_FALSE(e->GetSceneObject()->ActiveSelf());
}

TEST_F(GameEffectManagerTest, DestroyedParkedEffectIsSkippedAndANewOneMade) {
    BaseEffect* tpl = MakeTemplate("addHp");
    RegisterAsset({{"addHp", tpl}});
    SceneObject* unit = SceneObject::Create("unit");
    BaseEffect* e = GameEffectManager::Instance().ShowEffect("addHp", {0, 0, 0}, &unit->GetTransform(), 1.f);
    ASSERT_NE(e, nullptr);
    // The id is read while the effect still exists. Ids are compared because a new object may be
    // placed at the address of the destroyed one.
    const uint64_t oldId = e->InstanceId();
    e->RecycleEffect();
    SceneObject::Destroy(unit);  // the parked effect dies with its parent
    engine::Engine::Tick(0.f);

    BaseEffect* fresh = GameEffectManager::Instance().ShowEffect("addHp", {0, 0, 0});
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->InstanceId(), oldId);
}

TEST_F(GameEffectManagerTest, DamageNumberTextColourRiseAndRecycle) {
    struct Row {
        int hp;
        bool crit;
        const char* text;
        glm::vec4 colour;
    };
    // The text is the change with its sign turned: 25 shows as -25, and -5 as 5. Zero must not
    // become -0. The colour depends on the critical flag, not on the sign.
    const Row rows[] = {
        {25, false, "-25", InjureTextEffect::WHITE},
        {0, false, "0", InjureTextEffect::WHITE},
        {-5, true, "5", InjureTextEffect::RED},
    };
    InjureTextEffect* tpl = MakeTemplate<InjureTextEffect>("injure");
    // With the timed recycle off, only the end of the rise can put the number away, and that is
    // what the last check of each row looks for.
    tpl->isAutoRecycle = false;
    SceneObject* label = SceneObject::Create("text", tpl->GetSceneObject());
    // The template points at its own child. A copy has to point at the copied child instead, or
    // every number would write into the template and move its label.
    tpl->text = &label->GetTransform();
    SceneObject::Create("widget", label)->AddComponent<engine::Text>();  // what draws the number
    RegisterAsset({{"injure_text", tpl}});
    SceneObject* target = SceneObject::Create("target");
    target->GetTransform().SetPosition({3, 1, 0});

    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        GameEffectManager::Instance().ShowInjureTextEffect(&target->GetTransform(), row.hp, row.crit, 1.f);
        // The one live copy of the template is the shown number.
        InjureTextEffect* number = nullptr;
        // The show call is used here without a result, so the number is looked for among the scene
        // roots. It is a root because no scene root source is installed.
        for (SceneObject* root : SceneObject::Roots()) {
            if (root != tpl->GetSceneObject() && root->ActiveInHierarchy()) {
                if (auto* n = root->GetComponent<InjureTextEffect>()) number = n;
            }
        }
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->LabelText(), row.text);
        EXPECT_EQ(number->LabelColour(), row.colour);
        ASSERT_NE(number->Label(), nullptr);
        EXPECT_EQ(number->Label()->GetText(), row.text) << "written into the engine Text";
        EXPECT_EQ(number->Label()->Color(), row.colour);
        EXPECT_NE(number->Label()->GetSceneObject()->Parent(), label) << "the copy's widget";
        EXPECT_EQ(number->GetTransform().Position(), glm::vec3(3, 1, 0));
        engine::Transform* numberLabel = number->text.Get();
        ASSERT_NE(numberLabel, nullptr);
        EXPECT_NE(numberLabel, &label->GetTransform()) << "the copy's label, not the template's";
        // From the second row on this is the reused number, whose label ended its last rise 0.5
        // up; it must be back at zero before it rises again.
        EXPECT_EQ(numberLabel->LocalPosition(), glm::vec3(0.f));
        Seconds(0.75f);
        EXPECT_NEAR(numberLabel->LocalPosition().y, 0.5f, 1e-4f);
        EXPECT_FALSE(number->GetSceneObject()->ActiveSelf()) << "recycled when the rise ends";
    }
    EXPECT_EQ(Ostrel::ObjectPool<BaseEffect>::ParkedCount("injure_text"), 1u) << "one number reused for every row";
}

TEST_F(GameEffectManagerTest, DamageNumberNeedsANumberTemplate) {
    BaseEffect* tpl = MakeTemplate("plain");
    RegisterAsset({{"injure_text", tpl}});
    SceneObject* target = SceneObject::Create("target");
    GameEffectManager::Instance().ShowInjureTextEffect(&target->GetTransform(), 10, false, 1.f);
    for (SceneObject* root : SceneObject::Roots()) {
        // This holds whether no copy was made or one was made and switched off again; what must
        // not happen is a visible effect without a number.
        if (root != tpl->GetSceneObject() && root != target) {
            EXPECT_FALSE(root->ActiveSelf()) << "a plain effect left shown as a number";
        }
    }
}

// The units move in the navigation step; the depth drawn must be that of the position drawn.
TEST(DepthHandlerTest, DepthFollowsTheNavigationStepOfTheSameFrame) {
    engine::Engine::Reset();
    engine::Engine::SetFixedStep(true, 1.f / 60.f);
    SceneObject* obj = SceneObject::Create("unit");
    // Stands in for the navigation world's step, whose hook is there before the units.
    float y = 0.f;
    const uint64_t step = engine::Engine::AddFrameHook(engine::FramePhase::Navigation, [&] {
        y += 1.f;
        glm::vec3 p = obj->GetTransform().Position();
        p.y = y;
        obj->GetTransform().SetPosition(p);
    });
    auto* depth = obj->AddComponent<DepthHandler>();
    // No waiting frames, so the very first frame already sets the depth and can be compared.
    depth->frameDelay = 0;
    for (int frame = 0; frame < 3; ++frame) {
        engine::Engine::Tick(0.f);
        SCOPED_TRACE(frame);
        // After the first frame y is 1 and z must be 1 x 0.57735 x 3 = 1.732. Depth taken before
        // the navigation step would still come from y = 0.
        EXPECT_FLOAT_EQ(obj->GetTransform().Position().z, y * 0.57735026f * 3.f) << "not one frame behind";
    }
    // The hook refers to local variables of this test, so it is taken out before they go out of
    // scope.
    engine::Engine::RemoveFrameHook(step);
    engine::Engine::Reset();
    // After a reset dropped the hook, a new handler works again.
    engine::Engine::SetFixedStep(true, 1.f / 60.f);
    SceneObject* again = SceneObject::Create("again");
    // The starting z of 9 differs from the expected 2 x 1.732 = 3.464, so the check fails if the
    // new handler never runs.
    again->GetTransform().SetPosition({0.f, 2.f, 9.f});
    again->AddComponent<DepthHandler>()->frameDelay = 0;
    engine::Engine::Tick(0.f);
    EXPECT_FLOAT_EQ(again->GetTransform().Position().z, 2.f * 0.57735026f * 3.f);
    engine::Engine::Reset();
}

TEST(DepthHandlerTest, LeavesDepthDuringTheFirstTwoFramesThenSetsItFromTheFootPoint) {
    engine::Engine::Reset();
    engine::Engine::SetFixedStep(true, 1.f / 60.f);
    SceneObject* obj = SceneObject::Create("unit");
    obj->GetTransform().SetPosition({1.f, 2.f, 5.f});
    auto* depth = obj->AddComponent<DepthHandler>();
    // The height of 1 puts the foot point half a unit below the position: 2 - 0.5 = 1.5, giving z
    // = 1.5 x 1.732 = 2.598. The delay keeps its default here, so two frames leave z at 5 and the
    // third writes it, while x and y stay as they were.
    depth->size = {1.f, 1.f};
    engine::Engine::Tick(0.f);
    engine::Engine::Tick(0.f);
    EXPECT_FLOAT_EQ(obj->GetTransform().Position().z, 5.f);
    engine::Engine::Tick(0.f);
    const glm::vec3 p = obj->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.z, (2.f - 0.5f) * 0.57735026f * 3.f);
    EXPECT_FLOAT_EQ(p.x, 1.f);
    EXPECT_FLOAT_EQ(p.y, 2.f);
    engine::Engine::Reset();
}

}  // namespace
