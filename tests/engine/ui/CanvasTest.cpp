/*
 * Lays out small canvases on a 400 x 400 screen, builds their draw list and checks the order of
 * the commands, their vertices, their clip rectangles and how many graphics were skipped. Tests
 * mostly name the sprites they draw, so a list of sprite names stands for the draw order. Each
 * build of the list comes after a forced canvas update, so that changes made to the scene just
 * before are in it. The button test looks at listeners and cloning instead, and the sprite test
 * also compares the canvas output with the world pass.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawing.h"

namespace engine {
namespace {

class CanvasTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // Puts the screen centre at (200, 200); the pixel values expected below are counted from
        // there.
        Screen::SetSize(400, 400);
    }
    // One entry per drawn command: the sprite name and the first vertex's alpha.
    struct Drawn {
        std::string sprite;
        float alpha;
        DrawClip clip;
        glm::vec4 color;
        // Position of vertex 0, which the tests expect at the lower left corner of the first quad
        // in the command.
        glm::vec2 first;
    };
    static std::vector<Drawn> Draw() {
        Canvas::ForceUpdateCanvases();
        DrawList list;
        Canvas::BuildDrawList(list);
        std::vector<Drawn> out;
        for (const DrawCommand& c : list.Commands()) {
            // Vertex 0 is read below, so a command without vertices has to be passed over. Tests
            // that count entries therefore count only commands that draw something.
            if (c.vertices.empty()) continue;
            out.push_back({c.sprite, c.vertices[0].color.a, c.clip, c.vertices[0].color, c.vertices[0].position});
        }
        return out;
    }
    static std::vector<std::string> Sprites() {
        std::vector<std::string> names;
        for (const Drawn& d : Draw()) names.push_back(d.sprite);
        return names;
    }
};

TEST_F(CanvasTest, DrawOrderFollowsCanvasSortingAndHierarchy) {
    Canvas* top = MakeCanvas("Top", 3);
    MakeImage("", top->GetSceneObject(), {0, 0}, {10, 10})->SetSprite("top");
    Canvas* base = MakeCanvas("Base", 0);
    Image* parent = MakeImage("", base->GetSceneObject(), {0, 0}, {100, 100});
    parent->SetSprite("parent");
    MakeImage("", parent->GetSceneObject(), {0, 0}, {10, 10})->SetSprite("child");
    MakeImage("", base->GetSceneObject(), {0, 0}, {10, 10})->SetSprite("sibling");
    SceneObject* popup = MakeRect("Popup", base->GetSceneObject(), {0, 0}, {50, 50})->GetSceneObject();
    Canvas* popupCanvas = popup->AddComponent<Canvas>();
    // With the override this canvas is sorted by its own order 9, so it lands after "top" (3) even
    // though its parent canvas has order 0.
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingOrder(9);
    MakeImage("", popup, {0, 0}, {10, 10})->SetSprite("popup");
    SceneObject* inline_ = MakeRect("Inline", base->GetSceneObject(), {0, 0}, {50, 50})->GetSceneObject();
    inline_->AddComponent<Canvas>();  // no override: draws in its parent's order
    MakeImage("", inline_, {0, 0}, {10, 10})->SetSprite("inline");

    // Within a canvas a parent comes first, then its children, then its next sibling. Across
    // canvases the orders are 0, 3 and 9, although the one with order 3 was created first.
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"parent", "child", "sibling", "inline", "top", "popup"}));
    inline_->SetActive(false);
    popupCanvas->SetEnabled(false);  // a disabled canvas hides its tree
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"parent", "child", "sibling", "top"}));

    // Camera canvases draw before overlays, whatever their order.
    SceneObject* eye = SceneObject::Create("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    eye->GetTransform().SetPosition({0, 0, -10});
    // Order 100 is higher than that of the overlays, so coming first in the list can only be due
    // to the render mode.
    Canvas* world = MakeCanvas("CameraCanvas", 100);
    world->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    MakeImage("", world->GetSceneObject(), {100, 0}, {10, 10})->SetSprite("camera");
    std::vector<Drawn> drawn = Draw();
    ASSERT_EQ(drawn.front().sprite, "camera");
    // The image is 10 wide and centred 100 right of the screen centre, so its left edge is at 295.
    EXPECT_NEAR(drawn.front().first.x, 200 + 100 - 5, 0.01f) << "projected through the camera to the same pixels";
    EXPECT_NEAR(drawn.front().first.y, 200 - 5, 0.01f);
}

TEST_F(CanvasTest, GroupsFadeMasksClipAndEffectsDrawBehind) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage("Panel", canvas->GetSceneObject(), {0, 0}, {100, 60});  // 150..250 x 170..230
    panel->SetSprite("panel");
    auto* group = panel->GetSceneObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto* mask = panel->GetSceneObject()->AddComponent<Mask>();
    Image* icon = MakeImage("Icon", panel->GetSceneObject(), {40, 0}, {40, 40});
    icon->SetSprite("icon");
    // An alpha other than 1 shows that the graphic's own alpha and the group's are multiplied: 0.8
    // x 0.5 = 0.4.
    icon->SetColor({1, 1, 1, 0.8f});
    auto* shadow = icon->GetSceneObject()->AddComponent<Shadow>();
    shadow->SetEffectColor({0, 0, 0, 1});
    shadow->SetEffectDistance({3, -3});

    std::vector<Drawn> drawn = Draw();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_FALSE(drawn[0].clip.enabled) << "a mask does not clip its own graphic";
    EXPECT_FLOAT_EQ(drawn[0].alpha, 0.5f);
    EXPECT_TRUE(drawn[1].clip.enabled);
    // The clip holds x, y, width and height. The panel is 100 x 60 around (200, 200), so it starts
    // at (200 - 50, 200 - 30) = (150, 170).
    EXPECT_EQ(drawn[1].clip.rect, glm::vec4(150, 170, 100, 60));
    // The icon's command holds the shadow (drawn first, black, offset) and then the icon.
    EXPECT_EQ(drawn[1].color, glm::vec4(0, 0, 0, 0.8f * 0.5f));
    // The icon is 40 x 40 around (240, 200), so its lower left corner is (220, 180); the shadow's
    // offset moves that to (223, 177).
    EXPECT_EQ(drawn[1].first, glm::vec2(220 + 3, 180 - 3));

    // This takes away the panel's own quad, while its child is still drawn.
    mask->SetShowMaskGraphic(false);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"icon"}));
    group->SetAlpha(0.f);
    EXPECT_TRUE(Draw().empty()) << "nothing to draw under an invisible group";

    // An outline makes four copies around the graphic.
    group->SetAlpha(1.f);
    // With the shadow left on, its quad would add to the vertex count checked below.
    shadow->SetEnabled(false);
    icon->GetSceneObject()->AddComponent<Outline>()->SetEffectDistance({2, 2});
    Canvas::ForceUpdateCanvases();
    DrawList list;
    Canvas::BuildDrawList(list);
    // One command, because the panel graphic is still hidden by the mask setting above and the
    // outline copies share the icon's command.
    ASSERT_EQ(list.Commands().size(), 1u);
    // Five quads, the four copies and the icon itself, with two triangles of three vertices each:
    // 30 vertices.
    EXPECT_EQ(list.Commands()[0].vertices.size(), 5u * 6u);
}

TEST_F(CanvasTest, ButtonKeepsTemplateListenersApartFromCodeListeners) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Button", canvas->GetSceneObject(), {0, 0}, {100, 50});
    auto* button = image->GetSceneObject()->AddComponent<Button>();
    std::vector<std::string> calls;
    button->OnClick().AddPersistentListener(BindableEvent::Listener::FromFunction([&] { calls.push_back("template"); }));
    button->OnClick().AddListener([&] { calls.push_back("code"); });
    button->Press();
    // Drops only the "code" listener, so the second press adds just one more "template".
    button->OnClick().RemoveAllListeners();
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "code", "template"}));

    button->SetInteractable(false);
    button->Press();
    EXPECT_EQ(calls.size(), 3u) << "a button that is not interactable does nothing";
    EXPECT_EQ(image->Tint(), button->Colors().disabledColor) << "and shows it";

    // A clone (a pooled list item) keeps the template's wiring.
    SceneObject* copy = SceneObject::Clone(*image->GetSceneObject(), canvas->GetSceneObject());
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    // The source button was made non-interactable above, so the copy is switched on before it is
    // pressed.
    copied->SetInteractable(true);
    copied->Press();
    // Three calls came from the source button, and the copy's persistent listener adds one. It
    // writes to the same vector because the lambda refers to it.
    EXPECT_EQ(calls.size(), 4u);
    ASSERT_NE(RectTransform::Of(copy), nullptr);
    EXPECT_EQ(RectTransform::Of(copy)->SizeDelta(), glm::vec2(100, 50));
}

// A long list inside a mask: only the rows that show are drawn; the rest are not even meshed, and a
// row half inside is drawn with the clip.
TEST_F(CanvasTest, GraphicsWhollyOutsideTheirMasksAreLeftOut) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect("View", canvas->GetSceneObject(), {0, 0}, {200, 100});  // y 150..250
    view->GetSceneObject()->AddComponent<Mask>();
    // The content has no height, so row offsets count from the centre of the view. Row 0 sits at
    // 50 - 15 = 35 above it, centred on y 235 and covering 220..250.
    RectTransform* content = MakeRect("Content", view->GetSceneObject(), {0, 0}, {200, 0});
    for (int i = 0; i < 200; ++i) {
        // Row i covers y from 250 - 30 i - 30 to 250 - 30 i: rows 0..3 show, row 3 only in part.
        Image* row = MakeImage("Row" + std::to_string(i), content->GetSceneObject(), {0, 50 - 30.f * i - 15.f}, {200, 30});
        row->SetSprite("row" + std::to_string(i));
    }
    // The counter is a running total, so only the difference across one draw says anything. Keep
    // exactly one draw between the two readings.
    const uint64_t culledBefore = Canvas::GraphicsCulled();
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"row0", "row1", "row2", "row3"}));
    // 200 rows less the 4 that show.
    EXPECT_EQ(Canvas::GraphicsCulled() - culledBefore, 196u);

    // 3000 pixels up is 100 rows of 30, so row 100 takes the place of row 0. Row 99 now covers
    // 250..280 and only touches the view's top edge, which is not enough to be drawn.
    content->SetAnchoredPosition({0, 30.f * 100});  // scrolled to row 100
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"row100", "row101", "row102", "row103"}));
    view->GetSceneObject()->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(Draw().size(), 200u) << "without the mask every row is drawn";
}


// A hero model in a dialog: world sprites under a sorting group inside a canvas draw with that canvas,
// between the graphics before and after their place, in their own order; the world pass leaves them
// out, and a later canvas still covers them.
TEST_F(CanvasTest, SpritesUnderASortingGroupInACanvasDrawAtTheirPlaceAmongItsGraphics) {
    Canvas* dialog = MakeCanvas("Dialog", 0);
    MakeImage("frame", dialog->GetSceneObject(), {0, 0}, {300, 300})->SetSprite("frame");
    RectTransform* container = MakeRect("heroContainer", dialog->GetSceneObject(), {0, 50}, {100, 100});
    MakeImage("button", dialog->GetSceneObject(), {0, -100}, {80, 40})->SetSprite("button");
    SceneObject* model = SceneObject::Create("model", container->GetSceneObject());
    // One unit of the model becomes 100 canvas pixels, so the sprites can keep sizes and positions
    // in world units.
    model->GetTransform().SetLocalScale(glm::vec3(100.f));
    auto* group = model->AddComponent<SortingGroup>();
    group->SetSortingLayerName("UI");
    // The layer and order do not lift the model out of its place in the canvas: "button" and
    // "confirm" are still expected after it.
    group->SetSortingOrder(12);
    // Adds one part below the model. The position is in model units, so 0.5 up means 50 canvas
    // pixels up.
    const auto sprite = [&](const char* name, int order, glm::vec3 at) {
        SceneObject* part = SceneObject::Create(name, model);
        part->GetTransform().SetLocalPosition(at);
        auto* r = part->AddComponent<SpriteRenderer>();
        r->SetSprite(name);
        r->SetSize({0.5f, 0.5f});
        r->SetSortingOrder(order);
        return r;
    };
    SpriteRenderer* head = sprite("head", 0, {0.f, 0.f, 0.f});
    sprite("bar", 1, {0.f, 0.5f, 0.f});
    sprite("shadow", -1, {0.f, -0.5f, 0.f});
    Canvas* later = MakeCanvas("Confirm", 0);
    MakeImage("", later->GetSceneObject(), {0, 0}, {50, 50})->SetSprite("confirm");

    std::vector<Drawn> drawn = Draw();
    std::vector<std::string> names;
    for (const Drawn& d : drawn) names.push_back(d.sprite);
    // The container lies between frame and button, so the model's parts do too. Among themselves
    // they go by sorting order -1, 0, 1, not by creation, which was head, bar, shadow.
    EXPECT_EQ(names, (std::vector<std::string>{"frame", "shadow", "head", "bar", "button", "confirm"}));
    // The head: 0.5 units x 100 = 50 canvas pixels, centred 50 above the screen's centre (200, 200).
    Canvas::ForceUpdateCanvases();
    DrawList list;
    Canvas::BuildDrawList(list);
    // Points into the commands of the list above, so that list has to stay alive and unchanged
    // while the pointer is used.
    const DrawCommand* headQuad = nullptr;
    for (const DrawCommand& c : list.Commands()) {
        if (c.sprite == "head") headQuad = &c;
    }
    ASSERT_NE(headQuad, nullptr);
    ASSERT_EQ(headQuad->vertices.size(), 6u);
    // The head is centred on (200, 250) with a half size of 25, so it spans 175..225 by 225..275.
    // Vertex 0 is the lower left corner and vertex 2 the opposite one.
    EXPECT_NEAR(headQuad->vertices[0].position.x, 175.f, 0.01f);
    EXPECT_NEAR(headQuad->vertices[0].position.y, 225.f, 0.01f);
    EXPECT_NEAR(headQuad->vertices[2].position.x, 225.f, 0.01f);
    EXPECT_NEAR(headQuad->vertices[2].position.y, 275.f, 0.01f);

    EXPECT_TRUE(Canvas::DrawsRenderer(*head));
    SceneObject* eye = SceneObject::Create("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    eye->GetTransform().SetPosition({0, 0, -10});
    SceneObject* loose = SceneObject::Create("loose");
    // A sorting group by itself does not hand a sprite to the canvases; there must also be a
    // canvas above it, and here there is none.
    loose->AddComponent<SortingGroup>();
    auto* looseSprite = loose->AddComponent<SpriteRenderer>();  // a unit on the board: not in a canvas
    looseSprite->SetSprite("loose");
    looseSprite->SetSize({1.f, 1.f});
    DrawList world;
    // DrawsRenderer serves as the filter here: renderers it answers true for are left out of the
    // world list, so a sprite is not drawn by both passes.
    WorldDrawing::Collect(world, Canvas::DrawsRenderer);
    std::vector<std::string> worldSprites;
    for (const DrawCommand& c : world.Commands()) {
        if (c.kind == DrawCommandKind::Triangles) worldSprites.push_back(c.sprite);
    }
    EXPECT_EQ(worldSprites, std::vector<std::string>{"loose"});
    EXPECT_FALSE(Canvas::DrawsRenderer(*loose->GetComponent<SpriteRenderer>()));

    group->SetEnabled(false);  // without its group the model is an ordinary world renderer again
    EXPECT_FALSE(Canvas::DrawsRenderer(*head));
    names.clear();
    // With the group off, the model's sprites drop out of the canvas list as well, leaving only
    // the images.
    for (const Drawn& d : Draw()) names.push_back(d.sprite);
    EXPECT_EQ(names, (std::vector<std::string>{"frame", "button", "confirm"}));
}

}  // namespace
}  // namespace engine
