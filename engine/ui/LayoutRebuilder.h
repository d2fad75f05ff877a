#pragma once
// [SECTION] LayoutRebuilder
// Sizes and places UI children automatically. Each frame (Canvas::ForceUpdateCanvases) and on
// ForceRebuildLayoutImmediate a tree is laid out one axis at a time, width first: the inputs (minimum,
// preferred and flexible size) are gathered from the leaves up, then sizes are set from the root down.
// A layout group places its children; a ContentSizeFitter sizes its own rect (fitters on an object run
// before its groups); LayoutElement overrides what a child reports. A child takes part when it is
// active, has a RectTransform and no LayoutElement that ignores layout.
#include "engine/ui/LayoutTypes.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the tree under `root` now (both axes).
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};


}  // namespace engine
