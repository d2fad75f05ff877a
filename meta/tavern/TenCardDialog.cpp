/*
 * Plays the reveal of the drawn cards and the two ways out of it. Show fills in the cost and the
 * results, InitCardAnim notes each card's resting place and moves it to its starting point, and
 * StartShowCardAnim builds one timeline that deals, sets up and flips the cards. That timeline
 * ends in FlipAnimationComplete, which opens the buttons. Both buttons go through
 * PlayCollectAnimation, where the last card's landing starts the close. Delayed callbacks that
 * touch the dialog hold a Ref to it and test it first, since the dialog may be gone by then.
 */
#include "meta/tavern/TenCardDialog.h"

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/game/SharedAssetLoader.h"
#include "foundation/timer/Timer.h"
#include "meta/tavern/TavernDraws.h"
#include "platform/audio/SoundHelper.h"
#include "ui/UiBuilder.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/tabs/TabBarController.h"

namespace {

void ShowSprite(engine::Image& image, const std::string& key) {
    auto sprite = SharedAssetLoader::GetSpecifiedSprite(key);
    // A key without a sprite sets an empty path, so the image does not keep the path of an earlier
    // picture.
    image.SetSprite(sprite ? sprite->path : std::string());
}

// Both flags change together, because a group faded to alpha 0 is only invisible and has to be
// closed to touches separately.
void SetTouchable(engine::CanvasGroup& group, bool touchable) {
    group.SetInteractable(touchable);
    group.SetBlocksRaycasts(touchable);
}

}  // namespace

bool& TenCardDialog::isFirstOpen() {
    // The flag is handed out by reference, so StartShowCardAnim can clear it by assigning to the
    // call.
    static engine::ProcessLocal<bool> first("TenCardDialog.isFirstOpen", [] { return true; });
    return first.Get();
}

TenCardDialog* TenCardDialog::ShowDialog(std::shared_ptr<TenCardDialogContext> context) {
    // The cast gives null when no dialog comes back or when it is of another type, so callers must
    // test the result.
    return dynamic_cast<TenCardDialog*>(DialogUtil::ShowDialogWithContext<TenCardDialogContext>(NAME, std::move(context), false));
}

void TenCardDialog::Show() {
    Dialog<>::Show();
    // The buttons stay closed until FlipAnimationComplete; a press during the deal would start the
    // collect flight on cards that are still being moved.
    if (engine::CanvasGroup* buttons = buttonContainer.Get()) {
        SetTouchable(*buttons, false);
        buttons->SetAlpha(0.f);
    }
    const TenCardDialogContext empty;
    const TenCardDialogContext& c = dialogContext ? *dialogContext : empty;
    // A price of -1 means scrolls whatever the balance. Otherwise, with drawTimes 10, a
    // scrollCount of 10 shows the scroll icon and "10", while 9 shows the currency icon and the
    // price.
    const bool byScrolls = c.price == -1 || c.scrollCount >= c.drawTimes;
    if (engine::Image* icon = currencyIcon.Get()) ShowSprite(*icon, byScrolls ? c.scrollIcon : c.currencyIcon);
    if (engine::Text* cost = costText.Get()) cost->SetText(std::to_string(byScrolls ? c.drawTimes : c.price));
    if (engine::SceneObject* again = openAgainBtn.Get()) again->SetActive(c.isCanOpenAgain);
    if (engine::Text* again = openAgainText.Get()) again->SetText(TavernDraws::RecruitCaption(c.drawTimes));

    shownResults = FillTenCardResults(c.summonResults, drawCardItems.size());
    for (auto& item : drawCardItems)
        if (DrawCardItem* card = item.Get()) card->GetSceneObject()->SetActive(false);
    // The cards stay hidden on this path, but the buttons must still open or the player could not
    // leave the dialog. The first-open flag is left as it was.
    if (shownResults.size() < drawCardItems.size()) {  // nothing drawn: nothing to deal
        FlipAnimationComplete();
        return;
    }
    StartShowCardAnim(InitCardAnim());
}

std::vector<glm::vec3> TenCardDialog::InitCardAnim() {
    std::vector<glm::vec3> origins;
    // The halving is done on integers. A reference height of 1920, for instance, would give -960 -
    // 190 = -1150.
    const float y = static_cast<float>(-(static_cast<int>(UiBuilder::REFERENCE.y) / 2) - 190);
    cardFlyOutSeq.Kill();
    engine::Transform* frame = frameImage.Get();
    for (std::size_t i = 0; i < drawCardItems.size(); ++i) {
        DrawCardItem* card = drawCardItems[i].Get();
        engine::RectTransform* rect = card != nullptr ? card->itemRect.Get() : nullptr;
        if (rect == nullptr) {
            // The placeholder keeps origins in step with drawCardItems, as ShowCardAnim pairs the
            // two by index.
            origins.emplace_back(0.f);
            continue;
        }
        // The resting place must be read before SetPosition below, or the card would be dealt back
        // to its starting point.
        origins.push_back(rect->Position());
        // The modulo keeps the index inside the ten-entry tables if the template holds more cards.
        const glm::vec3 offset(DEAL_X[i % CARDS], y, 0.f);
        // The deal starts below the middle of the screen, turned and scaled as the frame is.
        const glm::vec3 centre = frame != nullptr ? frame->Position() : glm::vec3(0.f);
        rect->SetPosition(centre + (frame != nullptr ? frame->TransformVector(offset) : offset));
        rect->SetLocalEulerAngles({0.f, 0.f, DEAL_TILT[i % CARDS]});
        card->GetSceneObject()->SetActive(true);
    }
    return origins;
}

void TenCardDialog::ShowCardAnim(const std::vector<glm::vec3>& origins) {
    cardFlyOutSeq.Kill();
    cardFlyOutSeq = engine::Tweens::NewSequence();
    cardFlyOutSeq.SetTarget(this);
    cardFlyOutSeq.InsertCallback(1.f / 15.f, [] { SoundHelper::TenCardShow(); });
    for (std::size_t i = 0; i < drawCardItems.size() && i < origins.size(); ++i) {
        DrawCardItem* card = drawCardItems[i].Get();
        engine::RectTransform* rect = card != nullptr ? card->itemRect.Get() : nullptr;
        if (rect == nullptr) continue;
        // First leg of the tilt: card 0 leans to -9 degrees, card 1 to 9, and the others turn
        // upright from their DEAL_TILT angle.
        const float b = i == 0 ? -9.f : (i == 1 ? 9.f : 0.f);
        const int p = static_cast<int>(i) + 1;
        // Second leg, with p counting from 1: cards 5 and 8 lean to 9 degrees, cards 3, 4, 6 and 7
        // to -9, and the rest stay upright.
        const float a = (p >= 3 && p <= 8) ? (p % 3 == 2 ? 9.f : -9.f) : 0.f;
        // Cards leave 1/30 s apart. The tenth starts at 0.3 s and lands at about 0.77 s, and its
        // tilt ends at about 0.87 s, inside the 1 s that revealSeq waits before the first flip.
        const float at = static_cast<float>(i) / 30.f;
        cardFlyOutSeq.Insert(at, engine::TransformTweens::Move(*rect, origins[i], 7.f / 15.f));
        engine::Sequence tilt = engine::Tweens::NewSequence();
        tilt.Append(engine::TransformTweens::LocalRotate(*rect, {0.f, 0.f, b}, 0.2f));
        tilt.Append(engine::TransformTweens::Scale(*rect, 1.1f, 1.f / 6.f));
        tilt.Join(engine::TransformTweens::LocalRotate(*rect, {0.f, 0.f, a}, 1.f / 6.f));
        tilt.Append(engine::TransformTweens::Scale(*rect, 1.f, 1.f / 6.f));
        tilt.Join(engine::TransformTweens::LocalRotate(*rect, {0.f, 0.f, 0.f}, 1.f / 6.f));
        cardFlyOutSeq.Insert(at + 1.f / 30.f, tilt);
    }
}

void TenCardDialog::StartShowCardAnim(const std::vector<glm::vec3>& origins) {
    DrawCardItemAsset asset{behindEffects, frontEffects};
    const engine::Ref<TenCardDialog> self(this);
    revealSeq = engine::Tweens::NewSequence();
    revealSeq.SetTarget(this);
    if (isFirstOpen()) {
        isFirstOpen() = false;
        revealSeq.AppendInterval(0.05f);
    }
    // origins is captured by value because the caller's vector is a temporary that is gone before
    // this callback runs.
    revealSeq.AppendCallback([self, origins] {
        if (self) self->ShowCardAnim(origins);
    });
    revealSeq.AppendInterval(1.f);
    for (std::size_t i = 0; i < drawCardItems.size(); ++i) {
        revealSeq.AppendCallback([self, i, asset] {
            if (!self) return;
            DrawCardItem* card = self->drawCardItems[i].Get();
            if (card == nullptr || i >= self->shownResults.size()) return;
            card->GetSceneObject()->SetActive(true);
            card->Setup(self->shownResults[i], asset);
        });
        // The waits add up, so the flips slow down: card 1 turns 1/30 s after card 0, and card 9
        // turns 9/30 s after card 8, 2.5 s after the deal began.
        revealSeq.AppendInterval(static_cast<float>(i) / 30.f);
        revealSeq.AppendCallback([self, i] {
            if (!self) return;
            if (DrawCardItem* card = self->drawCardItems[i].Get()) card->FlipCard(i % 2 == 0, false);
        });
    }
    // With ten cards this is 1/3 + 2 s, so the buttons start to fade in about 4.8 s after the deal
    // began.
    revealSeq.AppendInterval(static_cast<float>(drawCardItems.size()) / 30.f + 2.f);
    revealSeq.AppendCallback([self] {
        if (self) self->FlipAnimationComplete();
    });
}

void TenCardDialog::FlipAnimationComplete() {
    if (engine::CanvasGroup* cards = cardContainer.Get()) engine::UiTweens::Fade(*cards, 1.f, 0.2f);
    engine::CanvasGroup* buttons = buttonContainer.Get();
    if (buttons == nullptr) return;
    const engine::Ref<engine::CanvasGroup> group(buttons);
    // Touches open only once the fade is over, so a half-visible button cannot be pressed.
    engine::UiTweens::Fade(*buttons, 1.f, 0.3f).OnComplete([group] {
        if (group) SetTouchable(*group, true);
    });
}

void TenCardDialog::OnCollectBtnClick() {
    if (isClickLock) return;
    // Both buttons share this lock and nothing here releases it, so collecting and opening again
    // cannot both run.
    isClickLock = true;
    const engine::Ref<TenCardDialog> self(this);
    PlayCollectAnimation([self] {
        if (self) self->Close();
    });
}

void TenCardDialog::OnOpenNextClick() {
    if (isClickLock) return;
    isClickLock = true;
    const engine::Ref<TenCardDialog> self(this);
    PlayCollectAnimation([self] {
        if (self) self->CloseAndOpen();
    });
}

void TenCardDialog::PlayCollectAnimation(Action onComplete) {
    SoundHelper::TenCardHide();
    if (engine::Image* dim = background.Get()) engine::UiTweens::Fade(*dim, 0.f, 0.2f);
    if (engine::CanvasGroup* buttons = buttonContainer.Get()) {
        SetTouchable(*buttons, false);
        engine::UiTweens::Fade(*buttons, 0.f, 0.1f);
    }
    const int count = static_cast<int>(drawCardItems.size());
    if (count == 0) {
        // With no cards there is no landing to wait for, so the close has to be started here.
        onComplete();
        return;
    }
    const engine::Ref<TenCardDialog> self(this);
    for (int i = 0; i < count; ++i) {
        // Only the last card carries onComplete. Of ten cards it leaves at 9 * 0.035 = 0.315 s and
        // flies for 0.7 s, so the close comes about 1 s after the press, when the earlier flights
        // are over.
        Action landed = i == count - 1 ? onComplete : Action{};
        Timer::Schedule(
            static_cast<float>(i) * 0.035f,
            [self, i, landed] {
                if (self) self->FlyCard(i, landed);
            },
            this);
    }
}

void TenCardDialog::FlyCard(int index, Action onLanded) {
    DrawCardItem* card = drawCardItems[static_cast<std::size_t>(index)].Get();
    engine::RectTransform* target = TabBarController::HeroBarTarget();
    if (card == nullptr || target == nullptr || !target->GetSceneObject()->ActiveInHierarchy()) {
        // The callback must run here too, or the dialog would stay open with its buttons locked.
        if (onLanded) onLanded();  // nowhere to fly: the card stays
        return;
    }
    card->HideEffect();
    engine::Transform& t = card->GetTransform();
    const glm::vec3 start = t.Position();
    const glm::vec3 end = target->Position();
    const glm::vec3 control((end.x - start.x) * 0.5f, start.y + 2.f, start.z);
    // The spin has no end of its own, so the landing callback kills it. At 0.1 s a turn it makes
    // about seven turns in the 0.7 s flight.
    engine::TransformTweens::LocalRotate(t, {0.f, 0.f, 360.f}, 0.1f, engine::RotateMode::FastBeyond360).SetLoops(-1);
    engine::TransformTweens::Scale(t, 0.2f, 0.7f);
    const engine::Ref<DrawCardItem> cardRef(card);
    engine::TransformTweens::Path(t, {control, end}, 0.7f, engine::PathType::CatmullRom, 10).OnComplete([cardRef, onLanded] {
        // onLanded may close the dialog, which is why the card is looked up again through its Ref
        // afterwards.
        if (onLanded) onLanded();
        if (DrawCardItem* c = cardRef.Get()) {
            engine::TransformTweens::Kill(c->GetTransform());
            c->GetSceneObject()->SetActive(false);
        }
    });
}

void TenCardDialog::CloseAndOpen() {
    const engine::Ref<TenCardDialog> self(this);
    Timer::Schedule(
        0.15f,
        [self] {
            if (!self) return;
            // The action is copied out of the context before Close, so it does not depend on the
            // dialog still holding that context.
            auto again = self->dialogContext ? self->dialogContext->onOpenAgainCallback : Action{};
            self->Close(again, true);
        },
        this);
}
