#pragma once
// [SECTION] UiScreen
// The canvas scaling rule of the game's screens: canvases match the reference height on a tablet
// (ScreenHelper::IsPad) and the reference width on a phone.

namespace engine {
class Component;
}

class UiScreen {
public:
    // Sets the width-or-height match to 1 on a tablet and 0 otherwise on the component's own canvas
    // scaler, else the nearest one among its parents, else every scaler directly on a root object.
    static void HighlyAdapted(engine::Component& component);
};
