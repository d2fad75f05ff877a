/*
 * Answers questions about the live UI by walking the scene tree from its roots or by asking the
 * event system, and keeps no state between calls. VisibleTexts and FindByPath share one
 * depth-first walk, while Dump has its own recursion because a parent's line depends on what its
 * children produced. The calls can be chained: find an object, take its ScreenCentre, then ask
 * CoverAt whether a press there would land on something else.
 */
#include "engine/ui/UiQuery.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// An inactive object ends the walk for its whole branch. Parents are visited before their
// children, so results come in tree order.
void Walk(SceneObject& object, int depth, const std::function<void(SceneObject&, int)>& visit) {
    if (!object.ActiveInHierarchy()) return;
    visit(object, depth);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* child = object.GetChild(i)) Walk(*child, depth + 1, visit);
    }
}

void WalkAll(const std::function<void(SceneObject&, int)>& visit) {
    for (SceneObject* root : SceneObject::Roots()) Walk(*root, 0, visit);
}

bool Inside(const SceneObject* object, const SceneObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

}  // namespace

std::string UiQuery::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            // A '<' with no '>' after it is ordinary text, so "1 < 2" stays whole.
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                i = close;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string UiQuery::PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

std::vector<UiQuery::TextHit> UiQuery::VisibleTexts(std::string_view part) {
    std::vector<TextHit> hits;
    WalkAll([&](SceneObject& object, int) {
        for (Text* text : object.GetComponents<Text>()) {
            if (!text->Enabled() || text->GetText().empty()) continue;
            std::string visible = StripTags(text->GetText());
            // Matching uses the stripped text, so a word split by a tag is still found; an empty
            // part matches every text that gets this far.
            if (visible.find(part) != std::string::npos) hits.push_back({text, &object, std::move(visible)});
        }
    });
    return hits;
}

std::vector<SceneObject*> UiQuery::FindByPath(std::string_view path) {
    std::vector<SceneObject*> found;
    if (path.empty()) return found;
    // The leading slash makes a match start at a whole name: "Page/ok" finds "Home/Page/ok" but
    // not "HomePage/ok".
    const std::string suffix = "/" + std::string(path);
    WalkAll([&](SceneObject& object, int) {
        const std::string full = PathOf(object);
        // The size test must come before compare, because the unsigned subtraction would wrap for
        // a path shorter than the suffix.
        if (full == path ||
            (full.size() > suffix.size() && full.compare(full.size() - suffix.size(), suffix.size(), suffix) == 0)) {
            found.push_back(&object);
        }
    });
    return found;
}

std::optional<glm::vec2> UiQuery::ScreenCentre(const SceneObject& object) {
    const RectTransform* rect = RectTransform::Of(&object);
    if (rect == nullptr) return std::nullopt;
    Canvas::ForceUpdateCanvases();
    const auto corners = rect->WorldCorners();
    // The midpoint of two opposite corners: (10, 20) and (110, 60) give (60, 40).
    const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
    const Camera* camera = nullptr;
    if (Canvas* canvas = object.GetComponentInParent<Canvas>(true)) {
        // A nested canvas defers to its root for render mode and camera. With no camera, the world
        // x and y are returned as screen pixels unchanged.
        if (Canvas* root = canvas->RootCanvas()) canvas = root;
        if (canvas->GetRenderMode() != RenderMode::ScreenSpaceOverlay) camera = canvas->EventCamera();
    }
    if (camera == nullptr) return glm::vec2(middle.x, middle.y);
    return RectTransform::WorldToScreenPoint(camera, middle);
}

SceneObject* UiQuery::CoverAt(const SceneObject& object, glm::vec2 point) {
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(point);
    if (hits.empty()) return nullptr;  // nothing takes the press: nothing covers either
    SceneObject* front = hits.front().object.Get();
    // The object itself, a part of it, or (for a label that takes no presses) the ancestor that
    // takes them under it: the press lands where it was aimed.
    if (front == nullptr || Inside(front, object) || Inside(&object, *front)) return nullptr;
    return front;
}

// One object's lines and its UI descendants'; empty when nothing below it is UI.
namespace {
std::string DumpObject(SceneObject& object, int depth) {
    if (!object.ActiveInHierarchy()) return {};
    // Children come first because an object without a rectangle gets a line only if some
    // descendant produced one. A printed child therefore has its parent printed too, and the
    // indent never skips a level.
    std::string children;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* child = object.GetChild(i)) children += DumpObject(*child, depth + 1);
    }
    if (children.empty() && RectTransform::Of(&object) == nullptr) return {};
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += object.Name();
    for (Text* text : object.GetComponents<Text>()) {
        if (text->Enabled()) line += " [text \"" + UiQuery::StripTags(text->GetText()) + "\"]";
    }
    if (object.GetComponent<Button>() != nullptr) line += " [button]";
    return line + "\n" + children;
}

}  // namespace

std::string UiQuery::Dump() {
    std::string out;
    for (SceneObject* root : SceneObject::Roots()) out += DumpObject(*root, 0);
    return out;
}

}  // namespace engine
