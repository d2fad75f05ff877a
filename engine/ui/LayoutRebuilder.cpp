/*
 * Collects layout roots whose contents changed and lays them out later in one go. Marks pass
 * through AddMark into one shared LayoutState, and RebuildMarked drains them, shallowest first,
 * through ForceRebuildLayoutImmediate. That runs CalcInputs from the leaves up and SetLayouts from
 * the root down, finishing the horizontal axis before the vertical one starts, so heights can be
 * worked out from final widths. The root being laid out sits on a stack meanwhile, and marks
 * inside it are dropped.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// marked and markedIds must describe the same roots: AddMark inserts into both, and code that
// removes from the list calls MarksChanged afterwards.
struct LayoutState {
    std::vector<Ref<RectTransform>> marked;  // layout roots waiting for a pass
    std::unordered_set<uint64_t> markedIds;  // their instance ids, so a mark is found without a walk
    // Marks of objects destroyed before any pass are swept out once the list has doubled: a loop that
    // never draws (the headless battle) would otherwise keep every one.
    std::size_t sweepAt = 64;
    std::vector<RectTransform*> building;    // roots being laid out now (marks inside them are dropped)
    uint64_t rectsLaidOut = 0;
};

LayoutState& State() {
    static ProcessLocal<LayoutState> state("engine.LayoutRebuilder");
    return *state;
}

// With groupsOnly, controllers that size only their own rect are passed over, because they say
// nothing about the rects around them. Disabled components never count.
bool HasController(const SceneObject& object, bool groupsOnly) {
    for (Component* c : object.AllComponents()) {
        if (!c->IsActiveAndEnabled()) continue;
        auto* controller = dynamic_cast<ILayoutController*>(c);
        if (controller != nullptr && (!groupsOnly || !controller->IsSelfController())) return true;
    }
    return false;
}

bool Within(const Transform& t, const Transform& root) { return &t == &root || t.IsChildOf(root); }

// After the list changed: the id set again, and the next sweep at twice the size left.
void MarksChanged(LayoutState& s) {
    s.markedIds.clear();
    for (const Ref<RectTransform>& m : s.marked) s.markedIds.insert(m.Id());
    // With 100 marks left the next sweep comes at 200, with 10 left at 64.
    s.sweepAt = std::max<std::size_t>(64, s.marked.size() * 2);
}

void AddMark(RectTransform& root) {
    LayoutState& s = State();
    // A controller that resizes rects through RectTransform's setters ends up here during its own
    // pass; without this check the root would queue itself again each time it was laid out.
    for (RectTransform* b : s.building) {
        if (Within(root, *b)) return;
    }
    if (s.markedIds.contains(root.InstanceId())) return;
    // If nothing was destroyed the sweep removes nothing and the limit still doubles, so 64 live
    // marks are not scanned again until there are 128.
    if (s.marked.size() >= s.sweepAt) {
        std::erase_if(s.marked, [](const Ref<RectTransform>& m) { return !m; });
        MarksChanged(s);
    }
    s.marked.emplace_back(&root);
    s.markedIds.insert(root.InstanceId());
}

void CalcInputs(RectTransform& rect, int axis) {
    SceneObject& object = *rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    // Counted once per axis: a tree of 5 active rects adds 10 for a full layout.
    ++State().rectsLaidOut;
    for (int i = 0; i < rect.ChildCount(); ++i) {
        // A child with a plain Transform ends the walk there, so rects below it take no part.
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) CalcInputs(*child, axis);
    }
    // Runs after the children, whose inputs for this axis are then ready for a group on this
    // object to add up.
    for (ILayoutElement* e : LayoutUtility::ElementsOf(object)) {
        if (axis == 0) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

void SetLayouts(RectTransform& rect, int axis) {
    SceneObject& object = *rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    for (Component* c : object.AllComponents()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* lc = dynamic_cast<ILayoutController*>(c)) controllers.push_back(lc);
    }
    // Self controllers go first so that a group divides the size its rect has just been given, not
    // the old one. The stable form keeps component order within each half.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](ILayoutController* c) { return c->IsSelfController(); });
    for (ILayoutController* c : controllers) {
        if (axis == 0) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    }
    // Children come last: their own controllers need the size that this rect's controllers have
    // just set.
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) SetLayouts(*child, axis);
    }
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p != nullptr; p = p->Parent()) ++depth;
    return depth;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    LayoutState& s = State();
    s.building.push_back(&root);
    for (int axis = 0; axis < 2; ++axis) {
        CalcInputs(root, axis);
        SetLayouts(root, axis);
    }
    s.building.pop_back();
    // Marks made inside this tree before the call are met by the pass that just ran. Entries of
    // destroyed objects go too, and testing them first keeps Within from following an empty
    // reference.
    std::erase_if(s.marked, [&root](const Ref<RectTransform>& m) { return !m || Within(*m, root); });
    MarksChanged(s);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (!rect.IsAlive() || rect.GetSceneObject() == nullptr) return;
    RectTransform* root = &rect;
    // Climbs while the direct parent has an enabled group. For a text in a row in a column in a
    // plain panel, the column becomes the root.
    while (auto* parent = dynamic_cast<RectTransform*>(root->Parent())) {
        if (!HasController(*parent->GetSceneObject(), true)) break;
        root = parent;
    }
    // Only matters when the climb did not move: a rect under no group still counts if it has a
    // controller of its own, such as a fitter.
    if (!HasController(*root->GetSceneObject(), false)) return;
    AddMark(*root);
}

void LayoutRebuilder::MarkChildrenChanged(RectTransform& parent) {
    if (!parent.IsAlive() || parent.GetSceneObject() == nullptr) return;
    // The mark may still climb further, when the parent is itself a child of a group.
    if (HasController(*parent.GetSceneObject(), false)) MarkLayoutForRebuild(parent);
}

void LayoutRebuilder::MarkSubtreeForRebuild(RectTransform& rect) {
    if (!rect.IsAlive() || rect.GetSceneObject() == nullptr) return;
    AddMark(rect);
}

void LayoutRebuilder::RebuildMarked() {
    LayoutState& s = State();
    // A pass may mark layouts outside the root it lays out (a fitted rect inside a parent's group);
    // those follow in the next round. The bound only guards against layouts that keep marking each other.
    for (int round = 0; round < 4 && !s.marked.empty(); ++round) {
        std::vector<RectTransform*> roots;
        std::vector<Ref<RectTransform>> waiting;
        for (const Ref<RectTransform>& m : s.marked) {
            RectTransform* rect = m.Get();
            if (rect == nullptr) continue;
            if (rect->GetSceneObject()->ActiveInHierarchy()) {
                roots.push_back(rect);
            } else {
                waiting.push_back(m);
            }
        }
        // The list is emptied of active roots before any is laid out, so what it gains during the
        // passes is the work of the next round. Marks left after the last round wait for the next
        // call.
        s.marked = std::move(waiting);
        MarksChanged(s);
        // Ancestors must come before their descendants for the covered test below: once a panel is
        // done, a marked rect inside it is skipped.
        std::stable_sort(roots.begin(), roots.end(),
                         [](RectTransform* a, RectTransform* b) { return Depth(*a) < Depth(*b); });
        std::vector<RectTransform*> done;
        for (RectTransform* root : roots) {
            const bool covered = std::any_of(done.begin(), done.end(), [root](RectTransform* d) { return Within(*root, *d); });
            if (covered || !root->IsAlive()) continue;
            ForceRebuildLayoutImmediate(*root);
            done.push_back(root);
        }
        // Inactive roots stay in the list, so its being empty cannot be the only end; without this
        // test they would be sorted out again in each remaining round.
        const bool onlyWaiting = std::all_of(s.marked.begin(), s.marked.end(), [](const Ref<RectTransform>& m) {
            return !m || !m->GetSceneObject()->ActiveInHierarchy();
        });
        if (onlyWaiting) break;
    }
}

// Also true when only inactive or destroyed roots are left.
bool LayoutRebuilder::HasMarked() { return !State().marked.empty(); }

uint64_t LayoutRebuilder::RectsLaidOut() { return State().rectsLaidOut; }

std::size_t LayoutRebuilder::MarksKept() { return State().marked.size(); }

void SetLayoutDirty(const Component& component) {
    SceneObject* object = component.GetSceneObject();
    if (object == nullptr) return;
    if (RectTransform* rect = RectTransform::Of(object)) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace engine
