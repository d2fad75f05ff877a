#pragma once
// [SECTION] Rate-us dialog
// Asks the player for a star rating. One to four stars lead to the host's feedback form, five to the
// store's rating page; the submit area shows once a star is chosen. The choice may change while it is
// fewer than five stars; five stars are final (the stars stop answering, the title becomes "Thank You").
// Closing without submitting sends nothing. The template "Dialogs/RateUsDialog" sets the fields.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/rateus/RateUsContext.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class RateUsDialog : public Dialog<RateUsContext> {
public:
    static constexpr const char* NAME = "RateUsDialog";
    static constexpr const char* THANK_YOU = "Thank You";

    // [SECTION] Template fields
    engine::Ref<engine::Transform> StartsParent;  // the star buttons; each one's first child is its lit image
    engine::Ref<engine::SceneObject> BtnsTra;     // the submit area, hidden until a star is chosen
    engine::Ref<engine::Button> SubmitBtn;
    engine::Ref<engine::SceneObject> FiveTextTra;  // shown for five stars
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::RectTransform> bg;         // its layout is rebuilt when the content changes
    // At run time: the lit-star images, in child order.
    std::vector<engine::Ref<engine::SceneObject>> Starts;

    // Opens the dialog with a new context holding `onCloseAction` (the banner is hidden).
    static RateUsDialog* ShowDialog(std::function<void()> onCloseAction);

    using Dialog<>::Show;
    using Dialog<>::Close;
    void Show() override;
    // The dialog's close, then the context's OnCloseAction.
    void Close(Action onComplete, bool isCloseAnim) override;

    void OnStarClicked(int count);  // the star handler: `count` stars chosen (1 to 5)
    void FeedBack();
    void GoGooglePlay();

    int ChosenStars() const { return chosen_; }

private:
    void SetUpStars();
    int chosen_ = 0;
    bool closeActionRun_ = false;
};
