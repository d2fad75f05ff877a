/*
 * Tests two object pools, ObjectPool keyed by name and SimpleObjectPool with one store per type,
 * and the asset loader that feeds the latter. A parked object is switched off; a take returns the
 * last one parked that is still alive, else an active copy of the registered template, else null.
 * The pools are static, so their contents outlive a test and must be cleared around it. The last
 * tests register templates through ObjectsAssetLoader on its first use and look up its star
 * sprites.
 */
#include "foundation/ostrel/ObjectPool.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/ostrel/SimpleObjectPool.h"

namespace {

struct Bullet : engine::Cloneable<Bullet> {
    int serial = 0;
};
struct Cell : engine::Cloneable<Cell> {};

using Pool = Ostrel::ObjectPool<Bullet>;
using Simple = Ostrel::SimpleObjectPool<Cell>;

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // true drops the templates as well as the parked objects, so neither reaches the next
        // test.
        Pool::Clear(true);
        Simple::Clear(true);
    }
    void TearDown() override {
        Pool::Clear(true);
        Simple::Clear(true);
        engine::Engine::Reset();
    }
    template <class T>
    static T* MakeTemplate(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // Templates are inactive, so an active object from the pool must have been switched on by
        // the take.
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    static Bullet* MakeLive(const char* name) { return engine::SceneObject::Create(name)->AddComponent<Bullet>(); }
};

TEST_F(ObjectPoolTest, LastParkedComesOutFirstAndDestroyedParkedAreDropped) {
    Bullet* a = MakeLive("a");
    Bullet* b = MakeLive("b");
    Bullet* c = MakeLive("c");
    Pool::PushObject("fire", a);
    Pool::PushObject("fire", b);
    Pool::PushObject("fire", c);
    EXPECT_FALSE(a->GetSceneObject()->ActiveSelf());

    engine::SceneObject::Destroy(c->GetSceneObject());  // dies while parked
    // c was parked last but is dead, so it is dropped and b comes next.
    EXPECT_EQ(Pool::PopObject("fire"), b);
    EXPECT_TRUE(b->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Pool::PopObject("fire"), a);
    EXPECT_EQ(Pool::PopObject("fire"), nullptr);  // empty, no template
    Bullet* out = nullptr;
    EXPECT_FALSE(Pool::TryPopObject("fire", out));
    EXPECT_EQ(Pool::PopObject("other"), nullptr);

    // Parked, destroyed, taken: a fresh copy of the template.
    Bullet* tmpl = MakeTemplate<Bullet>("Bullet");
    tmpl->serial = 7;
    Pool::AddObjectPrefab("fire", tmpl);
    // The store is not empty here, but its one object is dead by the time of the take, so the pool
    // falls back to the template.
    Pool::PushObject("fire", a);
    engine::SceneObject::Destroy(a->GetSceneObject());
    Bullet* copy = Pool::PopObject("fire");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tmpl);
    EXPECT_EQ(copy->serial, 7);
    EXPECT_EQ(copy->GetSceneObject()->Name(), "Bullet");
    EXPECT_TRUE(copy->GetSceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(tmpl->GetSceneObject()->ActiveSelf());  // the template is untouched
}

TEST_F(ObjectPoolTest, ParkingTwiceDoesNotHandOutOneObjectTwice) {
    Bullet* a = MakeLive("a");
    Pool::PushObject("x", a);
    Pool::PushObject("x", a);
    // One object may be parked in one place at a time; two entries would give the same object to
    // two takers.
    Pool::PushObject("y", a);  // parked already, under another name
    EXPECT_EQ(Pool::ParkedCount("x"), 1u);
    EXPECT_EQ(Pool::ParkedCount("y"), 0u);
    EXPECT_EQ(Pool::PopObject("x"), a);
    EXPECT_EQ(Pool::PopObject("x"), nullptr);
    Pool::PushObject("y", a);  // out again, so it may be parked
    EXPECT_EQ(Pool::PopObject("y"), a);

    Pool::PushObject("x", nullptr);
    Bullet* dead = MakeLive("dead");
    engine::SceneObject::Destroy(dead->GetSceneObject());
    // The object is marked as destroyed but its pointer still works, and the push must leave it
    // out, as it does null.
    Pool::PushObject("x", dead);
    EXPECT_EQ(Pool::ParkedCount("x"), 0u);

    Cell* cell = engine::SceneObject::Create("cell")->AddComponent<Cell>();
    Simple::PushObject(cell);
    cell->GetSceneObject()->SetActive(true);  // touched by someone else while parked
    Simple::PushObject(cell);                 // ignored: not touched, not parked again
    // A push that went through would have switched the cell off, so its active state proves that
    // the second one changed nothing.
    EXPECT_TRUE(cell->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Simple::ParkedCount(), 1u);
}

TEST_F(ObjectPoolTest, TemplatesFirstWinsForNamedPoolsLastWinsForSimplePools) {
    Bullet* first = MakeTemplate<Bullet>("first");
    Bullet* second = MakeTemplate<Bullet>("second");
    Pool::AddObjectPrefab("b", first);
    // Named pools keep the first live template; the simple pool further down takes the latest, yet
    // a null there does not wipe out "two".
    Pool::AddObjectPrefab("b", second);
    EXPECT_EQ(Pool::GetObjectPrefab("b"), first);
    EXPECT_TRUE(Pool::HasObjectPrefab("b"));
    EXPECT_FALSE(Pool::HasObjectPrefab("c"));
    EXPECT_EQ(Pool::GetObjectPrefab("c"), nullptr);

    Cell* one = MakeTemplate<Cell>("one");
    Cell* two = MakeTemplate<Cell>("two");
    EXPECT_FALSE(Simple::HasObjectPrefab());
    Simple::AddObjectPrefab(one);
    Simple::AddObjectPrefab(two);
    Simple::AddObjectPrefab(nullptr);
    EXPECT_TRUE(Simple::ObjectPrefab());
    EXPECT_EQ(Simple::PopObject()->GetSceneObject()->Name(), "two");

    Pool::ClearByName("b", false);
    EXPECT_TRUE(Pool::HasObjectPrefab("b"));
    Pool::ClearByName("b", true);
    EXPECT_FALSE(Pool::HasObjectPrefab("b"));
}

// A pool whose template died with its scene takes the next one registered, and copies that one.
TEST_F(ObjectPoolTest, AGoneTemplateIsReplacedByTheNextRegistration) {
    Bullet* old = MakeTemplate<Bullet>("old");
    old->serial = 1;
    Pool::AddObjectPrefab("shot", old);
    // No frame runs after this, so the pool must judge the template by its destroyed mark, not by
    // freed memory.
    engine::SceneObject::Destroy(old->GetSceneObject());
    EXPECT_EQ(Pool::GetObjectPrefab("shot"), nullptr);
    EXPECT_FALSE(Pool::HasObjectPrefab("shot")) << "the two agree once the template is gone";
    EXPECT_EQ(Pool::PopObject("shot"), nullptr);

    Bullet* fresh = MakeTemplate<Bullet>("fresh");
    fresh->serial = 2;
    Pool::AddObjectPrefab("shot", fresh);
    EXPECT_EQ(Pool::GetObjectPrefab("shot"), fresh);
    Bullet* copy = Pool::PopObject("shot");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, fresh);
    EXPECT_EQ(copy->serial, 2);
    // A live template still wins over a later one.
    Pool::AddObjectPrefab("shot", MakeTemplate<Bullet>("later"));
    EXPECT_EQ(Pool::GetObjectPrefab("shot"), fresh);
}

TEST_F(ObjectPoolTest, TakingWithAParentKeepsTheLocalPlacement) {
    engine::SceneObject* parent = engine::SceneObject::Create("parent");
    // The offset tells local from world placement: keeping the world position under this parent
    // would turn local x from 1 into 1 - 10 = -9.
    parent->GetTransform().SetLocalPosition({10.f, 0.f, 0.f});
    Bullet* a = MakeLive("a");
    a->GetTransform().SetLocalPosition({1.f, 2.f, 3.f});
    Pool::PushObject("p", a);
    Bullet* out = Pool::PopObject("p", &parent->GetTransform());
    ASSERT_EQ(out, a);
    EXPECT_EQ(out->GetSceneObject()->Parent(), parent);
    EXPECT_EQ(out->GetTransform().LocalPosition(), glm::vec3(1.f, 2.f, 3.f));

    Pool::PushObject("p", a);  // the parent stays while parked
    EXPECT_EQ(a->GetSceneObject()->Parent(), parent);
    EXPECT_EQ(Pool::PopObject("p"), a);  // no parent given: unchanged
    EXPECT_EQ(a->GetSceneObject()->Parent(), parent);
}

TEST_F(ObjectPoolTest, ClearsForgetOrDestroy) {
    Bullet* a = MakeLive("a");
    Pool::PushObject("x", a);
    Pool::Clear(false);
    EXPECT_TRUE(a->IsAlive());  // forgotten, not destroyed
    EXPECT_EQ(Pool::PopObject("x"), nullptr);

    Cell* tmpl = MakeTemplate<Cell>("cellTemplate");
    Simple::AddObjectPrefab(tmpl);
    Cell* taken = Simple::PopObject();
    ASSERT_NE(taken, nullptr);
    Simple::PushObject(taken);
    Simple::Clear(false);
    EXPECT_FALSE(taken->IsAlive());  // the simple pool destroys what it held
    // false spared the template, so the next take makes a new copy.
    EXPECT_TRUE(Simple::HasObjectPrefab());
    Cell* fresh = Simple::PopObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, taken);
    Simple::Clear(true);
    EXPECT_FALSE(Simple::HasObjectPrefab());
}

}  // namespace

#include "engine/resources/SettingsAssets.h"
#include "engine/render/SpriteManifest.h"
#include "engine/resources/Resources.h"
#include "foundation/assets/ObjectsAssetLoader.h"
#include <filesystem>

namespace {

// Types of their own have pools of their own, which the fixture does not clear; the test does so
// at its end.
struct UpgradePanel : engine::Cloneable<UpgradePanel> {};
struct UpgradeRow : engine::Cloneable<UpgradeRow> {};

TEST_F(ObjectPoolTest, AssetLoaderRegistersSimplePoolTemplatesOnFirstUse) {
    UpgradePanel* panel = MakeTemplate<UpgradePanel>("UpgradeContent");
    UpgradeRow* row = MakeTemplate<UpgradeRow>("UpgradeContentCell");
    // Gives a way to build the asset; the panel and row pointers are copied into the lambda.
    engine::SettingsAssets::Register(ObjectsAssetLoader::AssetPath(), [panel, row] {
        auto asset = std::make_unique<ObjectsAssetLoader>();
        // The fields hold plain components; the registrar below casts them back to the panel and
        // row types its pools need.
        asset->upgradeContentPrefab = engine::Ref<engine::Component>(panel);
        asset->upgradeContentCellPrefab = engine::Ref<engine::Component>(row);
        return asset;
    });
    int registrations = 0;
    // Counts through a reference to a local, so the registrar must be removed before the test
    // returns.
    ObjectsAssetLoader::AddTemplateRegistrar([&](ObjectsAssetLoader& loader) {
        ++registrations;
        Ostrel::SimpleObjectPool<UpgradePanel>::AddObjectPrefab(
            engine::RefCast<UpgradePanel>(loader.upgradeContentPrefab).Get());
        Ostrel::SimpleObjectPool<UpgradeRow>::AddObjectPrefab(
            engine::RefCast<UpgradeRow>(loader.upgradeContentCellPrefab).Get());
    });
    EXPECT_EQ(registrations, 0);  // not loaded yet
    EXPECT_FALSE(Ostrel::SimpleObjectPool<UpgradePanel>::HasObjectPrefab());
    ASSERT_NE(ObjectsAssetLoader::Instance(), nullptr);
    // A second call must not run the registrar again, so the count stays 1.
    ObjectsAssetLoader::Instance();
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(ObjectsAssetLoader::AssetPath(), "Asset/ObjectsAssetLoader");
    UpgradeRow* taken = Ostrel::SimpleObjectPool<UpgradeRow>::PopObject();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetSceneObject()->Name(), "UpgradeContentCell");

    // Removes the registrar, the contents of both pools and the settings asset, all of which would
    // outlast this test.
    ObjectsAssetLoader::ClearTemplateRegistrars();
    Ostrel::SimpleObjectPool<UpgradePanel>::Clear(true);
    Ostrel::SimpleObjectPool<UpgradeRow>::Clear(true);
    engine::SettingsAssets::Clear();
}

// The star badges are the manifest's sprite group of that name, one per star count.
TEST(ObjectsAssetLoaderTest, StarQualityAtlasIsTheManifestsGroupByStarCount) {
    engine::Resources::SetRoot({});
    engine::SpriteManifest::Reload();
    ObjectsAssetLoader loader;
    // Sprite names are the star counts as text, "1" to "7"; 0 and 8 fall outside and give an empty
    // optional.
    for (int stars = 1; stars <= 7; ++stars) {
        SCOPED_TRACE(stars);
        auto sprite = loader.starQualityAtlas.GetSprite(std::to_string(stars));
        ASSERT_TRUE(sprite.has_value());
        // Also needs the image on disk, so an entry in the manifest alone is not enough.
        EXPECT_TRUE(std::filesystem::is_regular_file(sprite->file));
    }
    EXPECT_FALSE(loader.starQualityAtlas.GetSprite("0").has_value());
    EXPECT_FALSE(loader.starQualityAtlas.GetSprite("8").has_value());
}

}  // namespace
