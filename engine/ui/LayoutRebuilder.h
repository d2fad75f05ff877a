#pragma once
// [SECTION] LayoutRebuilder
// Sizes and places UI children automatically. A tree is laid out one axis at a time, width first: the
// inputs (minimum, preferred and flexible size) are gathered from the leaves up, then sizes are set from
// the root down. A layout group places its children; a ContentSizeFitter sizes its own rect (fitters on
// an object run before its groups); LayoutElement overrides what a child reports. A child takes part
// when it is active, has a RectTransform and no LayoutElement that ignores layout.
//
// Only what changed is laid out again. A change that can move a layout (a rect's size, anchors or
// pivot, a parent or sibling change, an object shown or hidden, a layout component's or a text's
// setting, a layout component or graphic enabled or disabled) marks its layout root: the topmost of the
// chain of layout groups above it. Canvas::ForceUpdateCanvases (each frame, from the event system and
// the drawing) lays out the marked roots and nothing else, so a frame in which nothing changed, or in
// which a list only scrolled, costs nothing here. Moving a rect (anchored position) marks nothing.
#include <cstddef>
#include <cstdint>

#include "engine/ui/LayoutTypes.h"

namespace engine {

class Component;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the tree under `root` now (both axes); marks inside it are consumed.
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    // Marks the layout `rect` belongs to: the topmost layout group of the chain above it, or `rect`
    // itself when it has a layout controller. Nothing when no controller is concerned.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The children of `parent` changed (one added, removed, shown, hidden or moved): marks its layout
    // when `parent` itself has a layout controller; a plain rect keeps its size whatever it holds.
    static void MarkChildrenChanged(RectTransform& parent);
    // Marks `rect`'s whole subtree, controller or not (a new canvas is laid out whole once).
    static void MarkSubtreeForRebuild(RectTransform& rect);
    // Lays out every marked root that is active in its hierarchy, parents first. Roots still inactive
    // stay marked until they are shown.
    static void RebuildMarked();
    static bool HasMarked();

    // Rects visited by layout passes since the process began (for tests and benchmarks).
    static uint64_t RectsLaidOut();
    // Marks kept for a later pass, including those of objects destroyed since (for tests).
    static std::size_t MarksKept();
};

// Marks the layout of a component's object (for the setters of layout components and texts).
void SetLayoutDirty(const Component& component);

}  // namespace engine
