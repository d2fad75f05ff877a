// Delegates: equality by owner and method, refusal once the owner is destroyed.

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "tests/engine/core/SceneTestSupport.h"

using namespace engine;
using enginetest::SceneTest;

namespace {

// Both changing methods return the new total, so one call shows that the argument arrived and that
// the right owner was changed.
class Counter : public Component {
public:
    int Add(int n) { return total += n; }
    int Twice(int n) { return total += 2 * n; }
    int Peek(int) const { return total; }
    int total = 0;
};

// Has no Object base, so a delegate bound to it has no lifetime to ask about.
struct Plain {
    int Add(int n) { return hits += n; }
    int hits = 0;
};

using DelegateTest = SceneTest;

TEST_F(DelegateTest, EqualityIsSameOwnerAndSameMethod) {
    SceneObject* o = SceneObject::Create("o");
    Counter* first = o->AddComponent<Counter>();
    Counter* second = o->AddComponent<Counter>();
    Plain plain;
    int (*freeFn)(int) = [](int n) { return n; };
    // The addresses act as the keys and the values play no part: both ints hold 0, yet they are
    // two objects, so the "other key" row must compare unequal.
    static const int keyA = 0, keyB = 0;

    using D = Delegate<int(int)>;
    const D bound = D::Bind(first, &Counter::Add);
    const D lambdaA = D::FromFunction([](int n) { return n; }, &keyA);
    const D unkeyed = D::FromFunction(freeFn);
    struct Row {
        const char* name;
        D left, right;
        bool equal;
    };
    // The "same key" row pairs two different lambdas and still expects equality, so a key stands
    // for the whole function. Without a key, only a copy equals its source; wrapping the same
    // function pointer a second time gives an unequal delegate.
    const Row rows[] = {
        {"same owner, same method", bound, D::Bind(first, &Counter::Add), true},
        {"other owner", bound, D::Bind(second, &Counter::Add), false},
        {"other method", bound, D::Bind(first, &Counter::Twice), false},
        {"const method", D::Bind(first, &Counter::Peek), D::Bind(first, &Counter::Peek), true},
        {"plain owner", D::Bind(&plain, &Plain::Add), D::Bind(&plain, &Plain::Add), true},
        {"same key", lambdaA, D::FromFunction([](int n) { return n + 1; }, &keyA), true},
        {"other key", lambdaA, D::FromFunction([](int n) { return n; }, &keyB), false},
        {"no key, copy", unkeyed, D(unkeyed), true},
        {"no key, rebuilt", unkeyed, D::FromFunction(freeFn), false},
        {"empty", D(), D(), true},
        {"empty vs bound", D(), bound, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.left == row.right, row.equal);
        // Checked in both directions, because equality must not depend on which side is empty or
        // bound.
        EXPECT_EQ(row.right == row.left, row.equal);
    }
    // The key is the address of the Object base, so compare it through the same cast and not with
    // the raw Counter pointer.
    EXPECT_EQ(bound.OwnerKey(), static_cast<const void*>(static_cast<Object*>(first)));
}

TEST_F(DelegateTest, CallsWhileOwnerLivesAndRefusesOnceDestroyed) {
    SceneObject* o = SceneObject::Create("o");
    Counter* counter = o->AddComponent<Counter>();
    auto add = Delegate<int(int)>::Bind(counter, &Counter::Add);
    auto notify = Delegate<void(int)>::FromFunction([counter](int n) { counter->total += n; });
    EXPECT_TRUE(add.IsAlive());
    EXPECT_EQ(add(5), 5);
    // The call operator and Invoke reach the same counter: 5, then 5 + 2 = 7, and notify brings it
    // to 8.
    EXPECT_EQ(add.Invoke(2), 7);
    notify(1);
    EXPECT_EQ(counter->total, 8);

    LogCapture log;
    SceneObject::Destroy(o);  // the component goes with its object
    EXPECT_FALSE(add.IsAlive());
    EXPECT_FALSE(add.IsEmpty());
    EXPECT_EQ(add(100), 0) << "refused: default result";
    // Reading the counter here relies on its memory staying until the frame ends, so no Tick may
    // come between Destroy and this line.
    EXPECT_EQ(counter->total, 8) << "the destroyed owner was not called";
    EXPECT_TRUE(log.Contains("destroyed", LogLevel::Warning));

    Plain plain;
    auto plainAdd = Delegate<int(int)>::Bind(&plain, &Plain::Add);
    EXPECT_TRUE(plainAdd.IsAlive()) << "non-Object owners count as alive";
    EXPECT_EQ(plainAdd(3), 3);

    Delegate<int(int)> empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsAlive());
    EXPECT_EQ(empty(1), 0);
    // A null owner gives an empty delegate, not one that is bound but dead.
    EXPECT_TRUE(Delegate<int(int)>::Bind(static_cast<Counter*>(nullptr), &Counter::Add).IsEmpty());
}

}  // namespace
