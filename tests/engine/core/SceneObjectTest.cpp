// Scene objects: component queries, templates and clones, layers and tags, scene loads.

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "tests/engine/core/SceneTestSupport.h"

using namespace engine;
using enginetest::Journal;
using enginetest::SceneTest;
using enginetest::Spy;

namespace {

// Drives scene objects through component searches, template instances, clones, layers and scene
// loads, and checks the resulting tree and the hooks that ran. Spy components append "label.hook"
// strings to the fixture's journal, and Take() returns and empties it, so a comparison covers just
// the hooks since the previous Take(). Marked components carry a number and Refs, which show
// whether a search or a clone reached the right object. LogCapture objects are created ahead of
// the calls whose messages are checked.
struct IMarker {
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};

// Found both by its own type and through IMarker. The value tells instances apart, and Cloneable
// lets Clone carry the component over to a copy.
class Marked : public Cloneable<Marked>, public IMarker {
public:
    explicit Marked(int v = 0) : value(v) {}
    int Mark() const override { return value; }
    int value;
    Ref<SceneObject> target;   // points into the subtree or outside it
    // Refs held inside a container, so the clone test also covers redirecting vector elements and
    // not just a plain Ref field.
    std::vector<Ref<Marked>> peers;
};

// Derives from Component directly instead of Cloneable, so Clone leaves it out of the copy and
// logs a warning.
class NotCloneable : public Component {};

class SceneObjectTest : public SceneTest {
protected:
    // The registered factories capture the fixture's journal and locals of the test body by
    // reference, so they are dropped before the engine is reset and never outlive what they point
    // to.
    void TearDown() override {
        TemplateRegistry::Clear();
        SceneTest::TearDown();
    }
};

// The tree is root with children mid (m1, m4) and hidden (m3), and leaf (m2) sits below mid. Only
// hidden starts inactive.
TEST_F(SceneObjectTest, ComponentQueriesInChildrenAndParents) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* mid = SceneObject::Create("mid", root);
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    SceneObject* hidden = SceneObject::Create("hidden", root);
    Marked* m1 = mid->AddComponent<Marked>(1);
    Marked* m2 = leaf->AddComponent<Marked>(2);
    Marked* m3 = hidden->AddComponent<Marked>(3);
    // Added last but to mid, so the expected order m1, m4, m2 shows that a search finishes one
    // object's components before going down to its children, whatever the creation order.
    Marked* m4 = mid->AddComponent<Marked>(4);
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponent<Marked>(), nullptr);
    EXPECT_EQ(mid->GetComponent<Marked>(), m1);
    EXPECT_EQ(mid->GetComponents<Marked>(), (std::vector<Marked*>{m1, m4}));
    EXPECT_EQ(root->GetComponentInChildren<Marked>(), m1) << "depth first, in add order";
    EXPECT_EQ(root->GetComponentsInChildren<Marked>(), (std::vector<Marked*>{m1, m4, m2}));
    EXPECT_EQ(root->GetComponentsInChildren<Marked>(true), (std::vector<Marked*>{m1, m4, m2, m3}));
    // The inactive filter applies to the starting object too: m3 sits on hidden itself and is
    // still skipped unless true is passed.
    EXPECT_EQ(hidden->GetComponentInChildren<Marked>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Marked>(true), m3);
    EXPECT_EQ(leaf->GetComponentInParent<Marked>(), m2) << "self first";
    EXPECT_EQ(m2->GetComponentInParent<Spy>(), nullptr);
    ASSERT_NE(leaf->GetComponentInParent<IMarker>(), nullptr) << "interfaces are found too";
    // Gives 2, leaf's own m2, and not the 1 of m1 on mid: the interface search also starts at the
    // object itself.
    EXPECT_EQ(leaf->GetComponentInParent<IMarker>()->Mark(), 2);

    SceneObject* hiddenChild = SceneObject::Create("hc", hidden);
    // The only Marked on the way up is m3 on the inactive hidden, as root has none.
    EXPECT_EQ(hiddenChild->GetComponentInParent<Marked>(), nullptr);
    EXPECT_EQ(hiddenChild->GetComponentInParent<Marked>(true), m3);

    EXPECT_EQ(FindFirstObjectOfType<Marked>(), m1);
    // Switching off mid also takes leaf out of the active hierarchy, and m3 was hidden already, so
    // no active Marked is left.
    mid->SetActive(false);
    EXPECT_EQ(FindFirstObjectOfType<Marked>(), nullptr);
    EXPECT_EQ(FindFirstObjectOfType<Marked>(true), m1);
    SceneObject::Destroy(mid);
    // Destroying mid removes m1, m4 and m2 from the search at once, with no Tick in between, which
    // leaves m3.
    EXPECT_EQ(FindFirstObjectOfType<Marked>(true), m3);
}

TEST_F(SceneObjectTest, TemplateInstancesAreFreshIndependentTreesActivatedAfterTheFactory) {
    int calls = 0;
    bool activeDuringFactory = true;
    // Runs once per Instantiate. The captures are references, so both calls add to the same
    // counter and journal.
    TemplateRegistry::Register("Prefabs/Unit", [&](SceneObject& root) {
        ++calls;
        root.AddComponent<Spy>(&journal, "Root");
        SceneObject* body = SceneObject::Create("Body", &root);
        body->AddComponent<Spy>(&journal, "Body");
        body->GetTransform().SetLocalPosition({0, 1, 0});
        root.SetActive(false);  // toggling the root inside the factory must not wake it early
        root.SetActive(true);
        activeDuringFactory = root.ActiveInHierarchy() || body->ActiveInHierarchy();
        journal.push_back("factory done");
    });
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* first = SceneObject::Instantiate("Prefabs/Unit", parent);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(activeDuringFactory);
    // Hooks start only after the factory has returned, and an object gets Awake and OnEnable
    // before its child gets either.
    EXPECT_EQ(Take(), (Journal{"factory done", "Root.Awake", "Root.OnEnable", "Body.Awake", "Body.OnEnable"}));
    // The instance is named after the last segment of the template path: "Prefabs/Unit" gives
    // "Unit".
    EXPECT_EQ(first->Name(), "Unit");
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_TRUE(first->ActiveInHierarchy());

    SceneObject* second = SceneObject::Instantiate("Prefabs/Unit");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(calls, 2);
    Transform* body1 = first->GetTransform().Find("Body");
    Transform* body2 = second->GetTransform().Find("Body");
    ASSERT_NE(body1, nullptr);
    ASSERT_NE(body2, nullptr);
    EXPECT_NE(body1, body2);
    // Moves and renames the first body only. The second must keep (0, 1, 0) and still be found as
    // "Body".
    body1->SetLocalPosition({5, 5, 5});
    body1->GetSceneObject()->SetName("Changed");
    EXPECT_EQ(body2->LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_NE(second->GetTransform().Find("Body"), nullptr);
    SceneObject::Destroy(first);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_TRUE(body2->GetSceneObject()->IsAlive());
}

TEST_F(SceneObjectTest, TemplateMayLeaveItsRootInactiveAndFailuresReturnNull) {
    TemplateRegistry::Register("Dialogs/Hidden", [&](SceneObject& root) {
        root.AddComponent<Spy>(&journal, "H");
        // Unlike the off and on toggle in the previous test, the root ends up inactive here. That
        // choice is kept, and Awake waits until the first activation.
        root.SetActive(false);
    });
    TemplateRegistry::Register("Dialogs/Broken", [&](SceneObject& root) {
        // Added before the throw, so a broken tree that woke by mistake would leave "B." entries
        // in the journal.
        root.AddComponent<Spy>(&journal, "B");
        throw std::runtime_error("bad template");
    });
    SceneObject* hidden = SceneObject::Instantiate("Dialogs/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(Take(), Journal{});
    hidden->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"H.Awake", "H.OnEnable"}));

    LogCapture log;
    EXPECT_EQ(SceneObject::Instantiate("Dialogs/Broken"), nullptr);
    EXPECT_EQ(SceneObject::Instantiate("Dialogs/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("bad template", LogLevel::Error));
    EXPECT_TRUE(log.Contains("no template \"Dialogs/Missing\"", LogLevel::Error));
    EXPECT_EQ(Take(), Journal{}) << "the broken tree never woke";
    // The one root is the hidden dialog; neither failed call leaves an object behind.
    EXPECT_EQ(SceneObject::Roots().size(), 1u);
}

TEST_F(SceneObjectTest, CloneCopiesTheSubtreeAndRedirectsInnerRefs) {
    SceneObject* outside = SceneObject::Create("outside");
    SceneObject* original = SceneObject::Create("item");
    original->SetLayer(LayerMask::NameToLayer("UI"));
    original->SetTag("Row");
    SceneObject* label = SceneObject::Create("label", original);
    SceneObject* off = SceneObject::Create("off", original);
    off->SetActive(false);
    original->GetTransform().SetLocalPosition({1, 2, 3});
    label->GetTransform().SetLocalScale({2, 2, 2});
    Marked* rootMark = original->AddComponent<Marked>(10);
    Marked* labelMark = label->AddComponent<Marked>(20);
    original->AddComponent<Spy>(&journal, "S");
    label->AddComponent<NotCloneable>();
    rootMark->target = Ref<SceneObject>(label);
    // One Ref to a child's component and one to the component that holds it, so both must be
    // mapped to their counterparts in the copy.
    rootMark->peers = {Ref<Marked>(labelMark), Ref<Marked>(rootMark)};
    labelMark->target = Ref<SceneObject>(outside);
    labelMark->SetEnabled(false);
    // Drops the original's own S.Awake and S.OnEnable, so the next Take() shows the copy's hooks
    // alone.
    Take();

    LogCapture log;
    SceneObject* copy = SceneObject::Clone(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Contains("not cloneable", LogLevel::Warning));
    EXPECT_EQ(Take(), (Journal{"S.Awake", "S.OnEnable"})) << "the copy wakes like a new object";

    EXPECT_EQ(copy->Name(), "item");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->Tag(), "Row");
    EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // The inactive child is copied as well, and the order of the children is kept.
    ASSERT_EQ(copy->ChildCount(), 2);
    SceneObject* copyLabel = copy->GetChild(0);
    EXPECT_EQ(copyLabel->Name(), "label");
    EXPECT_FALSE(copy->GetChild(1)->ActiveSelf());
    EXPECT_EQ(copyLabel->GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    // Only the component that can't be cloned is missing; its object and the Marked beside it were
    // copied.
    EXPECT_EQ(copyLabel->GetComponent<NotCloneable>(), nullptr);

    Marked* copyMark = copy->GetComponent<Marked>();
    Marked* copyLabelMark = copyLabel->GetComponent<Marked>();
    ASSERT_NE(copyMark, nullptr);
    ASSERT_NE(copyLabelMark, nullptr);
    EXPECT_NE(copyMark, rootMark);
    EXPECT_EQ(copyMark->value, 10);
    EXPECT_FALSE(copyLabelMark->Enabled());
    EXPECT_EQ(copyMark->target.Get(), copyLabel) << "inner Ref points into the copy";
    ASSERT_EQ(copyMark->peers.size(), 2u);
    EXPECT_EQ(copyMark->peers[0].Get(), copyLabelMark);
    EXPECT_EQ(copyMark->peers[1].Get(), copyMark);
    EXPECT_EQ(copyLabelMark->target.Get(), outside) << "outer Ref is kept";
    EXPECT_EQ(rootMark->target.Get(), label) << "the original is untouched";

    // Independent: changing or destroying one leaves the other.
    copyMark->value = 99;
    copyLabel->GetTransform().SetLocalPosition({7, 7, 7});
    EXPECT_EQ(rootMark->value, 10);
    EXPECT_EQ(label->GetTransform().LocalPosition(), glm::vec3(0));
    SceneObject::Destroy(original);
    EXPECT_TRUE(copy->IsAlive());
    EXPECT_EQ(copyMark->target.Get(), copyLabel);
    // Runs a frame after the Destroy, so the copy is checked both right after it and once the
    // frame has passed.
    Engine::Tick(0.f);
    EXPECT_EQ(copy->GetComponentsInChildren<Marked>(true).size(), 2u);

    // Cloned under a parent, and a copy placed inside its own original.
    SceneObject* nested = SceneObject::Clone(*copy, copyLabel);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->Parent(), copyLabel);
    // The copy had 2 Marked components and the nested clone adds 2 more. A total of 4 shows that
    // the clone did not go on to copy itself, although it was placed inside its source.
    EXPECT_EQ(copy->GetComponentsInChildren<Marked>(true).size(), 4u);

    SceneObject* gone = SceneObject::Create("gone");
    SceneObject::Destroy(gone);
    // A destroyed object gives null instead of a copy, even before a Tick has run.
    EXPECT_EQ(SceneObject::Clone(*gone), nullptr);
}

TEST_F(SceneObjectTest, LayersTagsAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Plane"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Hero"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Effect"), 10);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Bits 8 and 5 give 256 + 32 = 288.
    EXPECT_EQ(LayerMask::GetMask({"Plane", "UI"}), (1u << 8) | (1u << 5));
    // The -1 of an unknown name must not be used as a shift count; the name just adds no bit.
    EXPECT_EQ(LayerMask::GetMask({"Nope"}), 0u);
    LayerMask::SetLayerName(12, "Ground");
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 12);
    EXPECT_EQ(LayerMask::LayerToName(12), "Ground");
    Engine::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1) << "reset restores the built-in table";

    LogCapture log;
    SceneObject* o = SceneObject::Create("o");
    EXPECT_EQ(o->Layer(), 0);
    EXPECT_EQ(o->Tag(), "Untagged");
    o->SetLayer(40);
    // The rejected 40 leaves the earlier layer in place and only logs an error.
    EXPECT_EQ(o->Layer(), 0);
    EXPECT_TRUE(log.Contains("out of range", LogLevel::Error));
    o->SetTag("Player");
    EXPECT_TRUE(o->CompareTag("Player"));
    EXPECT_FALSE(o->CompareTag("player"));
}

TEST_F(SceneObjectTest, LoadSceneKeepsSurvivorsAndBuildsTheSceneTemplate) {
    // LoadScene("Battle") looks up its template under "Scenes/", so the path carries that prefix.
    TemplateRegistry::Register("Scenes/Battle", [&](SceneObject& root) { root.AddComponent<Spy>(&journal, "Battle"); });
    SceneObject* keep = SceneObject::Create("keep");
    keep->SetDontDestroyOnLoad();
    SceneObject* drop = SceneObject::Create("drop");
    drop->AddComponent<Spy>(&journal, "Drop");
    Take();
    // Refs turn false once their object is destroyed, so they can be tested after the load, when
    // drop must not be touched through its raw pointer.
    Ref<SceneObject> keepRef(keep), dropRef(drop);

    Engine::LoadScene("Battle");
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
    // The old scene is torn down completely before the first hook of the new one runs.
    EXPECT_EQ(Take(), (Journal{"Drop.OnDisable", "Drop.OnDestroy", "Battle.Awake", "Battle.OnEnable"}));
    EXPECT_EQ(Engine::ActiveSceneName(), "Battle");
    auto roots = SceneObject::Roots();
    ASSERT_EQ(roots.size(), 2u);
    // The survivor keeps its place at index 0 and the new scene root comes after it.
    EXPECT_EQ(roots[1]->Name(), "Battle");

    LogCapture log;
    // Surviving a load is a property of roots, so asking for it on a child logs a warning.
    SceneObject::Create("child", keep)->SetDontDestroyOnLoad();
    EXPECT_TRUE(log.Contains("not a root", LogLevel::Warning));
}

TEST_F(SceneObjectTest, ObjectsAddedToADyingObjectDieWithIt) {
    SceneObject* o = SceneObject::Create("o");
    Spy* s = o->AddComponent<Spy>(&journal, "S");
    SceneObject* late = nullptr;
    Spy* lateSpy = nullptr;
    // Runs inside the Tick below. After the Destroy, o can still take a child and a component
    // until the frame ends, and both calls return objects.
    s->onUpdate = [&] {
        SceneObject::Destroy(o);
        late = SceneObject::Create("late", o);
        lateSpy = o->AddComponent<Spy>(&journal, "Late");
    };
    Engine::Tick(0.f);
    ASSERT_NE(late, nullptr);
    EXPECT_NE(lateSpy, nullptr);
    // The late component is created but never woken, since its owner was already dying.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Late.Awake"), 0);
    EXPECT_TRUE(SceneObject::Roots().empty());
    // One Tick frees the whole tree, late additions included. The late pointers are only compared
    // with null above, as their objects are gone by then.
    EXPECT_EQ(Object::LiveCount(), 0u);
}

}  // namespace
