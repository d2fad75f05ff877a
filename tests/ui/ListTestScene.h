/*
 * Builds the canvas, event system, row template and scroll view that the list tests share, and
 * records what happens to the rows. SetUp clears the journal and leaves scroll and content
 * pointing at a fresh view. A test may call BuildScrollView again; the two members then point at
 * the newer view, and the older one stays under its parent. Row items write their hooks to the
 * journal, which tests compare as an ordered list of strings.
 */
#pragma once
// A UI scene with a vertical scroll view for the list tests: a 200 x 100 masked viewport at the
// screen's centre whose content (top-anchored, grown by a fitter) stacks rows with a vertical group,
// and the row template "Tests/ListRow" (200 x 20: an image, a button, a label and a recording item).
#include <string>
#include <vector>

#include "engine/core/TemplateRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiTestScene.h"
#include "tests/ui/TweenedUiTestScene.h"
#include "ui/list/RecyclableListItem.h"

namespace uitest {

using Journal = std::vector<std::string>;

// Journal of every row item's hooks, shared by the rows of one test.
inline Journal& RowJournal() {
    // Being a static local of an inline function, this is one journal for the whole program, so
    // entries last into the next test unless SetUp clears them.
    static Journal journal;
    return journal;
}

// Setup stores the value before a later Removed reports it, so "Removed 5" names the data the row
// last showed, not the row's index.
class TestRow : public RecyclableListItem<int> {
public:
    void Initialize(const int& value) override { RowJournal().push_back("Initialize " + std::to_string(value)); }
    void Setup(const int& value) override {
        RowJournal().push_back("Setup " + std::to_string(value));
        shown = value;
        // The template assigns the label only after the component has been added, so a row without
        // one must still work.
        if (label.Get() != nullptr) label->SetText("Row " + std::to_string(value));
    }
    void Removed() override { RowJournal().push_back("Removed " + std::to_string(shown)); }

    int shown = -1;
    engine::Ref<engine::Text> label;
};

inline constexpr const char* kRowTemplate = "Tests/ListRow";

inline void RegisterRowTemplate(float width = 200.f, float height = 20.f, const char* path = kRowTemplate, int fontSize = 14) {
    // The builder runs later, when a row is made, so the sizes are captured by value; references
    // to these parameters would dangle by then.
    engine::TemplateRegistry::Register(path, [width, height, fontSize](engine::SceneObject& root) {
        engine::RectTransform* rect = engine::RectTransform::Ensure(&root);
        rect->SetSizeDelta({width, height});
        auto* image = root.AddComponent<engine::Image>();
        image->SetColor({0.2f, 0.3f, 0.5f, 1.f});
        root.AddComponent<engine::Button>()->SetTargetGraphic(image);
        auto* row = root.AddComponent<TestRow>();
        engine::SceneObject* labelObject = engine::SceneObject::Create("Label", &root);
        engine::RectTransform* labelRect = engine::RectTransform::Ensure(labelObject);
        labelRect->Stretch();
        auto* label = labelObject->AddComponent<engine::Text>();
        label->SetFontSize(fontSize);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        // Keeps the label out of hit tests, so a press on the text lands on the row's image, which
        // belongs to the button.
        label->SetRaycastTarget(false);
        row->label = label;
    });
}

class ListTestScene : public TweenedUiTestScene {
protected:
    void SetUp() override {
        TweenedUiTestScene::SetUp();
        RowJournal().clear();
        RegisterRowTemplate();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        BuildScrollView(canvas->GetSceneObject(), {200, 100});
    }
    // The registry is reached through static calls and is not tied to the scene, so the template
    // has to be taken out by hand. Tweens are cleared last, once the scene is gone.
    void TearDown() override {
        engine::TemplateRegistry::Unregister(kRowTemplate);
        UiTestScene::TearDown();
        engine::TweenManager::Main().Clear();
    }

    void BuildScrollView(engine::SceneObject* parent, glm::vec2 size) {
        engine::RectTransform* view = MakeRect("ScrollView", parent, {0, 0}, size);
        view->GetSceneObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 1});
        view->GetSceneObject()->AddComponent<engine::Mask>();
        scroll = view->GetSceneObject()->AddComponent<engine::ScrollRect>();
        // Leaves only vertical scrolling, so a drag cannot shift the content sideways.
        scroll->SetHorizontal(false);
        content = engine::RectTransform::Ensure(engine::SceneObject::Create("Content", view->GetSceneObject()));
        // The content spans the view's width and hangs from its top edge. With the pivot at the
        // top, it grows downwards, and anchored y is the distance scrolled: y = 40 hides two rows
        // of 20.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.f});
        content->SetSizeDelta({0, 0});
        content->SetAnchoredPosition({0, 0});
        auto* column = content->GetSceneObject()->AddComponent<engine::VerticalLayoutGroup>();
        // Rows keep the size from their template. Stretching them would break the tests' sums,
        // such as 100 rows x 20 = 2000.
        column->SetChildControlHeight(false);
        column->SetChildControlWidth(false);
        column->SetChildForceExpandHeight(false);
        column->SetChildForceExpandWidth(false);
        // Takes the content's height from its rows, so it follows when rows are added or switched
        // off.
        content->GetSceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content);
    }

    // Numbers(3, 500) gives 500, 501, 502, which lets a test tell a row's data from its index. A
    // count of 0 gives an empty list.
    static std::vector<int> Numbers(int count, int first = 0) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(first + i);
        return out;
    }

    // Scrolls the content to an offset (content units from the top) and runs the frame that reports it.
    void ScrollTo(float offset) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
        Frame();
    }

    engine::Canvas* canvas = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

}  // namespace uitest
