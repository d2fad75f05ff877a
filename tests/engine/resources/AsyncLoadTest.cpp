/*
 * Checks asynchronous loads from start to finish. AsyncLoad::Start returns a pending request, and
 * the next engine tick, or a direct Poll, completes it with the kind of asset found at its path.
 * Files, templates and settings assets come from three separate static registries, so the fixture
 * fills all three and empties them again. Requests are driven by a frame hook that Engine::Reset
 * removes, and one test covers that case.
 */
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAssets.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Table : public SettingsAsset {
public:
    // Static because the registry builds the instances, so a test has no object to ask beforehand.
    // SetUp must zero it, or counts from earlier tests would add up.
    static inline int inits = 0;
    void Init() override { ++inits; }
};

// A text asset, a template and a settings asset under their paths; an engine on a fixed step.
class AsyncLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so nothing runs against
        // an empty root path.
        ASSERT_FALSE(dir.Path().empty());
        root = dir.FsPath();
        fs::create_directories(root / "Config");
        std::ofstream(root / "Config" / "ChapterConfig.json") << "{\"chapters\":[]}";
        Resources::SetRoot(root);
        Engine::Reset();
        Engine::SetFixedStep(true);
        // Engine::Reset leaves pending requests alone, so they need clearing separately; otherwise
        // a leftover would upset PendingCount.
        AsyncLoad::Clear();
        // The template adds exactly one child, which is how a test can tell that an instance was
        // really built from it.
        TemplateRegistry::Register("Scenes/Battle", [](SceneObject& rootObject) {
            SceneObject::Create("Board", &rootObject);
        });
        SettingsAssets::Clear();
        SettingsAssets::Register("Asset/Table", [] { return std::make_unique<Table>(); });
        Table::inits = 0;
    }
    void TearDown() override {
        AsyncLoad::Clear();
        Engine::Reset();
        TemplateRegistry::Unregister("Scenes/Battle");
        SettingsAssets::Clear();
        Resources::SetRoot({});
    }

    engine::testing::TempFolder dir{"async"};  // removed after TearDown
    fs::path root;
};

TEST_F(AsyncLoadTest, RequestsFinishOnTheNextFrameWithWhatThePathHolds) {
    struct Row {
        const char* path;
        // As a wanted kind, Missing means that any kind will do; as an expected kind it means
        // nothing suitable was found.
        AssetKind wanted;
        AssetKind expected;
    };
    const Row rows[] = {
        {"Config/ChapterConfig", AssetKind::Missing, AssetKind::Text},
        {"Config/ChapterConfig", AssetKind::Text, AssetKind::Text},
        {"Config/ChapterConfig", AssetKind::Template, AssetKind::Missing},  // not of the kind asked for
        {"Scenes/Battle", AssetKind::Missing, AssetKind::Template},
        {"Scenes/Battle", AssetKind::Template, AssetKind::Template},
        {"Scenes/Battle", AssetKind::Text, AssetKind::Missing},
        {"Asset/Table", AssetKind::Missing, AssetKind::Settings},
        {"Asset/Table", AssetKind::Settings, AssetKind::Settings},
        {"Scenes/Home", AssetKind::Missing, AssetKind::Missing},
    };
    std::vector<std::shared_ptr<AsyncLoadRequest>> requests;
    for (const Row& row : rows) requests.push_back(AsyncLoad::Start(row.path, row.wanted));
    // Start never completes a request itself, not even for a path that holds nothing, so callers
    // see the same pending state in all cases.
    for (const auto& request : requests) {
        EXPECT_FALSE(request->IsDone());
        EXPECT_EQ(request->Progress(), 0.f);
    }
    EXPECT_EQ(AsyncLoad::PendingCount(), std::size(rows));

    Engine::Tick(0.f);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(std::string(rows[i].path) + " as " + std::to_string(static_cast<int>(rows[i].wanted)));
        ASSERT_TRUE(requests[i]->IsDone());
        EXPECT_EQ(requests[i]->Progress(), 1.f);
        EXPECT_EQ(requests[i]->Result().kind, rows[i].expected);
        // The result names the requested path even when its kind is Missing.
        EXPECT_EQ(requests[i]->Result().path, rows[i].path);
    }
    EXPECT_EQ(requests[0]->Result().text.value_or(""), "{\"chapters\":[]}");
    // Rows 6 and 7 both ask for Asset/Table, once as any kind and once as Settings. They get the
    // same instance, and Init ran once for the two of them.
    EXPECT_NE(dynamic_cast<Table*>(requests[6]->Result().settings), nullptr);
    EXPECT_EQ(requests[6]->Result().settings, requests[7]->Result().settings);
    EXPECT_EQ(Table::inits, 1);
    EXPECT_EQ(AsyncLoad::PendingCount(), 0u);

    // The template is instantiated by path once the load says it is one.
    SceneObject* scene = SceneObject::Instantiate(requests[3]->Path());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->ChildCount(), 1);
}

// Starts a load in its Update and watches it from Update and LateUpdate.
class Loader : public Component {
public:
    std::shared_ptr<AsyncLoadRequest> request;
    int startedIn = -1;
    std::vector<std::string> seen;
    void Update() override {
        // Only the first Update starts a load; later ones keep watching the same request.
        if (!request) {
            request = AsyncLoad::Start("Config/ChapterConfig");
            startedIn = Time::FrameCount();
        }
        seen.push_back("update" + std::to_string(Time::FrameCount()) + (request->IsDone() ? ":done" : ""));
    }
    void LateUpdate() override {
        seen.push_back("late" + std::to_string(Time::FrameCount()) + (request->IsDone() ? ":done" : ""));
    }
};

// Frame 0 starts the load in Update and still sees it pending in LateUpdate. Frame 1 completes it
// before components update, so "update1" is already marked done.
TEST_F(AsyncLoadTest, ALoadStartedDuringAFrameIsDoneBeforeTheNextFramesUpdate) {
    Loader* loader = SceneObject::Create("loader")->AddComponent<Loader>();
    Engine::Tick(0.f);
    Engine::Tick(0.f);
    EXPECT_EQ(loader->startedIn, 0);
    EXPECT_EQ(loader->seen, (std::vector<std::string>{"update0", "late0", "update1:done", "late1:done"}));
}

TEST_F(AsyncLoadTest, PendingLoadsSurviveAnEngineResetThatDroppedTheFrameHook) {
    auto before = AsyncLoad::Start("Config/ChapterConfig");
    Engine::Reset();  // frame hooks gone; the request is still pending
    Engine::SetFixedStep(true);
    // Starting another load puts the hook back, and the next tick then finishes the older request
    // as well as the new one.
    auto after = AsyncLoad::Start("Scenes/Battle");
    Engine::Tick(0.f);
    EXPECT_TRUE(before->IsDone());
    EXPECT_TRUE(after->IsDone());
    EXPECT_EQ(after->Result().kind, AssetKind::Template);

    // With nothing pending the hook is gone, and a later request installs it again.
    Engine::Tick(0.f);
    auto later = AsyncLoad::Start("Asset/Table");
    Engine::Tick(0.f);
    EXPECT_TRUE(later->IsDone());
}

TEST_F(AsyncLoadTest, RefusedPathsFinishAsMissingWithAWarning) {
    LogCapture capture;
    auto request = AsyncLoad::Start("../outside");
    // Poll completes requests without an engine frame. A refused path still yields a normal
    // request that finishes, so a caller waiting on IsDone is not left hanging.
    AsyncLoad::Poll();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result().kind, AssetKind::Missing);
    EXPECT_FALSE(request->Result().Found());
    EXPECT_TRUE(capture.Contains("refused", LogLevel::Warning));
}

}  // namespace
