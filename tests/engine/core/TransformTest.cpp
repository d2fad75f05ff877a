// Transform math: world/local conversions, reparenting, look-at, lossy scale, hierarchy lookups.

#include <functional>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "tests/engine/core/SceneTestSupport.h"

using namespace engine;
using enginetest::SceneTest;

namespace {

constexpr float TOL = 1e-4f;

// Checks each axis on its own, so a failure names the component that is off. The tolerance is
// absolute, not relative to the size of the values.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tol = TOL) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Same rotation (q and -q are the same).
void ExpectSameRotation(glm::quat actual, glm::quat expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.f, 1e-4f);
}

using TransformTest = SceneTest;

TEST_F(TransformTest, WorldPlacementFollowsTheParentChain) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 90, 0});  // +Z turns to +X
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});

    // The child's local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by
    // the parent's (10, 0, 0), which gives (12, 0, 0).
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.Forward(), {1, 0, 0});
    ExpectNear(c.Right(), {0, 0, -1});
    ExpectNear(c.Up(), {0, 1, 0});
    ExpectNear(c.LossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.Position()), {0, 0, 1});
    // Directions take the parent's rotation but not its position or its scale of 2, so the length
    // stays 1. The point conversion above undoes all three.
    ExpectNear(p.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p.InverseTransformDirection({1, 0, 0}), {0, 0, 1});

    // Moving the parent moves the cached world values of the child.
    p.SetLocalPosition({0, 5, 0});
    ExpectNear(c.Position(), {2, 5, 0});

    // Setting a world position under a transformed parent.
    c.SetPosition({0, 5, 4});
    // Relative to the parent the point is (0, 0, 4). World +Z is the parent's local -X after the
    // 90 degree turn, so this becomes (-4, 0, 0), and dividing by the scale of 2 gives (-2, 0, 0).
    ExpectNear(c.LocalPosition(), {-2, 0, 0});
    ExpectNear(c.Position(), {0, 5, 4});
    c.SetRotation(glm::quat(1, 0, 0, 0));
    // An identity world rotation means that parent rotation times local rotation is identity, so
    // the local one has to be the parent's inverse.
    ExpectSameRotation(c.LocalRotation(), glm::inverse(p.Rotation()));
}

// A turn alone leaves the transform's world position as it was (its children's move), so the
// position is read without working the whole placement out again; watched transforms count moves.
TEST_F(TransformTest, PositionVersionAndWatchedMovesFollowWhatCanMoveAPosition) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* unit = SceneObject::Create("unit", parent);
    SceneObject* child = SceneObject::Create("child", unit);
    Transform& p = parent->GetTransform();
    Transform& u = unit->GetTransform();
    Transform& c = child->GetTransform();
    p.SetLocalPosition({1, 0, 0});
    u.SetLocalPosition({0, 0, 2});
    c.SetLocalPosition({0, 0, 1});
    // Only the unit is watched. The count read through WatchedMoves is shared by all transforms,
    // so moves of the parent or the child show up in it only through what they do to the unit.
    u.WatchPosition();
    struct Case {
        const char* name;
        std::function<void()> change;
        bool unitMoves;   // the unit's position version and the watched count change
        bool unitChanges; // its world version changes
        glm::vec3 unitAt;
        glm::vec3 childAt;
    };
    // The rows build on each other: each change starts from the placement the row before left, so
    // they can't be reordered or run alone. In "it grows" the unit stays at (0, 0, 2), yet its
    // position version is expected to change. A new version therefore means that the position may
    // have moved, not that it did.
    const Case cases[] = {
        {"the unit turns", [&] { u.SetLocalEulerAngles({0, 90, 0}); }, false, true, {1, 0, 2}, {2, 0, 2}},
        {"it turns again and its parent moves", [&] {
             // Turn first, then move the parent, with no read in between. The cheaper handling of
             // a turn must not hide the parent's move that follows it. The half turn puts the
             // child at 2 - 1 = 1 on Z.
             u.SetLocalEulerAngles({0, 180, 0});
             p.SetLocalPosition({0, 0, 0});
         }, true, true, {0, 0, 2}, {0, 0, 1}},
        {"it grows", [&] { u.SetLocalScale({2, 2, 2}); }, true, true, {0, 0, 2}, {0, 0, 0}},
        {"the parent turns", [&] { p.SetLocalEulerAngles({0, 90, 0}); }, true, true, {2, 0, 0}, {0, 0, 0}},
        {"the child moves", [&] { c.SetLocalPosition({0, 0, 2}); }, false, false, {2, 0, 0}, {-2, 0, 0}},
        {"the unit moves and turns", [&] {
             // The parent still has its 90 degree turn and the unit its scale of 2. The child is
             // at 3 + 2 * 2 = 7 along the parent's Z, which points along world +X, hence (7, 0,
             // 0).
             u.SetLocalPosition({0, 0, 3});
             u.SetLocalEulerAngles({0, 0, 0});
         }, true, true, {3, 0, 0}, {7, 0, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // All three counters are read before the change and compared for being different, not for
        // a certain step, so one change may raise them by more than one.
        const uint64_t version = u.PositionVersion();
        const uint64_t world = u.WorldVersion();
        const uint64_t moves = Transform::WatchedMoves();
        row.change();
        ExpectNear(u.Position(), row.unitAt);
        EXPECT_EQ(u.PositionVersion() != version, row.unitMoves);
        EXPECT_EQ(Transform::WatchedMoves() != moves, row.unitMoves);
        EXPECT_EQ(u.WorldVersion() != world, row.unitChanges);
        // Reading the child in each row also brings its world placement up to date, so the next
        // row's change has to make it stale again to pass.
        ExpectNear(c.Position(), row.childAt);
    }
    // An unwatched transform's moves are not counted.
    const uint64_t moves = Transform::WatchedMoves();
    c.SetLocalPosition({5, 5, 5});
    EXPECT_EQ(Transform::WatchedMoves(), moves);
}

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
    struct Row {
        glm::vec3 euler;
        glm::vec3 forward;
        glm::vec3 up;
    };
    // The last row tells the orders apart: roll takes up from +Y to -X, and the turn about Y then
    // takes -X to +Z. With Y applied first, up would end at -X.
    const Row rows[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},  // pitch down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},  // roll left
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},  // Z applied before Y
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.euler.x << "," << row.euler.y << "," << row.euler.z);
        const glm::quat q = EulerRotation(row.euler);
        ExpectNear(q * glm::vec3(0, 0, 1), row.forward);
        ExpectNear(q * glm::vec3(0, 1, 0), row.up);
    }
    // Round trips, including the wrap into [0, 360) and values near the poles.
    const glm::vec3 angles[] = {{10, 20, 30}, {-30, 270, 45}, {80, 10, 350}, {359, 1, 0}, {45, -45, 200}};
    for (glm::vec3 e : angles) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        // The angles that come back need not equal those put in, since -30 returns as 330 and
        // different triples can describe one rotation. So the range is checked per angle and the
        // result as a rotation.
        const glm::vec3 back = ToEulerAngles(EulerRotation(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            EXPECT_LT(back[i], 360.f);
        }
        ExpectSameRotation(EulerRotation(back), EulerRotation(e));
    }
    // At a pitch of exactly 90 degrees the Y and Z turns act about the same axis, so the split
    // between them is not unique. Only the resulting rotation can be compared.
    ExpectSameRotation(EulerRotation(ToEulerAngles(EulerRotation({90, 30, 0}))), EulerRotation({90, 30, 0}));
}

TEST_F(TransformTest, ReparentKeepsWorldPlacementOrLocalValues) {
    SceneObject* from = SceneObject::Create("from");
    SceneObject* to = SceneObject::Create("to");
    from->GetTransform().SetLocalPosition({1, 2, 3});
    from->GetTransform().SetLocalEulerAngles({0, 45, 0});
    to->GetTransform().SetLocalPosition({-5, 0, 2});
    to->GetTransform().SetLocalEulerAngles({30, -90, 10});
    to->GetTransform().SetLocalScale({2, 2, 2});

    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "world position stays" : "local values stay");
        // Each pass makes its own item, because the pass before has already moved the last one to
        // another parent.
        SceneObject* item = SceneObject::Create("item", from);
        Transform& t = item->GetTransform();
        t.SetLocalPosition({0.5f, 1, -1});
        t.SetLocalEulerAngles({10, 20, 30});
        t.SetLocalScale({1, 3, 1});
        const glm::vec3 worldPos = t.Position();
        const glm::quat worldRot = t.Rotation();
        const glm::vec3 lossy = t.LossyScale();
        const glm::vec3 localPos = t.LocalPosition();

        t.SetParent(&to->GetTransform(), keep);
        EXPECT_EQ(t.Parent(), &to->GetTransform());
        EXPECT_EQ(item->Parent(), to);
        if (keep) {
            ExpectNear(t.Position(), worldPos);
            ExpectSameRotation(t.Rotation(), worldRot);
            // The old parent has scale 1 and the new one 2, so keeping the world size halves the
            // local scale: (1, 3, 1) becomes (0.5, 1.5, 0.5).
            ExpectNear(t.LocalScale(), {0.5f, 1.5f, 0.5f});
            ExpectNear(t.LossyScale(), lossy, 1e-3f);
        } else {
            ExpectNear(t.LocalPosition(), localPos);
            ExpectNear(t.Position(), to->GetTransform().TransformPoint(localPos));
        }
        // To the root and back keeps placement too.
        t.SetParent(nullptr);
        EXPECT_EQ(item->Parent(), nullptr);
        ExpectNear(t.Position(), keep ? worldPos : to->GetTransform().TransformPoint(localPos));
    }
}

TEST_F(TransformTest, LossyScaleMultipliesDownTheChain) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b", a);
    SceneObject* c = SceneObject::Create("c", b);
    a->GetTransform().SetLocalScale({2, 3, 4});
    b->GetTransform().SetLocalScale({0.5f, 2, 1});
    b->GetTransform().SetLocalEulerAngles({0, 0, 0});
    c->GetTransform().SetLocalScale({1.8f, 1, 1});
    // With no turns the scales multiply axis by axis: x is 2 * 0.5 * 1.8 = 1.8, y is 3 * 2 * 1 = 6
    // and z is 4 * 1 * 1 = 4.
    ExpectNear(c->GetTransform().LossyScale(), {1.8f, 6, 4});
    // A parent turned by 90 degrees about Y swaps which of its axes the child's x runs along.
    b->GetTransform().SetLocalEulerAngles({0, 90, 0});
    // The child's x now runs along the top object's z, so it picks up 4 instead of 2: 1.8 * 0.5 *
    // 4 = 3.6. Its z picks up the 2 instead.
    ExpectNear(c->GetTransform().LossyScale(), {1.8f * 4 * 0.5f, 6, 2});
}

TEST_F(TransformTest, LookAtPointsForwardWithUpNearWorldUp) {
    SceneObject* eye = SceneObject::Create("eye");
    Transform& t = eye->GetTransform();
    t.SetPosition({1, 1, 1});
    struct Row {
        glm::vec3 target;
        glm::vec3 up;
    };
    const Row rows[] = {
        {{1, 1, 10}, {0, 1, 0}}, {{-4, 1, 1}, {0, 1, 0}}, {{3, 5, -2}, {0, 1, 0}},
        {{1, 9, 1}, {0, 1, 0}},  // straight up: up is parallel to forward
        {{5, 1, 1}, {0, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.target.x << "," << row.target.y << "," << row.target.z);
        t.LookAt(row.target, row.up);
        const glm::vec3 dir = glm::normalize(row.target - glm::vec3(1, 1, 1));
        ExpectNear(t.Forward(), dir);
        EXPECT_NEAR(glm::dot(t.Up(), t.Forward()), 0.f, TOL);
        EXPECT_NEAR(glm::length(t.Up()), 1.f, TOL);
        // When the look direction is parallel to the wanted up, no roll is better than another.
        // That row is held only to the right forward and to a unit up at right angles to it.
        if (std::abs(glm::dot(dir, row.up)) < 0.99f) {
            EXPECT_GE(glm::dot(t.Up(), row.up), 0.f) << "up stays on the world-up side";
            EXPECT_NEAR(glm::dot(t.Right(), row.up), 0.f, TOL) << "no roll";
        }
    }
    // Under a rotated parent the world direction still points at the target.
    SceneObject* holder = SceneObject::Create("holder");
    holder->GetTransform().SetLocalEulerAngles({20, 70, -15});
    // The world placement is kept, so the eye is still at (1, 1, 1) and a look at the origin must
    // point along (-1, -1, -1).
    t.SetParent(&holder->GetTransform());
    t.LookAt({0, 0, 0});
    ExpectNear(t.Forward(), glm::normalize(glm::vec3(-1, -1, -1)));
    const glm::quat before = t.Rotation();
    // The direction to its own position has length zero and can't be normalized, so LookAt has to
    // leave the rotation alone.
    t.LookAt(t.Position());  // looking at itself keeps the rotation
    ExpectSameRotation(t.Rotation(), before);
    // The same look asked again (from the same place) after the parent turned, or after the rotation
    // was set otherwise in between, still ends pointing at the target.
    Transform& pivot = SceneObject::Create("pivot", holder)->GetTransform();  // at the parent's origin
    const glm::vec3 target(3, 0, 4);
    pivot.LookAt(target);
    ExpectNear(pivot.Forward(), glm::normalize(target));
    // The pivot sits at the holder's origin, so this turn changes where it faces but not where it
    // is. Position and target are the same as in the last call, and a LookAt that skipped repeated
    // requests on those alone would leave it facing wrong.
    holder->GetTransform().SetLocalEulerAngles({0, -40, 10});
    ExpectNear(pivot.Position(), {0, 0, 0});
    pivot.LookAt(target);
    ExpectNear(pivot.Forward(), glm::normalize(target));
    // Here the pivot's own rotation is overwritten while parent, position and target stay the
    // same, the other way a remembered look can go stale.
    pivot.SetRotation(glm::quat(1, 0, 0, 0));
    pivot.LookAt(target);
    ExpectNear(pivot.Forward(), glm::normalize(target));
}

TEST_F(TransformTest, ChildrenOrderSiblingIndexAndFind) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", root);
    SceneObject* b = SceneObject::Create("b", root);
    SceneObject* c = SceneObject::Create("c", root);
    // The inner call makes "x" under b and passes it on as the parent, which gives the path
    // b/x/deep used for Find below.
    SceneObject* deep = SceneObject::Create("deep", SceneObject::Create("x", b));
    Transform& r = root->GetTransform();

    auto order = [&r] {
        std::string s;
        for (int i = 0; i < r.ChildCount(); ++i) s += r.GetChild(i)->GetSceneObject()->Name();
        return s;
    };
    EXPECT_EQ(order(), "abc");
    c->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(order(), "cab");
    // An index past the end is clamped, so c becomes the last child. GetChild does not clamp: it
    // returns null for 3 and for -1.
    c->GetTransform().SetSiblingIndex(99);
    EXPECT_EQ(order(), "abc");
    // The index is the place after the move: a is taken out of "abc", leaving "bc", and put back
    // at 1, which gives "bac".
    a->GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(order(), "bac");
    EXPECT_EQ(a->GetTransform().SiblingIndex(), 1);
    EXPECT_EQ(r.GetChild(3), nullptr);
    EXPECT_EQ(r.GetChild(-1), nullptr);

    EXPECT_EQ(r.Find("c"), &c->GetTransform());
    EXPECT_EQ(r.Find("b/x/deep"), &deep->GetTransform());
    EXPECT_EQ(r.Find("deep"), nullptr) << "a bare name finds direct children only";
    EXPECT_EQ(r.Find("b/nope/deep"), nullptr);
    EXPECT_EQ(r.Find(""), nullptr);

    // A destroyed child is no longer found, yet keeps its place until the frame ends.
    SceneObject::Destroy(c);
    EXPECT_EQ(r.Find("c"), nullptr);
    EXPECT_EQ(r.ChildCount(), 3);
    // The tick ends the frame, and that is when the destroyed child leaves the list.
    Engine::Tick(0.f);
    EXPECT_EQ(order(), "ba");

    // Roots have an order too.
    SceneObject* second = SceneObject::Create("second");
    // New roots are added at the end. "root" holds index 0, since the objects made above all have
    // parents.
    EXPECT_EQ(second->GetTransform().SiblingIndex(), 1);
    second->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(SceneObject::Roots().front(), second);
}

TEST_F(TransformTest, RefusedParentsAreLoggedAndChangeNothing) {
    LogCapture log;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b", a);
    SceneObject* dead = SceneObject::Create("dead");
    SceneObject::Destroy(dead);

    // b is a's child, so this would close a loop in the hierarchy. Making a its own parent, next,
    // is the shortest such loop.
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->Parent(), nullptr);
    a->GetTransform().SetParent(&a->GetTransform());
    EXPECT_EQ(a->Parent(), nullptr);
    // The destroyed object can still be reached in this frame, but it must not gain children. b
    // stays under a rather than dropping to the root.
    b->GetTransform().SetParent(&dead->GetTransform());
    EXPECT_EQ(b->Parent(), a);
    EXPECT_TRUE(log.Contains("below it", LogLevel::Error));
    EXPECT_TRUE(log.Contains("destroyed", LogLevel::Error));
}

TEST_F(TransformTest, UseTransformSwapsTheKindAndKeepsValuesAndChildren) {
    struct Wide : Transform {
        int extra = 7;
    };
    SceneObject* o = SceneObject::Create("o");
    SceneObject* child = SceneObject::Create("child", o);
    o->GetTransform().SetLocalPosition({3, 0, 0});
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // A weak handle to the transform about to be replaced. It must read as empty afterwards
    // instead of pointing at the old one.
    Ref<Transform> old(&o->GetTransform());
    o->UseTransform(std::make_unique<Wide>());
    // The transform is fetched again because UseTransform replaces the object behind earlier
    // references. The cast proves that the new one is of the kind passed in.
    auto* wide = dynamic_cast<Wide*>(&o->GetTransform());
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->extra, 7);
    EXPECT_FALSE(old);
    ExpectNear(wide->LocalPosition(), {3, 0, 0});
    EXPECT_EQ(wide->GetChild(0), &child->GetTransform());
    ExpectNear(child->GetTransform().Position(), {4, 0, 0});
    EXPECT_EQ(child->GetTransform().Parent(), wide);
    // Runs a whole frame on the swapped transform, so work the engine does during or at the end of
    // a frame meets it too.
    Engine::Tick(0.f);
}

}  // namespace
