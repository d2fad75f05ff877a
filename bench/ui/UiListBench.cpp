// A frame of a long recycling list scrolled by one row (the scroll view's update, the recycle and rebind
// of the row that left and the one that came in, the layout pass and the draw list) against laying
// out one screenful of the same rows from scratch. The frame should cost at most three screenful
// layouts, and no more with ten times the rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/list/RecyclableListHandler.h"

namespace {

// Content offsets are multiples of this, so one step in the scroll benchmark moves exactly one
// row.
constexpr float kRowHeight = 64.f;
constexpr glm::vec2 kView{360.f, 640.f};  // ten rows show, eleven in part

// A list row whose rebind cost is one text change. BuildRow must assign label before Setup runs,
// because Initialize does not look it up.
class BenchRow : public RecyclableListItem<int> {
public:
    void Initialize(const int&) override {}
    void Setup(const int& value) override { label->SetText("Hero " + std::to_string(value)); }
    void Removed() override {}
    engine::Ref<engine::Text> label;
};

// One row: a background, an icon, a name and a level, and the row's button.
void BuildRow(engine::SceneObject& root) {
    engine::RectTransform* rect = engine::RectTransform::Ensure(&root);
    // The column does not control child heights, so this size is what makes a row 64 high.
    rect->SetSizeDelta({kView.x, kRowHeight});
    auto* background = root.AddComponent<engine::Image>();
    background->SetSprite("Sprites/UI/panel");
    root.AddComponent<engine::Button>()->SetTargetGraphic(background);
    auto* row = root.AddComponent<BenchRow>();
    engine::SceneObject* icon = engine::SceneObject::Create("Icon", &root);
    engine::RectTransform* iconRect = engine::RectTransform::Ensure(icon);
    iconRect->SetSizeDelta({56, 56});
    iconRect->SetAnchoredPosition({-140, 0});
    icon->AddComponent<engine::Image>()->SetSprite("Sprites/Heads/001");
    for (const char* name : {"Name", "Level"}) {
        engine::SceneObject* text = engine::SceneObject::Create(name, &root);
        engine::RectTransform* textRect = engine::RectTransform::Ensure(text);
        textRect->SetSizeDelta({200, 24});
        // The first letter tells the two texts apart: "Name" sits at 12 and "Level" at -14. Only
        // the name is kept in row->label, so the level text stays the same through every rebind.
        textRect->SetAnchoredPosition({40, name[0] == 'N' ? 12.f : -14.f});
        auto* label = text->AddComponent<engine::Text>();
        label->SetText(name[0] == 'N' ? "Hero" : "Lv. 12");
        label->SetFontSize(18);
        if (name[0] == 'N') row->label = label;
    }
}

// Puts the global engine state into a known condition, since both benchmarks run in one process.
// It must come before any scene object is made, and it registers the row template that both of
// them later ask for by name.
void Start() {
    engine::Engine::Reset();
    engine::Engine::SetFixedStep(true);
    engine::Input::Reset();
    engine::Screen::SetSize(int(kView.x), int(kView.y));
    engine::TemplateRegistry::Register("Bench/Row", [](engine::SceneObject& root) { BuildRow(root); });
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

// Builds the column that holds the rows. Its anchors stretch it along the parent's top edge and
// its pivot is at its own top, so it grows downward and a larger y offset scrolls further down the
// list.
engine::RectTransform* MakeColumn(engine::SceneObject* parent) {
    engine::RectTransform* column = engine::RectTransform::Ensure(engine::SceneObject::Create("Content", parent));
    column->SetAnchors({0, 1}, {1, 1});
    column->SetPivot({0.5f, 1.f});
    column->SetSizeDelta({0, 0});
    auto* group = column->GetSceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Rows keep their own height and are not stretched to fill spare space; the fitter then sizes
    // the column to its content. Eleven rows of 64 therefore need 704.
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    column->GetSceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    return column;
}

// Updates the canvases first so that the draw list is built from the finished layout. The list is
// new on every call, so filling it from empty is part of the frame cost.
void DrawFrame() {
    engine::Canvas::ForceUpdateCanvases();
    engine::DrawList list;
    engine::Canvas::BuildDrawList(list);
    benchmark::DoNotOptimize(list.Commands().data());
}

void BM_ListFrameScrolledByARow(benchmark::State& state) {
    Start();
    engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform* view = engine::RectTransform::Ensure(engine::SceneObject::Create("View", canvas));
    view->SetSizeDelta(kView);
    view->GetSceneObject()->AddComponent<engine::Mask>();
    auto* scroll = view->GetSceneObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    engine::RectTransform* content = MakeColumn(view->GetSceneObject());
    scroll->SetContent(content);
    std::vector<int> data;
    for (int i = 0; i < int(state.range(0)); ++i) data.push_back(i);
    RecyclableListHandler<int> list(data, "Bench/Row", content, scroll);
    list.Setup();
    // One full frame before the loop, so that the first layout and draw are not measured.
    engine::Engine::Tick(0.f);
    DrawFrame();

    // The offset at which the last row meets the bottom of the view: 64 * 1000 - 640 = 63,360 for
    // 1,000 rows.
    const float end = kRowHeight * float(data.size()) - kView.y;
    float offset = 0.f;
    for (auto _ : state) {
        offset += kRowHeight;
        // With 1,000 rows the offset reaches 63,360 on step 990, and step 991 jumps back to 64, so
        // one frame in 990 is a jump. With 10,000 rows it is one in 9,990.
        if (offset > end) offset = kRowHeight;  // back to the top now and then; a jump, rarely
        // The move comes before the tick so that the scroll update sees the new offset in the same
        // frame, and drawing follows both.
        content->SetAnchoredPosition({0, offset});
        engine::Engine::Tick(0.f);
        DrawFrame();
    }
    // Rows in use now against rows created over the whole run, which shows how far rows are
    // reused. Both are read before the engine is reset.
    state.counters["live_items"] = list.LiveItemCount();
    state.counters["items_made"] = list.ItemsMade();
    engine::Engine::Reset();
}
// Two list lengths, so that a frame cost that grows with the number of rows shows up.
BENCHMARK(BM_ListFrameScrolledByARow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The yardstick for the scroll benchmark: only the forced rebuild runs with the clock on. Building
// and destroying the rows is excluded, and no draw list is made.
void BM_LayOutOneScreenful(benchmark::State& state) {
    Start();
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform* column = MakeColumn(canvas);
        // Eleven rows because a 640 view that is not aligned to a row shows parts of eleven.
        for (int i = 0; i < 11; ++i) engine::SceneObject::Instantiate("Bench/Row", column->GetSceneObject());
        state.ResumeTiming();
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::RectTransform::Ensure(canvas));
        state.PauseTiming();
        // Each iteration removes its canvas and ticks once with the clock stopped, so the next one
        // starts without the old rows.
        engine::SceneObject::Destroy(canvas);
        engine::Engine::Tick(0.f);
        state.ResumeTiming();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_LayOutOneScreenful)->Unit(benchmark::kMicrosecond);

}  // namespace
