/*
 * Checks the different ways a single shared instance is obtained: searched for in the scene or
 * created, generated once and kept across scene loads, made as a plain object, or loaded from a
 * registered settings asset. Each kind keeps its instance in static storage, so the tests depend
 * on resets to start empty. The small types declared here exist only to instantiate the templates.
 */
#include "foundation/singleton/BremSingleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/SettingsAssets.h"
#include "foundation/ostrel/BremSingleGenerator.h"
#include "foundation/ostrel/ScripTableSingleton.h"
#include "foundation/singleton/ClassSingleton.h"
#include "foundation/singleton/Singleton.h"

namespace game {
// The type passes itself as the template argument, which gives it a cached instance of its own.
class SceneMag : public BremSingleton<SceneMag> {};
}  // namespace game

// Has no singleton base: the generator manages an ordinary component from outside.
struct Survivor : engine::Component {};

namespace Ostrel {
class SpriteTable : public ScripTableSingleton<SpriteTable> {
public:
    static inline int inits = 0;
    // Runs the base step first, then counts, so inits tells how many times an asset was loaded and
    // not how often Instance() was called.
    void Init() override {
        ScripTableSingleton<SpriteTable>::Init();
        ++inits;
    }
};
}  // namespace Ostrel

namespace {

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The cached instances are static and are cleared along with the scene, so no test starts
        // with a component left by an earlier one.
        game::SceneMag::ResetInstance();
        Ostrel::BremSingleGenerator<Survivor>::ResetInstance();
    }
    void TearDown() override {
        engine::Engine::Reset();
        // Registrations are global too. The settings test expects null before it registers its
        // asset, which holds only if none is left over.
        engine::SettingsAssets::Clear();
    }
};

TEST_F(SingletonTest, FindsTheSceneComponentOrCreatesOneNamedAfterTheType) {
    engine::SceneObject* existing = engine::SceneObject::Create("fromTemplate");
    game::SceneMag* placed = existing->AddComponent<game::SceneMag>();
    EXPECT_EQ(game::SceneMag::Instance(), placed);
    EXPECT_EQ(engine::SceneObject::Roots().size(), 1u);  // nothing created

    engine::SceneObject::Destroy(existing);
    // CachedInstance only reads the cache and neither searches nor creates, so it can show that
    // the destroyed component is no longer held.
    EXPECT_EQ(game::SceneMag::CachedInstance(), nullptr);
    game::SceneMag* created = game::SceneMag::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created, placed);
    // The object gets the bare type name, without the game namespace.
    EXPECT_EQ(created->GetSceneObject()->Name(), "SceneMag");
    EXPECT_FALSE(created->GetSceneObject()->DontDestroyOnLoad());
    EXPECT_EQ(game::SceneMag::Instance(), created);

    // A second one from a template does not replace the cached one while it lives.
    engine::SceneObject::Create("another")->AddComponent<game::SceneMag>();
    EXPECT_EQ(game::SceneMag::Instance(), created);
}

TEST_F(SingletonTest, InactiveComponentsAreNotFound) {
    engine::SceneObject* hidden = engine::SceneObject::Create("hidden");
    hidden->AddComponent<game::SceneMag>();
    hidden->SetActive(false);
    game::SceneMag* made = game::SceneMag::Instance();
    // The search skipped the component on the inactive object and a new one was made elsewhere.
    EXPECT_NE(made->GetSceneObject(), hidden);
}

TEST_F(SingletonTest, GeneratedComponentSurvivesSceneLoadsAndNeverSearches) {
    // Held through a Ref because the scene load destroys this component; the Ref then tests false,
    // where a raw pointer would dangle.
    const engine::Ref<Survivor> placed(engine::SceneObject::Create("placed")->AddComponent<Survivor>());
    Survivor* generated = Ostrel::BremSingleGenerator<Survivor>::GetBremEntity();
    // A Survivor already in the scene is ignored, unlike with BremSingleton, which would have
    // adopted it.
    EXPECT_NE(generated, placed.Get());
    engine::Engine::LoadScene("Next");
    engine::Engine::Tick(0.f);
    EXPECT_FALSE(placed);
    EXPECT_EQ(Ostrel::BremSingleGenerator<Survivor>::GetBremEntity(), generated);
}

struct Plain {
    int value = 0;
};
struct Other {
    int value = 0;
};

TEST_F(SingletonTest, PlainSingletonsAreMadeOnceUntilReset) {
    ClassSingleton<Plain>::Instance().value = 5;
    EXPECT_EQ(ClassSingleton<Plain>::Instance().value, 5);
    Singleton<Other>::Instance().value = 2;
    // Writing 2 to the other singleton leaves this 5 alone: each type has separate storage.
    EXPECT_EQ(ClassSingleton<Plain>::Instance().value, 5);
    ClassSingleton<Plain>::ResetInstance();
    EXPECT_EQ(ClassSingleton<Plain>::Instance().value, 0);
    EXPECT_EQ(Singleton<Other>::Instance().value, 2);
    // The fixture does not touch these singletons, so the test clears them itself; otherwise the 2
    // would stay for later users in the process.
    Singleton<Other>::ResetInstance();
}

TEST_F(SingletonTest, SettingsAssetLoadsFromItsShortNameAndInitsOncePerLoad) {
    EXPECT_EQ(Ostrel::SpriteTable::AssetPath(), "Asset/SpriteTable");
    EXPECT_EQ(Ostrel::SpriteTable::Instance(), nullptr);  // not registered: null, no message

    // The counter is static and would carry over if the test ran twice in one process.
    Ostrel::SpriteTable::inits = 0;
    engine::SettingsAssets::Register("Asset/SpriteTable", [] { return std::make_unique<Ostrel::SpriteTable>(); });
    Ostrel::SpriteTable* first = Ostrel::SpriteTable::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Ostrel::SpriteTable::Instance(), first);
    EXPECT_EQ(Ostrel::SpriteTable::inits, 1);
    // Unload drops the loaded object but keeps the registration, so the next Instance() builds a
    // new one and runs Init again. The pointer in first must not be used from here on.
    engine::SettingsAssets::Unload("Asset/SpriteTable");
    ASSERT_NE(Ostrel::SpriteTable::Instance(), nullptr);
    EXPECT_EQ(Ostrel::SpriteTable::inits, 2);
}

}  // namespace
