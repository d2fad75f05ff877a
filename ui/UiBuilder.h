#pragma once
// [SECTION] UiBuilder
// Builds a UI tree in code so that a template reads like its picture: one line per widget with its
// placement, sprite, text key and handler, children nested in a block under their parent.
//
//     UiBuilder ui = UiBuilder::CanvasRoot(root);
//     ui.Child("background").Stretch().Dim(0.8f).Out(dialog->background);
//     ui.Child("frameImage").Size(820, 520).Sliced(UiBuilder::PANEL).Out(dialog->frameImage).Children([&](UiBuilder& frame) {
//         frame.Child("title").Top(36).Size(760, 70).Label("confirm_title", 44).Out(dialog->title);
//         frame.Child("okBtn").Bottom(40).Size(260, 96).Sliced(UiBuilder::BUTTON_GREEN).Button([d] { ... })
//             .Children([&](UiBuilder& b) { b.Child("label").Stretch().Label("common_ok", 36); });
//     });
//
// Layout groups place their children and leave their sizes alone.
// Placement: every node has a RectTransform, centred on its parent with a size of 100 x 100 until
// told otherwise. Top/Bottom/Left/Right hang it from that edge's middle (anchor and pivot), a margin in.
// Labels: Label(key) adds a Text and a LocalizedText of that key (the language's text shows when the
// tree becomes active); Text(literal) a plain Text for what code fills in.
//
// A builder is a small handle to one object; copy it freely while the tree is being built.

#include <functional>
#include <string>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Text;
}

class UiBuilder {
public:
    // [SECTION] Shared looks
    static constexpr const char* PANEL = "Sprites/UI/panel";
    static constexpr const char* PANEL_DARK = "Sprites/UI/panel_dark";
    static constexpr const char* DIM = "Sprites/UI/dim";
    static constexpr const char* BUTTON_GREEN = "Sprites/UI/button_green";
    static constexpr const char* BUTTON_BLUE = "Sprites/UI/button_blue";
    static constexpr const char* BUTTON_RED = "Sprites/UI/button_red";
    static constexpr const char* BUTTON_YELLOW = "Sprites/UI/button_yellow";
    static constexpr const char* BUTTON_GREY = "Sprites/UI/button_grey";
    static constexpr const char* ICON_CLOSE = "Sprites/UI/icon_close";
    static constexpr glm::vec4 WHITE{1.f, 1.f, 1.f, 1.f};
    static constexpr glm::vec4 INK{0.16f, 0.12f, 0.10f, 1.f};    // text on a light panel
    static constexpr glm::vec4 LIGHT{1.f, 0.98f, 0.92f, 1.f};    // text on a button or a dark panel
    // The reference resolution of the game's canvases (portrait phone).
    static constexpr glm::vec2 REFERENCE{1080.f, 1920.f};

    explicit UiBuilder(engine::SceneObject& object);

    // The root of a screen or dialog: a canvas (overlay until a dialog gives it the UI camera) with a
    // scaler to the reference resolution, over the whole screen.
    static UiBuilder CanvasRoot(engine::SceneObject& root, int sortingOrder = 0);

    // [SECTION] Tree
    UiBuilder Child(std::string name) const;
    // Runs body on this node, so that children read nested under their parent.
    UiBuilder& Children(const std::function<void(UiBuilder&)>& body);

    // [SECTION] Placement
    UiBuilder& Anchors(glm::vec2 min, glm::vec2 max);
    UiBuilder& Pivot(glm::vec2 pivot);
    UiBuilder& Size(float width, float height);
    UiBuilder& Pos(float x, float y);
    UiBuilder& Stretch(float inset = 0.f);  // fills the parent, `inset` in from every edge
    UiBuilder& Top(float margin);
    UiBuilder& Bottom(float margin);
    UiBuilder& Left(float margin);
    UiBuilder& Right(float margin);
    UiBuilder& TopRight(float marginX, float marginY);

    // [SECTION] Widgets
    UiBuilder& Image(std::string sprite = {}, glm::vec4 color = WHITE);
    UiBuilder& Sliced(std::string sprite, glm::vec4 color = WHITE);
    UiBuilder& Dim(float alpha);  // the full-screen dim layer behind a dialog
    UiBuilder& Label(std::string key, int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                     glm::vec4 color = INK, bool toUpper = false);
    UiBuilder& Text(std::string literal, int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    glm::vec4 color = INK);
    // A button on this node (its image, when there is one, shows the press); the handler is wired as
    // the template's own listener.
    UiBuilder& Button(std::function<void()> onClick = nullptr);
    UiBuilder& VerticalLayout(float spacing, engine::RectOffset padding = {},
                              engine::TextAnchor alignment = engine::TextAnchor::UpperCenter);
    UiBuilder& HorizontalLayout(float spacing, engine::RectOffset padding = {},
                                engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    UiBuilder& Grid(glm::vec2 cellSize, glm::vec2 spacing, int columns);
    UiBuilder& Group(float alpha = 1.f);  // a canvas group
    UiBuilder& LayoutSize(float preferredWidth, float preferredHeight);
    UiBuilder& Active(bool active);

    // [SECTION] Handles
    engine::SceneObject& Object() const { return *object_; }
    engine::RectTransform& Rect() const { return *rect_; }
    template <class T>
    T* Get() const {
        if constexpr (std::is_base_of_v<engine::Transform, T>) {
            return dynamic_cast<T*>(&object_->GetTransform());
        } else {
            return object_->GetComponent<T>();
        }
    }
    // Stores this node's T (a component, or the transform) in a field of the screen's class.
    template <class T>
    UiBuilder& Out(engine::Ref<T>& field) {
        field = engine::Ref<T>(Get<T>());
        return *this;
    }
    UiBuilder& Out(engine::Ref<engine::SceneObject>& field) {
        field = engine::Ref<engine::SceneObject>(object_);
        return *this;
    }

private:
    UiBuilder& Edge(glm::vec2 point, glm::vec2 offset);

    engine::SceneObject* object_;
    engine::RectTransform* rect_;
};
