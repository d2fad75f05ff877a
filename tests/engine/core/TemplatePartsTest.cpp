// Templates made of parts (built whole or piece by piece) and TemplateRef fields.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TemplateRegistry.h"

namespace {

using engine::SceneObject;
using engine::TemplateRegistry;

// Builds templates that consist of a root function and named parts, either in one Instantiate or
// piece by piece through FindLayout, BuildRoot and BuildPart. Marker counts its Awake calls, which
// shows when a tree wakes and that it does so once. TemplateRef is tested on top of the same
// registry, and the last test clears that registry through the process reset.
class Marker : public engine::Cloneable<Marker> {
public:
    int awakes = 0;
    void Awake() override { ++awakes; }
};
// A type that the root of "Test/Parts" does not have, which makes it the wrong type for a
// TemplateRef to that path.
class Other : public engine::Cloneable<Other> {};

class TemplatePartsTest : public enginetest::SceneTest {
protected:
    void TearDown() override {
        // Lists the paths used by all tests here, so it also unregisters names the current test
        // never registered.
        for (const char* path : {"Test/Parts", "Test/Plain", "Test/Throws"}) TemplateRegistry::Unregister(path);
        SceneTest::TearDown();
    }
    // The parts differ on purpose: A has a child of its own, B has a component that can wake, and
    // C stays empty but must still become a child.
    static void RegisterThreeParts() {
        TemplateRegistry::RegisterParts(
            "Test/Parts", [](SceneObject& root) { root.AddComponent<Marker>(); },
            {{"A", [](SceneObject& a) { SceneObject::Create("A1", &a); }},
             {"B", [](SceneObject& b) { b.AddComponent<Marker>(); }},
             {"C", [](SceneObject&) {}}});
    }
};

TEST_F(TemplatePartsTest, InstantiateBuildsTheRootAndEveryPartInOrder) {
    RegisterThreeParts();
    SceneObject* root = SceneObject::Instantiate("Test/Parts");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Parts");
    ASSERT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->GetChild(0)->Name(), "A");
    EXPECT_EQ(root->GetChild(0)->GetChild(0)->Name(), "A1");
    EXPECT_EQ(root->GetChild(1)->Name(), "B");
    EXPECT_EQ(root->GetChild(2)->Name(), "C");
    ASSERT_NE(root->GetComponent<Marker>(), nullptr);
    // Exactly one Awake, although the root's component was added before the parts were built.
    EXPECT_EQ(root->GetComponent<Marker>()->awakes, 1);
    EXPECT_EQ(root->GetChild(1)->GetComponent<Marker>()->awakes, 1);
}

TEST_F(TemplatePartsTest, PiecewiseBuildRunsNoHookUntilTheHiddenRootIsShown) {
    RegisterThreeParts();
    const TemplateRegistry::Layout* layout = TemplateRegistry::FindLayout("Test/Parts");
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->parts.size(), 3u);
    SceneObject* root = SceneObject::Create("Parts");
    // Must come before BuildRoot. Components added under an inactive root don't wake, so the parts
    // can be added over several steps without a hook seeing an incomplete tree.
    root->SetActive(false);
    ASSERT_TRUE(TemplateRegistry::BuildRoot(*layout, *root, "Test/Parts"));
    // Each call adds one child under root and returns it, or null if the part fails.
    for (const auto& part : layout->parts) ASSERT_NE(TemplateRegistry::BuildPart(part, *root, "Test/Parts"), nullptr);
    EXPECT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->GetComponent<Marker>()->awakes, 0) << "built hidden";
    root->SetActive(true);
    EXPECT_EQ(root->GetComponent<Marker>()->awakes, 1);
    EXPECT_EQ(root->GetChild(1)->GetComponent<Marker>()->awakes, 1);
}

TEST_F(TemplatePartsTest, APlainTemplateIsARootWithoutParts) {
    TemplateRegistry::Register("Test/Plain", [](SceneObject& root) { SceneObject::Create("Only", &root); });
    const TemplateRegistry::Layout* layout = TemplateRegistry::FindLayout("Test/Plain");
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->parts.empty());
    // The factory passed to Register becomes the layout's root function, so plain templates and
    // templates with parts can be built by the same steps.
    EXPECT_TRUE(static_cast<bool>(layout->root));
    EXPECT_EQ(TemplateRegistry::FindLayout("Test/None"), nullptr);
}

TEST_F(TemplatePartsTest, AFailingPartIsLoggedAndLeavesNoHalfBuiltChild) {
    // A null root function is accepted: the template then consists of its parts only.
    TemplateRegistry::RegisterParts("Test/Throws", nullptr,
                                    {{"Good", [](SceneObject&) {}},
                                     {"Bad", [](SceneObject& b) {
                                          // Created before the throw, so the failing part already
                                          // has something under it that must go too.
                                          SceneObject::Create("Half", &b);
                                          throw std::runtime_error("broken part");
                                      }}});
    const TemplateRegistry::Layout* layout = TemplateRegistry::FindLayout("Test/Throws");
    SceneObject* root = SceneObject::Create("Throws");
    root->SetActive(false);
    engine::LogCapture log;
    EXPECT_NE(TemplateRegistry::BuildPart(layout->parts[0], *root, "Test/Throws"), nullptr);
    EXPECT_EQ(TemplateRegistry::BuildPart(layout->parts[1], *root, "Test/Throws"), nullptr);
    EXPECT_TRUE(log.Contains("part \"Bad\" failed: broken part", engine::LogLevel::Error));
    int alive = 0;
    // Counts only living children, so a destroyed child that is still listed does not matter. Only
    // "Good" may remain, which gives 1.
    for (int i = 0; i < root->ChildCount(); ++i) alive += root->GetChild(i)->IsAlive() ? 1 : 0;
    EXPECT_EQ(alive, 1);
    // Whole, the same template fails as one: nothing of it stays.
    EXPECT_EQ(SceneObject::Instantiate("Test/Throws"), nullptr);
}

TEST_F(TemplatePartsTest, APartWithoutANameRefusesTheRegistration) {
    engine::LogCapture log;
    TemplateRegistry::RegisterParts("Test/Parts", nullptr, {{"", [](SceneObject&) {}}});
    // One nameless part rejects the whole template, not just that part.
    EXPECT_FALSE(TemplateRegistry::Has("Test/Parts"));
    EXPECT_TRUE(log.Contains("part without a name", engine::LogLevel::Error));
}

TEST_F(TemplatePartsTest, TemplateRefAnswersTheRootsComponentOrDestroysAWrongTemplate) {
    RegisterThreeParts();
    engine::TemplateRef<Marker> good("Test/Parts");
    EXPECT_TRUE(good.Exists());
    Marker* marker = good.Instantiate();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetSceneObject()->Name(), "Parts");

    engine::TemplateRef<Other> wrong("Test/Parts");
    // Counted after the good instance was made, so that root is part of both numbers and only a
    // leftover of the wrong instance would change the result.
    const std::size_t roots = SceneObject::Roots().size();
    engine::LogCapture log;
    // The tree can be built, but its root has a Marker and no Other, so the call destroys it and
    // returns null.
    EXPECT_EQ(wrong.Instantiate(), nullptr);
    EXPECT_TRUE(log.Contains("the root of \"Test/Parts\" has no", engine::LogLevel::Error));
    EXPECT_EQ(SceneObject::Roots().size(), roots) << "the wrong tree is not left in the scene";

    engine::TemplateRef<Marker> empty;
    EXPECT_TRUE(empty.Empty());
    // An empty path gives null, just like the unknown path below.
    EXPECT_EQ(empty.Instantiate(), nullptr);
    engine::TemplateRef<Marker> missing("Test/None");
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(missing.Instantiate(), nullptr);
}

// The templates a run registered go with the one process reset: a later run that registers fewer finds
// none of them, and registering again makes them whole.
TEST_F(TemplatePartsTest, TheOneProcessResetForgetsTheRegisteredTemplates) {
    RegisterThreeParts();
    TemplateRegistry::Register("Test/Plain", [](SceneObject& root) { root.AddComponent<Other>(); });
    ASSERT_TRUE(TemplateRegistry::Has("Test/Parts"));
    engine::ProcessState::ResetAll();
    EXPECT_FALSE(TemplateRegistry::Has("Test/Parts"));
    EXPECT_FALSE(TemplateRegistry::Has("Test/Plain"));
    EXPECT_EQ(TemplateRegistry::FindLayout("Test/Parts"), nullptr);
    {
        // Captures the error that instantiating a forgotten template logs, and its scope ends
        // before the templates are registered again.
        engine::LogCapture quiet;
        EXPECT_EQ(SceneObject::Instantiate("Test/Parts"), nullptr);
    }
    RegisterThreeParts();
    SceneObject* root = SceneObject::Instantiate("Test/Parts");
    ASSERT_NE(root, nullptr);
    // All three parts are back, with nothing doubled from the first registration.
    EXPECT_EQ(root->ChildCount(), 3);
}

}  // namespace
