/*
 * Checks the geometry an image adds to a canvas's draw list for partial fills, nine-piece slicing,
 * aspect fitting and native size. The tests change one shared image, update the canvases and
 * flatten the draw commands into a single vertex list, then judge it by covered points, bounds,
 * area or vertex count instead of rendered pixels. The expected positions rest on a 400 x 400
 * screen with a 200 x 100 image in its middle, so changing that setup changes them too. Positions
 * are in pixels, with y growing upwards.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteManifest.h"

namespace engine {
namespace {

class ImageTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        Screen::SetSize(400, 400);
        SpriteInfo frame;
        frame.name = "Tests/frame";
        frame.size = {64, 32};
        frame.border = {8, 4, 8, 4};
        SpriteManifest::Register(frame);
        canvas = MakeCanvas("Canvas");
        image = MakeImage("Bar", canvas->GetSceneObject(), {0, 0}, {200, 100});  // screen 100..300 x 150..250
    }

    // The drawn triangles of the canvas.
    static std::vector<DrawVertex> Triangles() {
        // The canvases are brought up to date before drawing, so property changes made just before
        // the call show in the result.
        Canvas::ForceUpdateCanvases();
        DrawList list;
        Canvas::BuildDrawList(list);
        std::vector<DrawVertex> out;
        for (const DrawCommand& c : list.Commands()) out.insert(out.end(), c.vertices.begin(), c.vertices.end());
        return out;
    }
    // Sums half the absolute cross product of each vertex triple, so winding does not matter.
    // Overlapping triangles count twice, which lets a comparison with the exact area catch
    // overlaps as well as gaps.
    static float Area(const std::vector<DrawVertex>& v) {
        float area = 0.f;
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            const glm::vec2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
            area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
        }
        return area;
    }
    static glm::vec4 Bounds(const std::vector<DrawVertex>& v) {
        // The limits start inverted, so the first vertex replaces both; an empty list returns them
        // unchanged.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const DrawVertex& d : v) {
            lo = glm::min(lo, d.position);
            hi = glm::max(hi, d.position);
        }
        return {lo.x, lo.y, hi.x, hi.y};
    }
    // Whether a screen point is covered by one of the triangles.
    static bool Covered(const std::vector<DrawVertex>& v, glm::vec2 p) {
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            // The sign tells on which side of the edge a-b the point lies. A point is outside a
            // triangle only if the signs are mixed, so either winding works and a point exactly on
            // an edge counts as covered.
            const auto side = [&](glm::vec2 a, glm::vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
            const float d0 = side(v[i].position, v[i + 1].position), d1 = side(v[i + 1].position, v[i + 2].position),
                        d2 = side(v[i + 2].position, v[i].position);
            const bool neg = d0 < 0 || d1 < 0 || d2 < 0, pos = d0 > 0 || d1 > 0 || d2 > 0;
            if (!(neg && pos)) return true;
        }
        return false;
    }

    // The scene holds these objects; the fixture only keeps pointers to them and does not delete
    // them.
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageTest, FilledImageCoversTheFilledShareFromItsOrigin) {
    image->SetType(Image::Type::Filled);
    struct Row {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        glm::vec2 inside, outside;  // screen points that must be / must not be covered
        glm::vec4 bounds;           // min x, min y, max x, max y; NaN to skip
    };
    const float skip = std::nanf("");
    // A linear fill covers amount times the side: 0.3 of 200 is 60, hence x 100 to 160. The
    // three-quarter turn runs clockwise from the bottom through left and top, leaving out only the
    // lower right quarter, where its outside point lies.
    const Row rows[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, true, 0.3f, {150, 200}, {170, 200}, {100, 150, 160, 250}},
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, true, 0.25f, {290, 200}, {240, 200}, {250, 150, 300, 250}},
        {"vertical from the top", Image::FillMethod::Vertical, 1, true, 0.5f, {200, 240}, {200, 190}, {100, 200, 300, 250}},
        {"radial 360 from the top, clockwise, a quarter", Image::FillMethod::Radial360, 2, true, 0.25f, {250, 230}, {150, 230},
         {200, 200, 300, 250}},
        {"radial 360 from the bottom, clockwise, three quarters", Image::FillMethod::Radial360, 0, true, 0.75f, {150, 170},
         {250, 170}, {100, 150, 300, 250}},
        {"radial 90 from the bottom-left, counter-clockwise, half", Image::FillMethod::Radial90, 0, false, 0.5f, {290, 160},
         {110, 240}, {skip, skip, skip, skip}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The image keeps its settings between rows, so each row sets all four fill properties.
        image->SetFillMethod(row.method);
        image->SetFillOrigin(row.origin);
        image->SetFillClockwise(row.clockwise);
        image->SetFillAmount(row.amount);
        const std::vector<DrawVertex> v = Triangles();
        EXPECT_TRUE(Covered(v, row.inside));
        EXPECT_FALSE(Covered(v, row.outside));
        // One NaN in the first component skips all four bounds.
        if (!std::isnan(row.bounds.x)) {
            const glm::vec4 b = Bounds(v);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], row.bounds[i], 0.01f) << "bound " << i;
        }
        // Both of these rows end on whole quarter turns, where the share of the turn equals the
        // share of the area: 0.25 gives 5000 and 0.75 gives 15000. Bounds alone would not show the
        // missing quarter of the second.
        if (row.method == Image::FillMethod::Radial360) {
            EXPECT_NEAR(Area(v), 200 * 100 * row.amount, 0.5f);
        }
    }

    // The image still has the last row's radial 90 fill here.
    image->SetFillAmount(0.f);
    EXPECT_TRUE(Triangles().empty()) << "nothing is drawn at fill 0";
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1.f) << "the amount is clamped";
    EXPECT_NEAR(Area(Triangles()), 200 * 100, 0.5f);
}

TEST_F(ImageTest, SlicedImageKeepsItsBordersAndNativeSizeComesFromTheSprite) {
    image->SetSprite("Tests/frame");
    image->SetType(Image::Type::Sliced);
    std::vector<DrawVertex> v = Triangles();
    // Nine pieces of two triangles make 54 vertices. This is an assertion that stops the test
    // because the vertices are indexed below.
    ASSERT_EQ(v.size(), 9u * 6u);
    // The bottom-left piece is the 8 x 4 border at its pixel size, with the border's share of the uv.
    EXPECT_EQ(v[0].position, glm::vec2(100, 150));
    // Vertices 0 and 2 are opposite corners of the first piece, so these checks also depend on the
    // order in which pieces and corners are emitted.
    EXPECT_EQ(v[2].position, glm::vec2(108, 154));
    EXPECT_NEAR(v[2].uv.x, 8.f / 64.f, 1e-6f);
    EXPECT_NEAR(v[2].uv.y, 4.f / 32.f, 1e-6f);
    image->SetFillCenter(false);
    EXPECT_EQ(Triangles().size(), 8u * 6u);

    // Preserve aspect: the 2:1 sprite fits inside the 200 x 100 rect at full size; in a 100 x 100 rect it
    // is 100 x 50, centred by the pivot.
    image->SetType(Image::Type::Simple);
    image->SetPreserveAspect(true);
    image->GetRectTransform()->SetSizeDelta({100, 100});
    v = Triangles();
    ASSERT_EQ(v.size(), 6u);
    // The 100 x 100 rect spans 150 to 250 both ways; a height of 50 about y = 200 gives 175 to
    // 225.
    EXPECT_EQ(v[0].position, glm::vec2(150, 175));
    EXPECT_EQ(v[2].position, glm::vec2(250, 225));
    image->SetPreserveAspect(false);

    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->Size(), glm::vec2(64, 32));
    EXPECT_EQ(image->PreferredWidth(), 64.f);

    // A sprite the manifest does not know still goes to the drawing, which shows a labelled box.
    image->SetSprite("Tests/nowhere");
    EXPECT_EQ(image->PreferredWidth(), 0.f);
    DrawList list;
    Canvas::BuildDrawList(list);
    // Calling front() on an empty list would be undefined, so the test stops here if nothing was
    // drawn.
    ASSERT_FALSE(list.Commands().empty());
    EXPECT_EQ(list.Commands().front().sprite, "Tests/nowhere");
}

}  // namespace
}  // namespace engine
