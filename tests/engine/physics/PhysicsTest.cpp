/*
 * Checks ray casts against box, sphere and capsule colliders placed in a scene: which collider is
 * hit, at what distance, and which ones are passed over. The fixture builds the same ground and
 * hero before a test runs; the tests then move, disable, clone or destroy objects and cast again.
 * Physics calls take no scene argument and work on shared engine state, which is why set-up and
 * tear-down both reset it. Expected distances are worked out by hand from the shapes' positions,
 * so a changed size in SetUp means reworking the numbers in the tests.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace engine {
namespace {

// A ground box on "Plane" (top at y = 0) and a unit sphere on "Hero" standing on it at x = 0, under a
// ray cast straight down from y = 10 at x = 0.
class PhysicsTest : public ::testing::Test {
protected:
    // The reset must precede the first Create, since it clears the state the objects live in. The
    // box is 1 high with its centre lowered by 0.5, which puts its top face at y = 0; the hero's
    // centre at y = 1 with radius 1 puts its top at y = 2. From y = 10 the ray meets the hero at
    // distance 8 and the ground at 10.
    void SetUp() override {
        Engine::Reset();
        ground = SceneObject::Create("Ground");
        ground->SetLayer(LayerMask::NameToLayer("Plane"));
        groundBox = ground->AddComponent<BoxCollider>();
        groundBox->SetSize({40.f, 1.f, 40.f});
        groundBox->SetCenter({0.f, -0.5f, 0.f});
        hero = SceneObject::Create("Hero");
        hero->SetLayer(LayerMask::NameToLayer("Hero"));
        hero->GetTransform().SetPosition({0.f, 1.f, 0.f});
        heroSphere = hero->AddComponent<SphereCollider>();
        heroSphere->SetRadius(1.f);
    }
    void TearDown() override { Engine::Reset(); }

    const Ray down{{0.f, 10.f, 0.f}, {0.f, -1.f, 0.f}};
    SceneObject* ground = nullptr;
    BoxCollider* groundBox = nullptr;
    SceneObject* hero = nullptr;
    SphereCollider* heroSphere = nullptr;
};

// Keeps the order of the hits, so one comparison with a list of names checks both the sorting and
// the set of colliders found.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.collider->GetSceneObject()->Name());
    return names;
}

TEST_F(PhysicsTest, NearestHitHonoursTheLayerMask) {
    // A null expected name marks a row that must miss; its distance is then not read.
    struct Row { const char* name; uint32_t mask; const char* expected; float distance; };
    const std::vector<Row> rows = {
        {"default layers: the hero on top", Physics::DEFAULT_RAYCAST_LAYERS, "Hero", 8.f},
        {"only Plane: the ground under the hero", LayerMask::GetMask({"Plane"}), "Ground", 10.f},
        {"Plane and Hero", LayerMask::GetMask({"Plane", "Hero"}), "Hero", 8.f},
        {"only UI: nothing", LayerMask::GetMask({"UI"}), nullptr, 0.f},
        {"empty mask", 0u, nullptr, 0.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto hit = Physics::Raycast(down, Physics::INFINITE_DISTANCE, row.mask);
        if (row.expected == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        // Fatal on purpose: it ends the test before an empty optional is dereferenced below.
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->GetSceneObject()->Name(), row.expected);
        EXPECT_NEAR(hit->distance, row.distance, 1e-4f);
        EXPECT_NEAR(glm::distance(hit->point, down.GetPoint(row.distance)), 0.f, 1e-4f);
        // The sphere is struck at its top pole and the box on its upper face, so one upward normal
        // serves for the rows that hit.
        EXPECT_NEAR(glm::distance(hit->normal, glm::vec3(0.f, 1.f, 0.f)), 0.f, 1e-4f);
    }
}

TEST_F(PhysicsTest, RaycastAllIsSortedNearestFirst) {
    // Created last, nearest to the ray's origin.
    SceneObject* bird = SceneObject::Create("Bird");
    bird->GetTransform().SetPosition({0.f, 6.f, 0.f});
    // A default capsule reaches 1 above and below its centre, so the bird spans y = 5 to 7. The
    // distances are then 3 for the bird, 8 for the hero and 10 for the ground.
    bird->AddComponent<CapsuleCollider>();
    EXPECT_EQ(Names(Physics::RaycastAll(down)), (std::vector<std::string>{"Bird", "Hero", "Ground"}));
    auto hits = Physics::RaycastAll(down);
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    // A limit of 8.5 falls between the hero at 8 and the ground at 10, so the ground alone is cut
    // off.
    EXPECT_EQ(Names(Physics::RaycastAll(down, 8.5f)), (std::vector<std::string>{"Bird", "Hero"}));
    EXPECT_EQ(Names(Physics::RaycastAll(down, Physics::INFINITE_DISTANCE, LayerMask::GetMask({"Plane"}))),
              (std::vector<std::string>{"Ground"}));
    // The bird's upper tip is at y = 7, 3 below the origin: maxDistance is inclusive.
    EXPECT_FALSE(Physics::Raycast(down, 2.9f).has_value());
    auto tip = Physics::Raycast(down, 3.f);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->collider->GetSceneObject(), bird);
    // A negative maximum distance gives a miss, not an unlimited ray.
    EXPECT_FALSE(Physics::Raycast(down, -1.f).has_value());
}

TEST_F(PhysicsTest, SkipsDisabledInactiveAndDestroyedColliders) {
    // Passing the full mask rules out layers as the reason why a collider is skipped.
    const uint32_t all = LayerMask::EVERYTHING;
    heroSphere->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(down, Physics::INFINITE_DISTANCE, all)->collider, groundBox);
    heroSphere->SetEnabled(true);
    EXPECT_EQ(Physics::Raycast(down, Physics::INFINITE_DISTANCE, all)->collider, heroSphere);

    hero->SetActive(false);
    EXPECT_EQ(Names(Physics::RaycastAll(down, Physics::INFINITE_DISTANCE, all)), (std::vector<std::string>{"Ground"}));
    hero->SetActive(true);

    // Inactive parent: the child's collider is skipped too.
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* cloud = SceneObject::Create("Cloud", holder);
    cloud->GetTransform().SetPosition({0.f, 5.f, 0.f});
    cloud->AddComponent<SphereCollider>();
    // The cloud's default radius of 0.5 puts its top at y = 5.5, so it is met at 4.5, ahead of the
    // hero at 8.
    EXPECT_EQ(Physics::Raycast(down)->collider->GetSceneObject(), cloud);
    holder->SetActive(false);
    EXPECT_EQ(Physics::Raycast(down)->collider, heroSphere);

    SceneObject::Destroy(hero);
    // Queried once before the tick and once after it: a destroyed object has to drop out of ray
    // casts at once, not when it is freed.
    EXPECT_EQ(Names(Physics::RaycastAll(down)), (std::vector<std::string>{"Ground"}));
    Engine::Tick(1.f / 60.f);   // freed at the end of the frame
    EXPECT_EQ(Names(Physics::RaycastAll(down)), (std::vector<std::string>{"Ground"}));
}

TEST_F(PhysicsTest, IgnoreRaycastLayerAndTriggers) {
    hero->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_EQ(Physics::Raycast(down)->collider, groundBox);
    // The layer is left out of the default mask but is not exempt from ray casts: a mask that
    // includes it finds the hero again.
    EXPECT_EQ(Physics::Raycast(down, Physics::INFINITE_DISTANCE, LayerMask::EVERYTHING)->collider, heroSphere);
    // Layer 0 is in the default mask, so from here on the result depends on the trigger flag
    // alone.
    hero->SetLayer(0);
    heroSphere->SetIsTrigger(true);
    EXPECT_EQ(Physics::Raycast(down)->collider, heroSphere);
    EXPECT_EQ(Physics::Raycast(down, Physics::INFINITE_DISTANCE, Physics::DEFAULT_RAYCAST_LAYERS,
                               QueryTriggerInteraction::Ignore)
                  ->collider,
              groundBox);
}

TEST_F(PhysicsTest, ShapesFollowTheTransform) {
    // The hero's top at y = 2 would just touch the first two rays below; without it, a missed
    // shape cannot be masked by a hit on the hero.
    hero->SetActive(false);
    // A unit box turned 45 degrees about y under a parent scaled by 2: a ray along -x through its
    // centre meets the vertical edge that now points at +x, half a diagonal (sqrt 2) from the centre.
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalScale({2.f, 2.f, 2.f});
    parent->GetTransform().SetPosition({10.f, 0.f, 0.f});
    SceneObject* crate = SceneObject::Create("Crate", parent);
    crate->GetTransform().SetLocalPosition({0.f, 1.f, 0.f});   // world (10, 2, 0)
    crate->GetTransform().SetLocalEulerAngles({0.f, 45.f, 0.f});
    crate->AddComponent<BoxCollider>();                         // 1 x 1 x 1 local, 2 x 2 x 2 world
    const Ray along(glm::vec3(20.f, 2.f, 0.f), glm::vec3(-1.f, 0.f, 0.f));
    auto hit = Physics::Raycast(along);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->GetSceneObject(), crate);
    EXPECT_NEAR(hit->distance, 10.f - 1.41421356f, 1e-3f);     // the turned box's corner points at +x
    EXPECT_NEAR(hit->point.x, 10.f + 1.41421356f, 1e-3f);

    // Scaled sphere: radius 0.5 x largest scale axis 3 = 1.5.
    SceneObject* ball = SceneObject::Create("Ball");
    ball->GetTransform().SetPosition({0.f, 2.f, -10.f});
    ball->GetTransform().SetLocalScale({1.f, 3.f, 1.f});
    ball->AddComponent<SphereCollider>();
    // The ray runs along z, where the scale is 1, yet the expected radius is 1.5: the sphere stays
    // round and takes the largest axis in all directions.
    auto ballHit = Physics::Raycast(Ray({0.f, 2.f, -20.f}, {0.f, 0.f, 1.f}));
    ASSERT_TRUE(ballHit.has_value());
    EXPECT_NEAR(ballHit->distance, 10.f - 1.5f, 1e-4f);

    // Capsule lying along x (direction 0) with its height scaled: tips at x = +-3.
    SceneObject* log = SceneObject::Create("Log");
    log->GetTransform().SetPosition({0.f, 2.f, 10.f});
    log->GetTransform().SetLocalScale({3.f, 1.f, 1.f});
    auto* capsule = log->AddComponent<CapsuleCollider>();
    // With direction 0 the height follows the x scale: half of it is 1 x 3 = 3. From x = -10 the
    // near tip is therefore 7 away.
    capsule->SetDirection(0);
    auto tip = Physics::Raycast(Ray({-10.f, 2.f, 10.f}, {1.f, 0.f, 0.f}));
    ASSERT_TRUE(tip.has_value());
    EXPECT_NEAR(tip->distance, 7.f, 1e-4f);
    EXPECT_NEAR(glm::distance(tip->normal, glm::vec3(-1.f, 0.f, 0.f)), 0.f, 1e-4f);
    // At x = 2 the ray meets the straight part, which ends at 3 - 0.5 = 2.5. The surface there is
    // at y = 2.5, hence 10 - 2.5 = 7.5.
    auto side = Physics::Raycast(Ray({2.f, 10.f, 10.f}, {0.f, -1.f, 0.f}));
    ASSERT_TRUE(side.has_value());
    EXPECT_NEAR(side->distance, 7.5f, 1e-4f);   // radius 0.5 x max(scale y, z) = 0.5
}

TEST_F(PhysicsTest, RayFromInsideAColliderPassesThroughIt) {
    const Ray fromInside({0.f, 1.f, 0.f}, {0.f, -1.f, 0.f});   // the hero's centre
    auto hit = Physics::Raycast(fromInside);
    ASSERT_TRUE(hit.has_value());
    // The sphere's lowest point touches the ground at the same distance of 1, so the collider has
    // to be compared; the distance alone could not tell the two apart.
    EXPECT_EQ(hit->collider, groundBox);
    EXPECT_NEAR(hit->distance, 1.f, 1e-4f);
}

TEST_F(PhysicsTest, CloneKeepsTheShapeAndCanBeHit) {
    hero->SetActive(false);
    SceneObject* copy = SceneObject::Clone(*hero);
    ASSERT_NE(copy, nullptr);
    copy->GetTransform().SetPosition({5.f, 1.f, 0.f});
    // Activated explicitly because the source was switched off, which also keeps the original out
    // of the ray cast.
    copy->SetActive(true);
    auto hit = Physics::Raycast(Ray({5.f, 10.f, 0.f}, {0.f, -1.f, 0.f}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->GetSceneObject(), copy);
    // 8 needs the hero's radius of 1; a default sphere of radius 0.5 would be met at 8.5.
    EXPECT_NEAR(hit->distance, 8.f, 1e-4f);
}

}  // namespace
}  // namespace engine
