/*
 * Wires the star buttons and the submit button of the dialog and keeps the chosen count. Show
 * rebuilds the star list and its click handlers; each star click repaints the stars and points the
 * submit button at either the feedback form or the rating page. Both of those end in Close, which
 * also runs the caller's action from the context.
 */
#include "platform/rateus/RateUsDialog.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/lang/LocalizedText.h"

namespace {

constexpr int MAX_STARS = 5;

engine::Button* StarButton(engine::Transform* star) {
    return star != nullptr ? star->GetSceneObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

RateUsDialog* RateUsDialog::ShowDialog(std::function<void()> onCloseAction) {
    auto context = std::make_shared<RateUsContext>(std::move(onCloseAction));
    return dynamic_cast<RateUsDialog*>(DialogUtil::ShowDialogWithContext<RateUsContext>(NAME, context, true));
}

void RateUsDialog::Show() {
    Dialog<>::Show();
    SetUpStars();
}

void RateUsDialog::SetUpStars() {
    // Show can run again on the same dialog, so the old images and choice are dropped before the
    // children are read; otherwise the list would grow with each showing.
    Starts.clear();
    chosen_ = 0;
    engine::Transform* parent = StartsParent.Get();
    if (parent == nullptr) return;
    const engine::Ref<RateUsDialog> self(this);
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform* star = parent->GetChild(i);
        engine::SceneObject* lit = star->ChildCount() > 0 ? star->GetChild(0)->GetSceneObject() : nullptr;
        // Added even when the star has no image, so that index i in the list stays the star at
        // child i.
        Starts.emplace_back(lit);
        if (engine::Button* button = StarButton(star)) {
            const engine::Ref<engine::Transform> starRef(star);
            // Removing first leaves one handler per star however often the dialog is shown.
            button->OnClick().RemoveAllListeners();
            // The handler keeps refs and resolves them at the click, so a click does nothing once
            // the dialog or the star is gone. The number is the star's place: the third child has
            // sibling index 2 and gives 3.
            button->OnClick().AddListener([self, starRef] {
                RateUsDialog* dialog = self.Get();
                engine::Transform* clicked = starRef.Get();
                if (dialog != nullptr && clicked != nullptr) dialog->OnStarClicked(clicked->SiblingIndex() + 1);
            });
        }
        if (lit != nullptr) lit->SetActive(false);
    }
}

void RateUsDialog::OnStarClicked(int count) {
    chosen_ = count;
    // Bounded by the list too, as the template may hold fewer than five stars. With five images
    // and a count of 3, images 0 to 2 light up and 3 and 4 go dark, so a lower second choice also
    // clears stars.
    const int lit = std::min<int>(MAX_STARS, static_cast<int>(Starts.size()));
    for (int i = 0; i < lit; ++i) {
        if (engine::SceneObject* image = Starts[static_cast<std::size_t>(i)].Get()) image->SetActive(i < count);
    }
    engine::Button* submit = SubmitBtn.Get();
    if (count < MAX_STARS) {
        if (engine::SceneObject* area = BtnsTra.Get()) area->SetActive(true);
        if (submit != nullptr) {
            // The choice can change before submitting, so the previous handler is replaced; adding
            // alone would make one press run several actions.
            submit->OnClick().RemoveAllListeners();
            submit->OnClick().AddListener(engine::BindableEvent::Listener::Bind(this, &RateUsDialog::FeedBack));
        }
        return;
    }
    if (engine::SceneObject* five = FiveTextTra.Get()) five->SetActive(true);
    if (engine::SceneObject* area = BtnsTra.Get()) area->SetActive(true);
    if (submit != nullptr) {
        submit->OnClick().RemoveAllListeners();
        submit->OnClick().AddListener(engine::BindableEvent::Listener::Bind(this, &RateUsDialog::GoGooglePlay));
    }
    if (engine::Text* title = text_Title.Get()) {
        // Set directly: a language change must not bring the old title back.
        if (auto* localized = title->GetSceneObject()->GetComponent<LocalizedText>()) {
            localized->refreshWhenLangChanged = false;
            localized->SetEnabled(false);
        }
        title->SetText(THANK_YOU);
    }
    // Comes after the texts and areas are switched, so the background is laid out around the new
    // content.
    if (engine::RectTransform* background = bg.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*background);
    // Five stars are final.
    if (engine::Transform* parent = StartsParent.Get()) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            if (engine::Button* button = StarButton(parent->GetChild(i))) button->OnClick().RemoveAllListeners();
        }
    }
}

void RateUsDialog::FeedBack() {
    Reg::PlatformAPI().ContactUs();
    Close();
}

void RateUsDialog::GoGooglePlay() {
    Reg::PlatformAPI().RateUs();
    Close();
}

void RateUsDialog::Close(Action onComplete, bool isCloseAnim) {
    if (IsClosing()) return;
    Dialog<>::Close(std::move(onComplete), isCloseAnim);
    if (closeActionRun_) return;
    // Set before the action runs, so an action that closes the dialog again does not run a second
    // time.
    closeActionRun_ = true;
    if (dialogContext != nullptr && dialogContext->OnCloseAction) {
        // Runs from a local copy, which stays valid even if the action replaces or clears the one
        // in the context.
        const std::function<void()> action = dialogContext->OnCloseAction;
        action();
    }
}
