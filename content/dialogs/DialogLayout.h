#pragma once
// [SECTION] DialogLayout
// The common picture of the game's dialogs, built with the UiBuilder: a canvas root, the dim
// `background` over the whole screen, the `frameImage` panel in the middle with the localised title
// at its top, and the pieces most dialogs share (the close cross, a button with a localised caption).

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/UiBuilder.h"
#include "ui/dialog/Dialog.h"

class DialogLayout {
public:
    static constexpr float TITLE_HEIGHT = 90.f;
    static constexpr int TITLE_SIZE = 46;
    static constexpr int BODY_SIZE = 36;
    static constexpr int BUTTON_TEXT_SIZE = 36;
    static constexpr glm::vec2 BUTTON_SIZE{280.f, 100.f};

    // Canvas, dim (`dim` alpha on the template; the dialog sets its own when shown) and frame; the
    // title label when `titleKey` is given. Returns the frame.
    static UiBuilder Frame(engine::SceneObject& root, Dialog<>& dialog, glm::vec2 size, const std::string& titleKey,
                           float dim = 0.8f);
    // The cross in the frame's top-right corner; it closes the dialog.
    static UiBuilder CloseCross(UiBuilder& frame, Dialog<>& dialog);
    // A button with a localised caption (an empty key: a plain caption code fills in).
    static UiBuilder CaptionButton(UiBuilder& parent, const std::string& name, const char* sprite,
                                   const std::string& captionKey, std::function<void()> onClick);
};
