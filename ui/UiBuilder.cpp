/*
 * Builds UI objects through chained calls, each of which changes one object and returns the same
 * builder, while Child makes a new object and hands back a builder for that one. Most widget calls
 * look for their component first and add it only when it is missing, so a repeated call restyles
 * the node; the canvas root and the layout groups add theirs without looking. Order matters in a
 * chain: anchors come before Size, and an image before Button.
 */
#include "ui/UiBuilder.h"

#include "engine/ui/BindableEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/lang/LocalizedText.h"

namespace {

// A row or column of children that keep the sizes the builder gave them.
void SetUpLineLayout(engine::HorizontalOrVerticalLayoutGroup& group, float spacing, engine::RectOffset padding,
                     engine::TextAnchor alignment) {
    group.SetSpacing(spacing);
    group.SetPadding(padding);
    group.SetChildAlignment(alignment);
    // With expanding and size control both off, the group only positions its children, and their
    // widths and heights stay as Size set them.
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
}

}  // namespace

// Keeps plain pointers to the object and its rect transform and owns neither, so a builder must
// not be used once the object is destroyed.
UiBuilder::UiBuilder(engine::SceneObject& object)
    : object_(&object), rect_(engine::RectTransform::Ensure(&object)) {}

// Call it once per root: the canvas and the scaler are added without checking for existing ones.
UiBuilder UiBuilder::CanvasRoot(engine::SceneObject& root, int sortingOrder) {
    UiBuilder node(root);
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(REFERENCE);
    return node;
}

// The chain goes on with the child: in ui.Child("a").Top(10) the margin belongs to "a", not to ui.
UiBuilder UiBuilder::Child(std::string name) const {
    engine::SceneObject* child = engine::SceneObject::Create(std::move(name), object_);
    return UiBuilder(*child);
}

UiBuilder& UiBuilder::Children(const std::function<void(UiBuilder&)>& body) {
    // The body runs at once, before this call returns, so it may capture locals by reference. It
    // receives this very node, and an empty function is skipped.
    if (body) body(*this);
    return *this;
}

// [SECTION] Placement

UiBuilder& UiBuilder::Anchors(glm::vec2 min, glm::vec2 max) {
    // Size reads the anchors, so set them before it.
    rect_->SetAnchors(min, max);
    return *this;
}

UiBuilder& UiBuilder::Pivot(glm::vec2 pivot) {
    rect_->SetPivot(pivot);
    return *this;
}

UiBuilder& UiBuilder::Size(float width, float height) {
    // A span of exactly 0 means both anchors share one point on that axis. With anchors (0, 0) and
    // (1, 0), Size(300, 80) leaves the x delta alone and sets y to 80.
    const glm::vec2 span = rect_->AnchorMax() - rect_->AnchorMin();
    // Along a stretched axis the size is the parent's span plus sizeDelta: keep it absolute on the
    // others only.
    rect_->SetSizeDelta(glm::vec2(span.x == 0.f ? width : rect_->SizeDelta().x, span.y == 0.f ? height : rect_->SizeDelta().y));
    return *this;
}

UiBuilder& UiBuilder::Pos(float x, float y) {
    // Replaces the offset that Top, Left and the like have set, so Top(36).Pos(10, 0) loses its
    // margin.
    rect_->SetAnchoredPosition(glm::vec2(x, y));
    return *this;
}

UiBuilder& UiBuilder::Stretch(float inset) {
    rect_->SetAnchors(glm::vec2(0.f), glm::vec2(1.f));
    rect_->SetPivot(glm::vec2(0.5f));
    rect_->SetAnchoredPosition(glm::vec2(0.f));
    // The delta is added to the parent's size, so the inset counts twice: 20 in a parent 1080 wide
    // gives -40, a width of 1040. The centred pivot and zero position split it evenly.
    rect_->SetSizeDelta(glm::vec2(-2.f * inset));
    return *this;
}

// Anchoring and pivoting on the same point makes the node's own edge hang from the parent's edge,
// whatever its size. Top(36) uses the point (0.5, 1) and the offset (0, -36), which puts the top
// edge 36 below the parent's.
UiBuilder& UiBuilder::Edge(glm::vec2 point, glm::vec2 offset) {
    rect_->SetAnchors(point, point);
    rect_->SetPivot(point);
    rect_->SetAnchoredPosition(offset);
    return *this;
}

// x grows to the right and y upwards, so a margin inwards is negative from the top and the right.
UiBuilder& UiBuilder::Top(float margin) { return Edge({0.5f, 1.f}, {0.f, -margin}); }
UiBuilder& UiBuilder::Bottom(float margin) { return Edge({0.5f, 0.f}, {0.f, margin}); }
UiBuilder& UiBuilder::Left(float margin) { return Edge({0.f, 0.5f}, {margin, 0.f}); }
UiBuilder& UiBuilder::Right(float margin) { return Edge({1.f, 0.5f}, {-margin, 0.f}); }
UiBuilder& UiBuilder::TopRight(float marginX, float marginY) { return Edge({1.f, 1.f}, {-marginX, -marginY}); }

// [SECTION] Widgets

UiBuilder& UiBuilder::Image(std::string sprite, glm::vec4 color) {
    auto* image = object_->GetComponent<engine::Image>();
    if (image == nullptr) image = object_->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    // Resets the type as well, so Image called after Sliced turns the slicing off.
    image->SetType(engine::Image::Type::Simple);
    return *this;
}

UiBuilder& UiBuilder::Sliced(std::string sprite, glm::vec4 color) {
    // Goes first: it makes sure the component exists, so the lookup below finds it, and it sets
    // the type to Simple, which the next line has to override.
    Image(std::move(sprite), color);
    object_->GetComponent<engine::Image>()->SetType(engine::Image::Type::Sliced);
    return *this;
}

// Black at the given alpha. It places nothing, so the node needs Stretch to cover its parent.
UiBuilder& UiBuilder::Dim(float alpha) { return Image({}, glm::vec4(0.f, 0.f, 0.f, alpha)); }

UiBuilder& UiBuilder::Label(std::string key, int fontSize, engine::TextAnchor alignment, glm::vec4 color,
                            bool toUpper) {
    // Creates and styles the text component first; its content is left to the key.
    Text({}, fontSize, alignment, color);
    auto* localized = object_->GetComponent<LocalizedText>();
    if (localized == nullptr) localized = object_->AddComponent<LocalizedText>();
    // Set before the key, so that SetKey already finds it in place.
    localized->toUpper = toUpper;
    localized->SetKey(std::move(key));
    return *this;
}

UiBuilder& UiBuilder::Text(std::string literal, int fontSize, engine::TextAnchor alignment, glm::vec4 color) {
    auto* text = object_->GetComponent<engine::Text>();
    if (text == nullptr) text = object_->AddComponent<engine::Text>();
    text->SetText(std::move(literal));
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetColor(color);
    // Text takes no pointer hits, so a label lying on a button leaves the press to the button.
    text->SetRaycastTarget(false);
    return *this;
}

UiBuilder& UiBuilder::Button(std::function<void()> onClick) {
    auto* button = object_->GetComponent<engine::Button>();
    if (button == nullptr) button = object_->AddComponent<engine::Button>();
    // The image is looked up now, so Image or Sliced must come earlier in the chain.
    if (auto* image = object_->GetComponent<engine::Image>()) button->SetTargetGraphic(image);
    // Listeners add up: a second call with a handler adds to the first and does not replace it.
    if (onClick) button->OnClick().AddPersistentListener(engine::BindableEvent::Listener::FromFunction(std::move(onClick)));
    return *this;
}

UiBuilder& UiBuilder::VerticalLayout(float spacing, engine::RectOffset padding, engine::TextAnchor alignment) {
    SetUpLineLayout(*object_->AddComponent<engine::VerticalLayoutGroup>(), spacing, padding, alignment);
    return *this;
}

UiBuilder& UiBuilder::HorizontalLayout(float spacing, engine::RectOffset padding, engine::TextAnchor alignment) {
    SetUpLineLayout(*object_->AddComponent<engine::HorizontalLayoutGroup>(), spacing, padding, alignment);
    return *this;
}

UiBuilder& UiBuilder::Grid(glm::vec2 cellSize, glm::vec2 spacing, int columns) {
    auto* grid = object_->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(cellSize);
    grid->SetSpacing(spacing);
    // The column count is fixed and rows follow from it: 7 children in 3 columns make rows of 3, 3
    // and 1.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    return *this;
}

UiBuilder& UiBuilder::Group(float alpha) {
    auto* group = object_->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = object_->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(alpha);
    return *this;
}

UiBuilder& UiBuilder::LayoutSize(float preferredWidth, float preferredHeight) {
    auto* element = object_->GetComponent<engine::LayoutElement>();
    if (element == nullptr) element = object_->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(preferredWidth);
    element->SetPreferredHeight(preferredHeight);
    return *this;
}

UiBuilder& UiBuilder::Active(bool active) {
    object_->SetActive(active);
    return *this;
}
