/*
 * Checks the registry that builds settings assets on demand from registered factories. Load
 * creates the asset, gives it its path, runs Init and then keeps the instance for later calls.
 * Unload, a new registration, Clear and ProcessState::ResetAll are the ways an instance is let go
 * here. The test asset reports its life through counters owned by the fixture, so builds, inits
 * and destructions can be compared even after the asset is gone.
 */
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/SettingsAssets.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace engine;

namespace {

// Lives outside the asset, since the destructor count has to be readable once the asset no longer
// exists.
struct Counters {
    int built = 0;
    int inits = 0;
    int destroyed = 0;
    bool throwInInit = false;
    SettingsAsset* seenInInit = nullptr;
};

class SpriteTable : public SettingsAsset {
public:
    explicit SpriteTable(Counters* counters) : counters_(counters) { ++counters_->built; }
    ~SpriteTable() override { ++counters_->destroyed; }
    void Init() override {
        SettingsAsset::Init();
        ++counters_->inits;
        // Loading its own path from inside Init must return this very object. If the registry
        // stored it only after Init, this call would build another one and recurse.
        counters_->seenInInit = SettingsAssets::Load(Path());  // the registry already hands out this one
        // Thrown after the counting, so a failed Init is included in inits.
        if (counters_->throwInInit) throw std::runtime_error("broken table");
    }

private:
    Counters* counters_;
};

class OtherAsset : public SettingsAsset {};

class SettingsAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsAssets::Clear();
        ASSERT_TRUE(SettingsAssets::Register("Asset/SpriteTable",
                                             [this] { return std::make_unique<SpriteTable>(&counters); }));
    }
    // Clearing here destroys a remaining asset while counters still exists. The asset's destructor
    // writes to counters, and the factory holds a pointer to the fixture.
    void TearDown() override { SettingsAssets::Clear(); }

    Counters counters;
};

// Everything up to the last "::" or "." is dropped: "Ostrel.Tools.ObjectsAssetLoader" keeps only
// "ObjectsAssetLoader".
TEST(SettingsAssetPaths, PathIsAssetPlusTheShortClassName) {
    const std::pair<const char*, const char*> rows[] = {
        {"HeroSpriteManager", "Asset/HeroSpriteManager"},
        {"Ostrel::EffectCacheAsset", "Asset/EffectCacheAsset"},
        {"Ostrel.Tools.ObjectsAssetLoader", "Asset/ObjectsAssetLoader"},
    };
    for (const auto& [name, path] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SettingsAssets::PathFor(name), path);
    }
}

TEST_F(SettingsAssetsTest, InitRunsOncePerLoadNotPerAccess) {
    EXPECT_FALSE(SettingsAssets::IsLoaded("Asset/SpriteTable"));
    SpriteTable* first = SettingsAssets::Load<SpriteTable>("Asset/SpriteTable");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Path(), "Asset/SpriteTable");
    EXPECT_EQ(counters.seenInInit, first);
    EXPECT_EQ(SettingsAssets::Load<SpriteTable>("Asset/SpriteTable"), first);
    EXPECT_EQ(SettingsAssets::Load("Asset/SpriteTable"), first);
    EXPECT_EQ(counters.built, 1);
    EXPECT_EQ(counters.inits, 1);

    // Unload destroys the instance but keeps the factory, so the next Load builds and initialises
    // a second one.
    SettingsAssets::Unload("Asset/SpriteTable");
    EXPECT_EQ(counters.destroyed, 1);
    EXPECT_FALSE(SettingsAssets::IsLoaded("Asset/SpriteTable"));
    ASSERT_NE(SettingsAssets::Load<SpriteTable>("Asset/SpriteTable"), nullptr);
    EXPECT_EQ(counters.built, 2);
    EXPECT_EQ(counters.inits, 2);

    // The typed Load checks the real type and returns null on a mismatch, even though an asset is
    // loaded under that path.
    EXPECT_EQ(SettingsAssets::Load<OtherAsset>("Asset/SpriteTable"), nullptr);  // wrong type
}

TEST_F(SettingsAssetsTest, UnknownOrEmptyAssetsAreAbsentAndTriedAgainNextTime) {
    LogCapture capture;
    EXPECT_EQ(SettingsAssets::Load("Asset/Nothing"), nullptr);
    EXPECT_FALSE(SettingsAssets::Has("Asset/Nothing"));
    EXPECT_TRUE(capture.Lines().empty());

    int calls = 0;
    ASSERT_TRUE(SettingsAssets::Register("Asset/Later", [&calls]() -> std::unique_ptr<SettingsAsset> {
        // The first call returns no asset and the second does. A null result is not remembered, so
        // the second Load asks the factory again and calls ends at 2.
        return ++calls < 2 ? nullptr : std::make_unique<OtherAsset>();
    }));
    EXPECT_EQ(SettingsAssets::Load("Asset/Later"), nullptr);
    EXPECT_NE(SettingsAssets::Load("Asset/Later"), nullptr);
    EXPECT_EQ(calls, 2);
}

TEST_F(SettingsAssetsTest, ThrowingInitIsLoggedAndTheAssetIsNotKept) {
    LogCapture capture;
    counters.throwInInit = true;
    EXPECT_EQ(SettingsAssets::Load("Asset/SpriteTable"), nullptr);
    EXPECT_TRUE(capture.Contains("broken table", LogLevel::Error));
    // The asset is destroyed during the failed Load, so no half-initialised instance stays behind.
    // Its registration survives, which is why the Load below can succeed.
    EXPECT_EQ(counters.destroyed, 1);
    EXPECT_FALSE(SettingsAssets::IsLoaded("Asset/SpriteTable"));

    counters.throwInInit = false;
    EXPECT_NE(SettingsAssets::Load("Asset/SpriteTable"), nullptr);
    // One Init threw and one completed.
    EXPECT_EQ(counters.inits, 2);
}

TEST_F(SettingsAssetsTest, RegistrationChecksPathAndFactoryAndReplacesTheInstance) {
    LogCapture capture;
    EXPECT_FALSE(SettingsAssets::Register("../Asset/Evil", [] { return std::make_unique<OtherAsset>(); }));
    EXPECT_FALSE(SettingsAssets::Register("Asset/NoFactory", nullptr));
    EXPECT_FALSE(SettingsAssets::Has("Asset/NoFactory"));
    EXPECT_TRUE(capture.Contains("refused", LogLevel::Error));

    ASSERT_NE(SettingsAssets::Load("Asset/SpriteTable"), nullptr);
    // Registering a path again succeeds and destroys the instance already built, at registration
    // and not at the next Load. A pointer obtained earlier is dangling from here on.
    ASSERT_TRUE(SettingsAssets::Register("Asset/SpriteTable", [] { return std::make_unique<OtherAsset>(); }));
    EXPECT_EQ(counters.destroyed, 1);
    EXPECT_NE(SettingsAssets::Load<OtherAsset>("Asset/SpriteTable"), nullptr);
}

TEST_F(SettingsAssetsTest, TheOneProcessResetDropsTheRegistrationsAndTheAssetsBuilt) {
    ASSERT_NE(SettingsAssets::Load("Asset/SpriteTable"), nullptr);
    // Unlike Unload, the full reset also forgets the factory, so the path has to be registered
    // again before it can load.
    ProcessState::ResetAll();
    EXPECT_EQ(counters.destroyed, 1) << "the built asset goes with the run";
    EXPECT_FALSE(SettingsAssets::Has("Asset/SpriteTable"));
    EXPECT_EQ(SettingsAssets::Load("Asset/SpriteTable"), nullptr);
    EXPECT_EQ(counters.built, 1) << "nothing built again from the old registration";
}

}  // namespace
