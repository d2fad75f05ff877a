/*
 * Checks the draw commands that WorldDrawing::Collect produces for a camera and its sprites,
 * without putting anything on a screen. The fixture sets up a small screen and an orthographic
 * camera, Sprite adds renderers, and Order turns the collected list into names that can be
 * compared in drawing order. Render settings are global, so they are reset before and after each
 * test along with the scene.
 */
#include "engine/render/WorldDrawing.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// The camera sits at z -10 and looks towards larger z, so a sprite at z 5 is farther than one at z
// 0, and one at z -20 is behind it.
class WorldDrawingTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        RenderSettings::Reset();
        Screen::SetSize(200, 100);
        SceneObject* eye = SceneObject::Create("Camera");
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The size is half the visible height: 10 units over 100 pixels, and 20 units across 200.
        // The world origin lands on pixel (100, 50).
        camera->SetOrthographicSize(5.f);  // 10 pixels a unit
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        // The alpha of 0 matters: it lets a test see that the clear command comes out with alpha
        // 1.
        camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 0.f});
        eye->GetTransform().SetPosition({0, 0, -10});
    }
    void TearDown() override {
        RenderSettings::Reset();
        UiTestScene::TearDown();
    }
    // The name doubles as the end of the sprite path, which is how Order can report it again.
    SpriteRenderer* Sprite(const std::string& name, glm::vec3 position, int order = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite("Sprites/" + name);
        r->SetSortingOrder(order);
        return r;
    }
    // "Sprites/" has eight characters, so substr(8) turns "Sprites/near" into "near". A sprite
    // path shorter than that would make substr throw. Commands of other kinds are passed over.
    std::vector<std::string> Order() {
        DrawList list;
        WorldDrawing::Collect(list);
        std::vector<std::string> names;
        for (const DrawCommand& c : list.Commands()) {
            if (c.kind == DrawCommandKind::Clear) names.push_back("clear");
            if (c.kind == DrawCommandKind::Triangles) names.push_back(c.sprite.substr(8));
        }
        return names;
    }
    Camera* camera = nullptr;
};

// Each sprite shows one rule outranking the next. "front" at z 8 is farther than "far", yet its
// order 2 draws it later; "onTop" is farthest of all, yet its sorting layer draws it last.
TEST_F(WorldDrawingTest, SpritesSortByLayerOrderThenFarToNear) {
    Sprite("near", {0, 0, 0});
    Sprite("far", {0, 0, 5});
    Sprite("front", {0, 0, 8}, 2);
    SpriteRenderer* ui = Sprite("onTop", {0, 0, 9});
    ui->SetSortingLayerName("UI");
    SceneObject* unit = SceneObject::Create("Unit");
    // The part's own renderer keeps its default order; the 5 on the parent's group is what places
    // it after "front".
    unit->AddComponent<SortingGroup>()->SetSortingOrder(5);
    SceneObject* part = SceneObject::Create("Part", unit);
    part->AddComponent<SpriteRenderer>()->SetSprite("Sprites/grouped");
    EXPECT_EQ(Order(), (std::vector<std::string>{"clear", "far", "near", "front", "grouped", "onTop"}));

    // A layer the camera does not see is left out; behind the camera is left out.
    ui->GetSceneObject()->SetLayer(5);
    // The mask clears bit 5 alone, so objects on other layers stay visible. This object layer is
    // separate from the sorting layer set by name above.
    camera->SetCullingMask(~(1u << 5));
    Sprite("behind", {0, 0, -20});
    EXPECT_EQ(Order(), (std::vector<std::string>{"clear", "far", "near", "front", "grouped"}));
}

TEST_F(WorldDrawingTest, BillboardsArePlacedAndLitByTheAmbientColour) {
    SpriteRenderer* sprite = Sprite("hero", {2, 1, 0});
    sprite->SetSize({2, 3});
    sprite->SetColor({1, 0.5f, 1, 1});
    // Scale multiplies the sprite's size: 2 by 3 units with a scale of 2 across becomes 4 by 3.
    sprite->GetTransform().SetLocalScale({2, 1, 1});
    RenderSettings::SetAmbientSkyColor({0.5f, 0.5f, 0.5f, 1});
    DrawList list;
    WorldDrawing::Collect(list);
    // An assertion that stops the test, because the lines below index the first two commands.
    ASSERT_EQ(list.Commands().size(), 2u);
    const DrawCommand& clear = list.Commands()[0];
    EXPECT_EQ(clear.color, glm::vec4(0.2f, 0.3f, 0.4f, 1.f)) << "the background is opaque";
    const DrawCommand& quad = list.Commands()[1];
    ASSERT_EQ(quad.vertices.size(), 6u);
    // Centre (2, 1) -> pixel (120, 60); 4 x 3 units -> 40 x 30 pixels around it (pivot at the centre).
    EXPECT_NEAR(quad.vertices[0].position.x, 100, 1e-3f);
    // Pixel y grows with world y: the centre is at 50 + 1 * 10 = 60, and half of the 30 pixel
    // height below it is 45.
    EXPECT_NEAR(quad.vertices[0].position.y, 45, 1e-3f);
    EXPECT_NEAR(quad.vertices[2].position.x, 140, 1e-3f);
    EXPECT_NEAR(quad.vertices[2].position.y, 75, 1e-3f);
    // The sprite's colour is multiplied by the ambient one per channel, so green is 0.5 * 0.5 =
    // 0.25.
    EXPECT_EQ(quad.vertices[0].color, glm::vec4(0.5f, 0.25f, 0.5f, 1.f));
    sprite->SetFlipX(true);
    list.Reset();
    WorldDrawing::Collect(list);
    EXPECT_EQ(list.Commands()[1].vertices[0].uv, glm::vec2(1, 0)) << "a flipped sprite swaps its texture";
}

TEST_F(WorldDrawingTest, OnlyRenderersMarkedOffTheAmbientKeepTheirColoursUnderADimmedScene) {
    RenderSettings::SetAmbientSkyColor({0.4f, 0.4f, 0.4f, 1});
    struct Row {
        const char* name;
        const char* shader;  // none: no material
        bool keyword;
        float expected;      // red of the drawn colour
    };
    const Row rows[] = {
        {"no material: dimmed", nullptr, false, 0.4f},
        {"another shader: dimmed", "Standard", false, 0.4f},
        {"ambient shader with the keyword on: dimmed", WorldDrawing::AMBIENT_SHADER, true, 0.4f},
        {"ambient shader with the keyword off: its own colour", WorldDrawing::AMBIENT_SHADER, false, 1.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SpriteRenderer* sprite = Sprite("unit", {0, 0, 0});
        sprite->SetSize({1, 1});
        if (row.shader != nullptr) {
            auto material = Material::Create("unit", row.shader);
            if (row.keyword) material->EnableKeyword(WorldDrawing::AMBIENT_KEYWORD);
            sprite->SetSharedMaterial(material);
        }
        DrawList list;
        WorldDrawing::Collect(list);
        ASSERT_EQ(list.Commands().size(), 2u);
        EXPECT_FLOAT_EQ(list.Commands()[1].vertices[0].color.r, row.expected);
        // The sprite of this row has to be gone before the next Collect, since each row expects
        // exactly one clear and one quad.
        SceneObject::Destroy(sprite->GetSceneObject());
        Frame();
    }
}

}  // namespace
}  // namespace engine
