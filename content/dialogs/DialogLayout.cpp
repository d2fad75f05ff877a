/*
 * Builds the pieces that dialog templates put together. Frame comes first: it makes the canvas and
 * fills the dialog's background and frameImage fields, and the panel it returns is the parent for
 * everything else. CloseCross and CaptionButton then add to that panel or to a row inside it.
 */
#include "content/dialogs/DialogLayout.h"

UiBuilder DialogLayout::Frame(engine::SceneObject& root, Dialog<>& dialog, glm::vec2 size, const std::string& titleKey,
                              float dim) {
    UiBuilder ui = UiBuilder::CanvasRoot(root);
    ui.Child("background").Stretch().Dim(dim).Out(dialog.background);
    UiBuilder frame = ui.Child("frameImage").Size(size.x, size.y).Sliced(UiBuilder::PANEL).Out(dialog.frameImage);
    if (!titleKey.empty()) {
        frame.Child("title").Top(24).Size(size.x - 160.f, TITLE_HEIGHT).Label(titleKey, TITLE_SIZE);
    }
    return frame;
}

UiBuilder DialogLayout::CloseCross(UiBuilder& frame, Dialog<>& dialog) {
    const engine::Ref<Dialog<>> owner(&dialog);
    return frame.Child("closeBtn").TopRight(18, 18).Size(72, 72).Image(UiBuilder::ICON_CLOSE).Button([owner] {
        if (Dialog<>* d = owner.Get()) d->Close();
    });
}

UiBuilder DialogLayout::CaptionButton(UiBuilder& parent, const std::string& name, const char* sprite,
                                      const std::string& captionKey, std::function<void()> onClick) {
    UiBuilder button = parent.Child(name).Size(BUTTON_SIZE.x, BUTTON_SIZE.y).Sliced(sprite).Button(std::move(onClick));
    UiBuilder caption = button.Child("caption").Stretch(8);
    // An empty key gets a plain Text rather than a Label, so there is no key to look up and the
    // dialog can write the caption itself.
    if (captionKey.empty()) {
        caption.Text("", BUTTON_TEXT_SIZE, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
    } else {
        caption.Label(captionKey, BUTTON_TEXT_SIZE, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
    }
    // The button is returned, not its caption, so callers can go on to place or resize it; the
    // stretched caption follows the new size.
    return button;
}
