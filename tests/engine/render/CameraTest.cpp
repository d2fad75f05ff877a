/*
 * Tests how a camera converts between world, viewport and screen points, builds rays from the
 * screen, and is found through the static camera lookups. Conversions are checked against
 * hand-computed points, by round trips, against the matrices, and by casting rays at a ground
 * collider. Screen size and engine state are shared by the whole program, so the fixture resets
 * both around each test and fixes the screen at 800 x 600, from which the expected pixel numbers
 * follow. Viewport coordinates run from 0 to 1 across the camera's rect, and the z of a converted
 * point is its depth in front of the camera.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Compares component by component, so a failure shows which axis is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::Reset();
        Screen::SetSize(800, 600);
    }
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
    }

    // Returns a pointer to the component; the scene object is reached through it with
    // GetSceneObject. Angles are in degrees.
    Camera* MakeCamera(glm::vec3 position, glm::vec3 euler, std::string name = "Camera") {
        SceneObject* obj = SceneObject::Create(std::move(name));
        obj->GetTransform().SetPosition(position);
        obj->GetTransform().SetEulerAngles(euler);
        return obj->AddComponent<Camera>();
    }
};

// Known points of a camera at (0, 0, -10) looking along +Z, drawn into part of the screen: the
// picture's centre, top edge and right edge land on the pixel rect's centre and edges.
TEST_F(CameraTest, MapsKnownPointsIntoThePixelRect) {
    Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
    cam->SetRect({0.25f, 0.1f, 0.5f, 0.6f});  // pixels (200, 60, 400, 360)
    const float aspect = 400.f / 360.f;
    EXPECT_FLOAT_EQ(cam->Aspect(), aspect);

    cam->SetFieldOfView(90.f);  // half height at distance 10 is 10
    // The rect's centre is (200 + 400 / 2, 60 + 360 / 2) = (400, 240). Screen y grows upwards, so
    // a point at the top edge lands at 240 + 180 = 420. The third value is the distance along the
    // view direction, not a pixel value.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {400, 240, 10});
    ExpectNear(cam->WorldToScreenPoint({0, 10, 0}), {400, 420, 10});
    // The field of view is vertical, so the half width is the half height times the aspect ratio.
    ExpectNear(cam->WorldToScreenPoint({10 * aspect, 0, 0}), {600, 240, 10});
    ExpectNear(cam->WorldToViewportPoint({-10 * aspect, -10, 0}), {0, 0, 10});

    cam->SetOrthographic(true);
    // The orthographic size is half the visible height: a point 5 up reaches the top edge.
    cam->SetOrthographicSize(5.f);
    ExpectNear(cam->WorldToScreenPoint({0, 5, 0}), {400, 420, 10});
    // Lying at depth 40 and not 10 leaves x and y unchanged, as there is no perspective shrinking.
    ExpectNear(cam->WorldToScreenPoint({5 * aspect, 0, 30}), {600, 240, 40});
}

struct RoundTripCase {
    const char* name;
    bool orthographic;
    // Left, bottom, width and height as fractions of the screen; values below 0 or reaching past 1
    // are allowed.
    glm::vec4 rect;
    glm::vec3 position;
    glm::vec3 euler;
};

// World -> screen -> world (and through the viewport) gives the point back, for both projections,
// for rects that do not fill the screen or reach past it, and for a tilted, turned camera.
TEST_F(CameraTest, WorldScreenWorldRoundTrips) {
    const RoundTripCase cases[] = {
        {"perspective full screen", false, {0, 0, 1, 1}, {0, 0, -10}, {0, 0, 0}},
        {"perspective inset", false, {0.25f, 0.1f, 0.5f, 0.6f}, {3, 12, -9}, {40, 25, 0}},
        {"perspective slid out", false, {-0.6f, 0, 1, 1}, {-2, 8, -15}, {30, -70, 10}},
        {"orthographic inset", true, {0.1f, 0.5f, 0.4f, 0.5f}, {0, 20, -20}, {45, 0, 0}},
        {"orthographic slid out", true, {0.7f, -0.2f, 1, 1}, {5, 5, 5}, {60, 200, 0}},
    };
    const glm::vec3 points[] = {{0, 0, 0}, {2.5f, 0, 4}, {-7, 1.5f, 3}, {1, -2, 12}};
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous row's camera, so that a single one exists per row.
        Engine::Reset();
        Camera* cam = MakeCamera(c.position, c.euler);
        cam->SetOrthographic(c.orthographic);
        cam->SetOrthographicSize(7.f);
        cam->SetFieldOfView(50.f);
        cam->SetRect(c.rect);
        for (glm::vec3 p : points) {
            const glm::vec3 screen = cam->WorldToScreenPoint(p);
            // Guards the test data: the round trip is checked for points in front of the camera,
            // so a new row must keep all four points there.
            ASSERT_GT(screen.z, 0.f) << "test point behind the camera";
            ExpectNear(cam->ScreenToWorldPoint(screen), p);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
            // Ties the two spaces together: going through the screen must give the same viewport
            // point, depth included, as going there directly.
            ExpectNear(cam->ScreenToViewportPoint(screen), cam->WorldToViewportPoint(p));
        }
    }
}

// The matrices handed to drawing agree with the point conversions.
TEST_F(CameraTest, MatricesAgreeWithConversions) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera({1, 9, -12}, {35, 15, 0});
        cam->SetOrthographic(ortho);
        cam->SetRect({0.2f, 0.2f, 0.6f, 0.5f});
        const glm::vec3 p{2, 0.5f, 3};
        const glm::vec4 clip = cam->ProjectionMatrix() * cam->WorldToCameraMatrix() * glm::vec4(p, 1.f);
        // Dividing by w gives the -1..1 range, which the checks below map to the viewport's 0..1.
        // For the orthographic matrix w is 1, so the division changes nothing.
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        const glm::vec3 vp = cam->WorldToViewportPoint(p);
        EXPECT_NEAR(ndc.x * 0.5f + 0.5f, vp.x, 1e-4f);
        EXPECT_NEAR(ndc.y * 0.5f + 0.5f, vp.y, 1e-4f);
        // Camera space looks along +z, so the transformed z is the depth itself, without a sign
        // change.
        EXPECT_NEAR((cam->WorldToCameraMatrix() * glm::vec4(p, 1.f)).z, vp.z, 1e-4f);
    }
}

// A press on the screen point where the camera sees a ground point casts a ray that hits the ground
// (a collider on the layer "Plane") at that point; the rect's centre looks straight ahead.
TEST_F(CameraTest, ScreenPointToRayHitsTheGroundPointUnderThePointer) {
    SceneObject* ground = SceneObject::Create("Ground");
    ground->SetLayer(LayerMask::NameToLayer("Plane"));
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    // Taken once and used in both passes, so the layer's number has to survive the Engine::Reset
    // at the end of the loop body.
    const uint32_t planeMask = LayerMask::GetMask({"Plane"});

    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera({0, 14, -14}, {45, 0, 0});
        cam->SetOrthographic(ortho);
        cam->SetRect({0.1f, 0.2f, 0.8f, 0.7f});

        // 45 degrees down from (0, 14, -14): the line of sight meets the ground at the origin.
        const glm::vec4 pr = cam->PixelRect();
        // The pixel rect is (80, 120, 640, 420), which puts its centre at (400, 330), not at the
        // centre of the screen.
        const Ray centre = cam->ScreenPointToRay({pr.x + pr.z / 2, pr.y + pr.w / 2, 0});
        ExpectNear(centre.direction, glm::normalize(glm::vec3{0, -1, 1}));
        auto hit = Physics::Raycast(centre, Physics::INFINITE_DISTANCE, planeMask);
        ASSERT_TRUE(hit.has_value());
        ExpectNear(hit->point, {0, 0, 0}, 1e-3f);

        for (glm::vec3 target : {glm::vec3{3, 0, 2}, glm::vec3{-6, 0, -1.5f}}) {
            const glm::vec3 screen = cam->WorldToScreenPoint(target);
            // The depth is dropped on purpose: the ray has to find the ground point from x and y
            // alone, as with a pointer.
            const Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
            // Unit length makes the hit distance a world distance.
            EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
            auto h = Physics::Raycast(ray, Physics::INFINITE_DISTANCE, planeMask);
            ASSERT_TRUE(h.has_value());
            ExpectNear(h->point, target, 1e-3f);
        }
        // Clears this pass's camera along with the ground, which therefore has to be built again
        // for the next projection.
        Engine::Reset();
        ground = SceneObject::Create("Ground");
        ground->SetLayer(LayerMask::NameToLayer("Plane"));
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    }
}

TEST_F(CameraTest, MainIsTheActiveEnabledCameraTaggedMainCamera) {
    Camera* ui = MakeCamera({0, 0, 0}, {0, 0, 0}, "UI");
    // An active, enabled camera exists here, so null shows that there is no fallback to an
    // untagged one.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* battle = MakeCamera({0, 0, 0}, {0, 0, 0}, "Battle");
    battle->GetSceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), battle);

    battle->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    battle->SetEnabled(true);
    battle->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Reactivated first, so that the null after Destroy comes from the destruction and not from
    // the inactive object.
    battle->GetSceneObject()->SetActive(true);

    SceneObject::Destroy(battle->GetSceneObject());
    EXPECT_EQ(Camera::Main(), nullptr);  // gone at once, before the memory is freed
    (void)ui;
}

TEST_F(CameraTest, AllCamerasAreSortedByDepthWithCreationOrderOnTies) {
    Camera* a = MakeCamera({}, {}, "a");
    Camera* b = MakeCamera({}, {}, "b");
    Camera* c = MakeCamera({}, {}, "c");
    Camera* d = MakeCamera({}, {}, "d");
    a->SetDepth(5);
    b->SetDepth(-1);
    c->SetDepth(5);
    d->SetDepth(0);
    d->SetEnabled(false);
    // a and c share depth 5 and keep their creation order. d would come second with depth 0 but is
    // left out because it is disabled.
    const std::vector<Camera*> expected{b, a, c};
    EXPECT_EQ(Camera::AllCameras(), expected);
}

TEST_F(CameraTest, CloneCopiesSettingsAndRegistersTheCopy) {
    Camera* cam = MakeCamera({0, 1, 2}, {10, 0, 0});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(9.5f);
    cam->SetDepth(3);
    cam->SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
    cam->SetRect({0.5f, 0, 0.5f, 1});
    SceneObject* copy = SceneObject::Clone(*cam->GetSceneObject());
    ASSERT_NE(copy, nullptr);
    Camera* c2 = copy->GetComponent<Camera>();
    ASSERT_NE(c2, nullptr);
    EXPECT_TRUE(c2->Orthographic());
    EXPECT_FLOAT_EQ(c2->OrthographicSize(), 9.5f);
    EXPECT_EQ(c2->Rect(), cam->Rect());
    EXPECT_EQ(c2->BackgroundColor(), cam->BackgroundColor());
    // The clone is listed without a separate registration call.
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
}

TEST_F(CameraTest, PixelRectFollowsTheScreenSize) {
    Camera* cam = MakeCamera({}, {});
    cam->SetRect({0.5f, 0.25f, 0.5f, 0.5f});
    EXPECT_EQ(cam->PixelRect(), glm::vec4(400, 150, 400, 300));
    Screen::SetSize(1080, 1920);
    // The same fractions are applied to the new size: 0.5 x 1080 = 540 and 0.25 x 1920 = 480. No
    // call on the camera is needed after a resize.
    EXPECT_EQ(cam->PixelRect(), glm::vec4(540, 480, 540, 960));
    cam->SetRect({0, 0, -1, 1});  // refused extent
    EXPECT_EQ(cam->PixelWidth(), 0.f);
    // With no width there is no meaningful ratio, so the aspect falls back to 1.
    EXPECT_EQ(cam->Aspect(), 1.f);
}

}  // namespace
}  // namespace engine
