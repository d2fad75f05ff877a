// Lifecycle order of components: activation, deactivation, Start/Update, destroy inside hooks.

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/SceneTestSupport.h"

using namespace engine;
using enginetest::Journal;
using enginetest::SceneTest;
using enginetest::Spy;

namespace {

class ComponentLifecycleTest : public SceneTest {
protected:
    // root(R1, R2) -> a(A1) -> b(B1); root -> c(C1). Built while root is inactive.
    void BuildTree(bool rootActive) {
        root = SceneObject::Create("root");
        root->SetActive(rootActive);
        a = SceneObject::Create("a", root);
        b = SceneObject::Create("b", a);
        c = SceneObject::Create("c", root);
        root->AddComponent<Spy>(&journal, "R1");
        root->AddComponent<Spy>(&journal, "R2");
        a->AddComponent<Spy>(&journal, "A1");
        b->AddComponent<Spy>(&journal, "B1");
        c->AddComponent<Spy>(&journal, "C1");
    }

    SceneObject* root = nullptr;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    SceneObject* c = nullptr;
};

TEST_F(ComponentLifecycleTest, NestedActivationAndDeactivationRunInTreeOrder) {
    BuildTree(false);
    EXPECT_EQ(Take(), Journal{});

    root->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"R1.Awake", "R1.OnEnable", "R2.Awake", "R2.OnEnable", "A1.Awake", "A1.OnEnable",
                               "B1.Awake", "B1.OnEnable", "C1.Awake", "C1.OnEnable"}));

    // Deactivating an inner node: its subtree only, children first.
    a->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"B1.OnDisable", "A1.OnDisable"}));
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_TRUE(b->ActiveSelf());

    // Deactivating the root while a is already off: a's subtree hears nothing again.
    root->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"C1.OnDisable", "R2.OnDisable", "R1.OnDisable"}));

    // Turning a back on under an inactive root: nothing yet.
    a->SetActive(true);
    EXPECT_EQ(Take(), Journal{});

    root->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"R1.OnEnable", "R2.OnEnable", "A1.OnEnable", "B1.OnEnable", "C1.OnEnable"}));

    Engine::Tick(1.f / 60.f);
    EXPECT_EQ(Take(), (Journal{"R1.Start", "R2.Start", "A1.Start", "B1.Start", "C1.Start", "R1.Update", "R2.Update",
                               "A1.Update", "B1.Update", "C1.Update"}));
    Engine::Tick(1.f / 60.f);
    EXPECT_EQ(Take(), (Journal{"R1.Update", "R2.Update", "A1.Update", "B1.Update", "C1.Update"}));
}

TEST_F(ComponentLifecycleTest, HooksThatChangeTheTreeDuringAWalkAreSeenByTheRestOfIt) {
    BuildTree(false);
    Spy* r1 = root->GetComponent<Spy>();
    Spy* a1 = a->GetComponent<Spy>();
    Spy* c1 = c->GetComponent<Spy>();
    // The root's Awake hides a: its subtree must not wake. C1's OnEnable destroys its own object.
    r1->onHook = [this](const std::string& hook) {
        if (hook == "Awake") a->SetActive(false);
    };
    c1->onHook = [this](const std::string& hook) {
        if (hook == "OnEnable") SceneObject::Destroy(c);
    };
    root->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"R1.Awake", "R1.OnEnable", "R2.Awake", "R2.OnEnable", "C1.Awake", "C1.OnEnable",
                               "C1.OnDisable", "C1.OnDestroy"}));

    // A1's Awake deactivates the root: the walk stops there, and nothing is disabled twice.
    c1->onHook = nullptr;
    r1->onHook = nullptr;
    a1->onHook = [this](const std::string& hook) {
        if (hook == "Awake") root->SetActive(false);
    };
    a->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"A1.Awake", "R2.OnDisable", "R1.OnDisable"}));
    a1->onHook = nullptr;
    root->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"R1.OnEnable", "R2.OnEnable", "A1.OnEnable", "B1.Awake", "B1.OnEnable"}));
    Engine::Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"R1.Start", "R2.Start", "A1.Start", "B1.Start", "R1.Update", "R2.Update", "A1.Update",
                               "B1.Update"}));
}

TEST_F(ComponentLifecycleTest, ComponentUnderInactiveRootRunsNoHookUntilShown) {
    BuildTree(false);
    for (int i = 0; i < 3; ++i) Engine::Tick(1.f / 60.f);
    Spy* late = b->AddComponent<Spy>(&journal, "L");
    Engine::Tick(1.f / 60.f);
    EXPECT_EQ(Take(), Journal{});
    EXPECT_FALSE(late->IsActiveAndEnabled());

    a->SetActive(false);  // a hidden ancestor keeps b hidden even when the root shows
    root->SetActive(true);
    Take();
    Engine::Tick(1.f / 60.f);
    Take();
    a->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"A1.Awake", "A1.OnEnable", "B1.Awake", "B1.OnEnable", "L.Awake", "L.OnEnable"}));
    Engine::Tick(1.f / 60.f);
    EXPECT_EQ(Take(), (Journal{"A1.Start", "B1.Start", "L.Start", "R1.Update", "R2.Update", "A1.Update", "B1.Update",
                               "C1.Update", "L.Update"}));
}

TEST_F(ComponentLifecycleTest, AddComponentOnActiveObjectAwakesAtOnceAndStartsNextStep) {
    SceneObject* o = SceneObject::Create("o");
    Spy* s = o->AddComponent<Spy>(&journal, "S");
    EXPECT_EQ(Take(), (Journal{"S.Awake", "S.OnEnable"}));

    // Added during Update: awake at once, Start and Update only from the next frame.
    s->onUpdate = [&] {
        if (o->GetComponents<Spy>().size() == 1) o->AddComponent<Spy>(&journal, "T");
    };
    Engine::Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"S.Start", "S.Update", "T.Awake", "T.OnEnable"}));
    Engine::Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"T.Start", "S.Update", "T.Update"}));

    // Disable / enable the component: no Update while off, no second Start.
    s->SetEnabled(false);
    Engine::Tick(0.1f);
    s->SetEnabled(true);
    Engine::Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"S.OnDisable", "T.Update", "S.OnEnable", "S.Update", "T.Update"}));

    // A component disabled before its first frame gets Awake but neither OnEnable nor Start.
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    Spy* off = hidden->AddComponent<Spy>(&journal, "Off");
    off->SetEnabled(false);
    hidden->SetActive(true);
    Engine::Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"Off.Awake", "S.Update", "T.Update"}));

    // Enabled by an earlier component's Update: OnEnable now, but Start and Update wait for the next frame.
    s->onUpdate = [off] { off->SetEnabled(true); };
    Engine::Tick(0.1f);
    s->onUpdate = nullptr;
    Engine::Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"S.Update", "Off.OnEnable", "T.Update", "Off.Start", "S.Update", "T.Update",
                               "Off.Update"}));
}

TEST_F(ComponentLifecycleTest, DestroyRunsDisableThenDestroyChildrenFirstInReverse) {
    BuildTree(true);
    Spy* never = nullptr;
    SceneObject* hidden = SceneObject::Create("hidden", c);
    hidden->SetActive(false);
    never = hidden->AddComponent<Spy>(&journal, "Never");
    Take();

    Ref<SceneObject> rootRef(root);
    Ref<Spy> b1(b->GetComponent<Spy>());
    Ref<Spy> neverRef(never);
    SceneObject::Destroy(root);
    EXPECT_EQ(Take(), (Journal{"C1.OnDisable", "B1.OnDisable", "A1.OnDisable", "R2.OnDisable", "R1.OnDisable",
                               "C1.OnDestroy", "B1.OnDestroy", "A1.OnDestroy", "R2.OnDestroy", "R1.OnDestroy"}));
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(b1);
    EXPECT_FALSE(neverRef);
    EXPECT_TRUE(SceneObject::Roots().empty());

    SceneObject::Destroy(root);  // twice: nothing more
    EXPECT_EQ(Take(), Journal{});
    Engine::Tick(0.1f);
    EXPECT_EQ(Take(), Journal{});
    EXPECT_EQ(Object::LiveCount(), 0u);
}

// Destroying in an Update: the victim is gone at once, later hooks skip it, and the memory lives
// until the frame ends (ASan catches a use after free here).
struct DestroyCase {
    const char* name;
    int victim;  // 0 itself, 1 the sibling object updated after it, 2 the parent
    Journal expected;
};

TEST_F(ComponentLifecycleTest, DestroyDuringUpdateIsSafeAndHandlesReadNullAtOnce) {
    const DestroyCase cases[] = {
        {"itself", 0, {"P.Update", "K.Update", "K.OnDisable", "K.OnDestroy", "after:null", "S.Update"}},
        {"sibling", 1, {"P.Update", "K.Update", "S.OnDisable", "S.OnDestroy", "after:null"}},
        {"parent", 2,
         {"P.Update", "K.Update", "S.OnDisable", "K.OnDisable", "P.OnDisable", "S.OnDestroy", "K.OnDestroy",
          "P.OnDestroy", "after:null"}},
    };
    for (const DestroyCase& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::Reset();
        journal.clear();
        SceneObject* parent = SceneObject::Create("parent");
        parent->AddComponent<Spy>(&journal, "P");
        SceneObject* killer = SceneObject::Create("killer", parent);
        Spy* k = killer->AddComponent<Spy>(&journal, "K");
        SceneObject* sibling = SceneObject::Create("sibling", parent);
        sibling->AddComponent<Spy>(&journal, "S");
        Engine::Tick(0.1f);
        journal.clear();

        Object* victim = row.victim == 0 ? static_cast<Object*>(k)
                         : row.victim == 1 ? static_cast<Object*>(sibling)
                                           : static_cast<Object*>(parent);
        Ref<Object> victimRef(victim);
        bool done = false;
        k->onUpdate = [&, victim, victimRef] {
            if (done) return;
            done = true;
            SceneObject::Destroy(victim);
            journal.push_back(victimRef ? "after:alive" : "after:null");
        };
        const std::size_t before = Object::LiveCount();
        Engine::Tick(0.1f);
        EXPECT_EQ(journal, row.expected);
        EXPECT_LT(Object::LiveCount(), before);
        Engine::Tick(0.1f);  // nothing dangles into the next frame
    }
}

TEST_F(ComponentLifecycleTest, DestroyedComponentIsGoneFromQueriesAtOnce) {
    SceneObject* o = SceneObject::Create("o");
    Spy* first = o->AddComponent<Spy>(&journal, "A");
    Spy* second = o->AddComponent<Spy>(&journal, "B");
    SceneObject::Destroy(first);
    EXPECT_EQ(o->GetComponent<Spy>(), second);
    EXPECT_EQ(o->GetComponents<Spy>().size(), 1u);
    EXPECT_TRUE(o->IsAlive());
    Engine::Tick(0.1f);
    EXPECT_EQ(o->AllComponents().size(), 1u);
}

TEST_F(ComponentLifecycleTest, DelayedDestroyCountsScaledSeconds) {
    Engine::SetFixedStep(true, 0.1f);
    SceneObject* o = SceneObject::Create("o");
    Ref<SceneObject> ref(o);
    SceneObject::Destroy(o, 0.45f);
    for (int i = 0; i < 4; ++i) Engine::Tick(0.f);
    EXPECT_TRUE(ref) << "0.4 s passed of 0.45";
    Engine::Tick(0.f);
    EXPECT_FALSE(ref);

    SceneObject* frozen = SceneObject::Create("frozen");
    Ref<SceneObject> frozenRef(frozen);
    SceneObject::Destroy(frozen, 0.05f);
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 10; ++i) Engine::Tick(0.f);
    EXPECT_TRUE(frozenRef) << "scaled time stands still at scale 0";
    Time::SetTimeScale(1.f);
    Engine::Tick(0.f);
    EXPECT_FALSE(frozenRef);
}

class Thrower : public Component {
public:
    explicit Thrower(Journal* j) : journal(j) {}
    void Awake() override { throw std::runtime_error("awake failed"); }
    void Update() override {
        journal->push_back("Thrower.Update");
        throw std::logic_error("update failed");
    }
    Journal* journal;
};

// The update walk over many components (more than one word of the walk's bits), with most of them
// destroyed and the rest switched during the walk: each one runs exactly when its flags at that moment
// allow, in the order the components were added.
TEST_F(ComponentLifecycleTest, UpdateWalkOverManyComponentsFollowsChangesMadeDuringIt) {
    std::vector<SceneObject*> objects;
    std::vector<Spy*> spies;
    for (int i = 0; i < 200; ++i) {
        objects.push_back(SceneObject::Create("o" + std::to_string(i)));
        spies.push_back(objects.back()->AddComponent<Spy>(&journal, std::to_string(i)));
    }
    Engine::Tick(0.1f);
    // Destroy all but every seventh (so many that the list closes up after the frame).
    std::vector<int> kept;
    for (int i = 0; i < 200; ++i) {
        if (i % 7 == 0) {
            kept.push_back(i);
        } else {
            SceneObject::Destroy(objects[i]);
        }
    }
    Engine::Tick(0.1f);
    Take();
    Engine::Tick(0.1f);
    Journal expected;
    for (int i : kept) expected.push_back(std::to_string(i) + ".Update");
    EXPECT_EQ(Take(), expected) << "only the kept ones, in order";

    SceneObject::Destroy(objects[14]);  // one hole more: too few to close the list up
    Engine::Tick(0.1f);

    // During the walk: 7 hides 70 (same word, later), 140 switches 63 (earlier, other word) off and on
    // again and adds a component to 196's object, 189 enables 133's component it had switched off.
    spies[133]->SetEnabled(false);
    spies[7]->onUpdate = [&] { objects[70]->SetActive(false); };
    spies[140]->onUpdate = [&] {
        spies[63]->SetEnabled(false);
        spies[63]->SetEnabled(true);
        objects[196]->AddComponent<Spy>(&journal, "new");
    };
    spies[189]->onUpdate = [&] { spies[133]->SetEnabled(true); };
    Take();
    Engine::Tick(0.1f);
    Journal walked = Take();
    const auto ran = [&walked](const std::string& entry) {
        return std::count(walked.begin(), walked.end(), entry);
    };
    EXPECT_EQ(ran("70.Update"), 0) << "hidden before the walk reached it";
    EXPECT_EQ(ran("63.Update"), 1) << "ran before it was switched, not again";
    EXPECT_EQ(ran("133.Update"), 0) << "enabled after the walk passed it";
    EXPECT_EQ(ran("196.Update"), 1);
    EXPECT_EQ(ran("new.Update"), 0) << "added during the walk: not started";
    EXPECT_EQ(ran("70.OnDisable"), 1);
    EXPECT_EQ(ran("14.Update"), 0);

    for (Spy* spy : {spies[7], spies[140], spies[189]}) spy->onUpdate = nullptr;
    Engine::Tick(0.1f);
    walked = Take();
    EXPECT_EQ(ran("133.Update"), 1);
    EXPECT_EQ(ran("new.Start"), 1);
    EXPECT_EQ(ran("new.Update"), 1);
    EXPECT_EQ(ran("70.Update"), 0);
    const auto at = [&walked](const std::string& entry) { return std::find(walked.begin(), walked.end(), entry); };
    EXPECT_LT(at("133.Update"), at("140.Update")) << "add order kept";
    EXPECT_LT(at("196.Update"), at("new.Update"));
}

TEST_F(ComponentLifecycleTest, ThrowingHookIsLoggedAndTheWalkGoesOn) {
    LogCapture log;
    SceneObject* o = SceneObject::Create("o");
    o->SetActive(false);
    o->AddComponent<Thrower>(&journal);
    o->AddComponent<Spy>(&journal, "S");
    o->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"S.Awake", "S.OnEnable"}));
    EXPECT_TRUE(log.Contains("Awake of", LogLevel::Error));
    EXPECT_TRUE(log.Contains("awake failed", LogLevel::Error));

    EXPECT_NO_THROW(Engine::Tick(0.1f));
    EXPECT_EQ(Take(), (Journal{"S.Start", "Thrower.Update", "S.Update"}));
    EXPECT_TRUE(log.Contains("update failed", LogLevel::Error));
}

TEST_F(ComponentLifecycleTest, ApplicationHooksReachAwakeComponentsOfActiveObjects) {
    BuildTree(true);
    a->SetActive(false);
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Spy>(&journal, "H");
    c->GetComponent<Spy>()->SetEnabled(false);  // disabled components still hear it
    Take();
    Engine::NotifyApplicationPause(true);
    Engine::NotifyApplicationPause(false);
    Engine::NotifyApplicationQuit();
    EXPECT_EQ(Take(), (Journal{"R1.Pause", "R2.Pause", "C1.Pause", "R1.Resume", "R2.Resume", "C1.Resume", "R1.Quit",
                               "R2.Quit", "C1.Quit"}));
}

Routine WaitForever(int* alive) {
    struct Guard {
        int* count;
        ~Guard() { --*count; }
    } guard{alive};
    ++*alive;
    for (;;) co_await WaitNextFrame{};
}

TEST_F(ComponentLifecycleTest, RoutinesStopOnDeactivateDisableAndDestroy) {
    SceneObject* o = SceneObject::Create("o");
    Spy* s = o->AddComponent<Spy>(&journal, "S");
    int alive = 0;

    RoutineHandle h = s->StartRoutine(WaitForever(&alive), "forever");
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(alive, 1);
    o->SetActive(false);
    EXPECT_EQ(alive, 0) << "deactivation kills the frame";
    EXPECT_FALSE(h.IsRunning());

    LogCapture log;
    RoutineHandle refused = s->StartRoutine(WaitForever(&alive), "refused");
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(log.Contains("refused", LogLevel::Warning));

    o->SetActive(true);
    h = s->StartRoutine(WaitForever(&alive));
    s->SetEnabled(false);
    EXPECT_EQ(alive, 0);
    s->SetEnabled(true);

    h = s->StartRoutine(WaitForever(&alive));
    RoutineHandle h2 = s->StartRoutine(WaitForever(&alive));
    Engine::Tick(0.1f);
    EXPECT_EQ(alive, 2);
    s->StopRoutine(h);
    EXPECT_EQ(alive, 1);
    EXPECT_FALSE(h.IsRunning());
    SceneObject::Destroy(o);
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(h2.IsRunning());
}

}  // namespace
