/*
 * Runs one reveal from opening to collecting. ShowDialog packs hero and action into a context;
 * Show hands Init to the base dialog as a callback, and Init makes the card and starts
 * PlayCardAnimation, which brings up the collect group near its end. A press goes through
 * OnCollectBtnClick to PlayCollectAnimation, whose last step closes the dialog. Both animations
 * reach the card through cardInfo, which is empty until Init has run. Delayed callbacks hold a Ref
 * to the dialog and test it, since the dialog may be gone by then.
 */
#include "meta/tavern/CardDialog.h"

#include "battle/board/GenerationHeroInGame.h"
#include "battle/manager/BattleManager.h"

#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "battle/unit/BattleHero.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "platform/audio/SoundHelper.h"
#include "ui/UiBuilder.h"
#include "ui/dialog/DialogUtil.h"

CardDialog* CardDialog::ShowDialog(std::shared_ptr<HeroData> heroData, std::function<void()> onCloseAction) {
    auto context = std::make_shared<CardDialogContext>();
    context->heroData = std::move(heroData);
    context->OnCloseAction = std::move(onCloseAction);
    return dynamic_cast<CardDialog*>(DialogUtil::ShowDialogWithContext<CardDialogContext>(NAME, context, false));
}

void CardDialog::OnEnable() {
    if (engine::Button* button = collectBtn.Get()) {
        const engine::Ref<CardDialog> self(this);
        // Cleared first, so that enabling the dialog again does not leave two listeners on one
        // button.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([self] {
            if (self) self->OnCollectBtnClick();
        });
    }
}

void CardDialog::OnDisable() {
    if (engine::Button* button = collectBtn.Get()) button->OnClick().RemoveAllListeners();
}

void CardDialog::Show() {
    isAnimationTranslate = true;
    const engine::Ref<CardDialog> self(this);
    Dialog<>::Show([self] {
        if (self) self->Init();
    });
}

// Paths start at the card's root. Null before Init has made the card or when it has no such child,
// so callers test the result.
engine::SceneObject* CardDialog::CardPart(const char* path) const {
    CardInfo* face = cardInfo.Get();
    if (face == nullptr) return nullptr;
    engine::Transform* part = face->GetTransform().Find(path);
    return part != nullptr ? part->GetSceneObject() : nullptr;
}

void CardDialog::Init() {
    // Hidden until PlayCardAnimation shows it at 0.85 s, so collect cannot be pressed while the
    // card flies in.
    if (engine::SceneObject* group = collectCanvasGroup.Get() ? collectCanvasGroup->GetSceneObject() : nullptr) group->SetActive(false);
    if (!dialogContext || !dialogContext->heroData || !frameImage) return;
    CardInfo* face = card.Instantiate(frameImage->GetSceneObject());
    if (face == nullptr) return;
    cardInfo = engine::Ref<CardInfo>(face);
    face->Init(BattleHero(dialogContext->heroData));
    engine::Transform& t = face->GetTransform();
    t.SetLocalScale({0.2f, 0.2f, 1.f});
    t.SetLocalPosition({UiBuilder::REFERENCE.x * 0.5f, -UiBuilder::REFERENCE.y * 0.5f, 0.f});
    PlayCardAnimation();
}

void CardDialog::PlayCardAnimation() {
    CardInfo* face = cardInfo.Get();
    engine::SceneObject* flip = CardPart("Flip");
    if (face == nullptr || flip == nullptr) return;
    engine::Transform& t = face->GetTransform();
    // A twelfth of the reference height: a height of 1200 would give 100. The card first rises to
    // 140 above this resting height, then drops back to it from 0.85 s.
    const float a = UiBuilder::REFERENCE.y / 6.f * 0.5f;
    const engine::Ref<CardDialog> self(this);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.SetTarget(&t);
    s.Insert(0.f, engine::TransformTweens::LocalMove(t, {0.f, a + 140.f, 0.f}, 0.65f).SetEase(engine::Ease::OutFlash));
    s.Insert(0.f, engine::TransformTweens::Scale(t, 1.f, 0.5f).SetEase(engine::Ease::Linear));
    s.Insert(0.5f, engine::TransformTweens::Scale(t, 1.4f, 0.2f).SetEase(engine::Ease::Linear));
    // Flip reaches zero width at 0.65 s, where the parts are swapped, and widens again from 0.7 s,
    // so the change from back to hero is not seen.
    s.Insert(0.5f, engine::TransformTweens::ScaleX(flip->GetTransform(), 0.f, 0.15f));
    s.InsertCallback(0.65f, [self] {
        if (!self) return;
        for (const char* hide : {"Flip/Ready"})
            if (engine::SceneObject* o = self->CardPart(hide)) o->SetActive(false);
        for (const char* show : {"Flip/Hero", "Flip/bg"})
            if (engine::SceneObject* o = self->CardPart(show)) o->SetActive(true);
    });
    s.Insert(0.7f, engine::TransformTweens::ScaleX(flip->GetTransform(), 1.f, 0.15f));
    s.InsertCallback(0.85f, [self] {
        if (!self) return;
        if (engine::CanvasGroup* group = self->collectCanvasGroup.Get()) {
            group->GetSceneObject()->SetActive(true);
            group->SetAlpha(0.f);
            engine::UiTweens::Fade(*group, 1.f, 0.1f);
        }
    });
    s.Insert(0.85f, engine::TransformTweens::LocalMove(t, {0.f, a, 0.f}, 0.2f).SetEase(engine::Ease::InBack));
    s.Insert(0.85f, engine::TransformTweens::Scale(t, 1.f, 0.2f).SetEase(engine::Ease::Linear));
    s.InsertCallback(1.05f, [self] {
        if (!self) return;
        for (const char* show : {"Flip/FX", "Flip/BgLight", "Flip/StarLayOut", "Banner"})
            if (engine::SceneObject* o = self->CardPart(show)) o->SetActive(true);
        SoundHelper::GetCard();
    });
}

// Gaps are filled from the low end: with places 0, 1 and 3 held the result is 2.
int CardDialog::FirstFreeBoardPosition() {
    const HeroStore& store = AccountRecord::Instance().GetHeroStore();
    for (int place = 0; place < BOARD_PLACES; ++place)
        if (store.GetFightHeroInfoByPosition(place) == nullptr) return place;
    return -1;
}

void CardDialog::OnCollectBtnClick() {
    if (collected || !dialogContext || !dialogContext->heroData) return;
    // Set before the hero is placed, because a second press during the closing animation would
    // place it and run the action again.
    collected = true;
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    if (BattleManager::CachedInstance() != nullptr) {
        // On the battle board the hero flies in from the card: onto the first free place, or with more
        // than eight fighting to the barrack. The context's action runs when it has landed.
        const glm::vec3 from = cardInfo ? cardInfo->GetTransform().Position() : GetTransform().Position();
        GenerationHeroInGame arrival(dialogContext->heroData);
        PlayCollectAnimation();
        // The limit is 9 - 1 = 8: eight heroes fighting still leave a board place, nine send the
        // new one to the barrack.
        if (store.fightHeroInfos.size() > static_cast<std::size_t>(BOARD_PLACES - 1)) {
            arrival.TonBarrack(from, dialogContext->OnCloseAction);
        } else {
            arrival.ToBoard(from, dialogContext->OnCloseAction);
        }
        FadeCollectGroup();
        return;
    }
    // More than eight fighting: the barrack, that is, the collection the hero already is in.
    if (store.fightHeroInfos.size() <= static_cast<std::size_t>(BOARD_PLACES - 1)) {
        const int place = FirstFreeBoardPosition();
        if (place >= 0) store.UpdateFightHero(place, dialogContext->heroData->Id);
    }
    PlayCollectAnimation();
    if (dialogContext->OnCloseAction) dialogContext->OnCloseAction();  // landed: nothing flies here
    FadeCollectGroup();
}

// Input goes off at once and only the look fades: the group stays active for those 0.3 s and could
// otherwise still take touches.
void CardDialog::FadeCollectGroup() {
    if (engine::CanvasGroup* group = collectCanvasGroup.Get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        engine::UiTweens::Fade(*group, 0.f, 0.3f);
    }
}

// Without a card the dialog closes at once. Otherwise 0.15 s for the background and 0.18 s for the
// shrink put Close at 0.33 s, just after the collect group's 0.3 s fade.
void CardDialog::PlayCollectAnimation() {
    const engine::Ref<CardDialog> self(this);
    CardInfo* face = cardInfo.Get();
    if (face == nullptr) {
        Close();
        return;
    }
    engine::Sequence s = engine::Tweens::NewSequence();
    if (engine::SceneObject* bg = CardPart("Flip/bg")) {
        if (auto* image = bg->GetComponent<engine::Image>()) s.Append(engine::UiTweens::Fade(*image, 1.f, 0.15f));
    }
    s.AppendCallback([self] {
        if (!self) return;
        if (engine::SceneObject* fx = self->CardPart("Flip/FX")) fx->SetActive(false);
    });
    s.Append(engine::TransformTweens::Scale(face->GetTransform(), 0.f, 0.18f));
    if (engine::CanvasGroup* panel = panelCanvasGroup.Get()) s.Join(engine::UiTweens::Fade(*panel, 0.f, 0.09f));
    if (engine::Image* dim = background.Get()) s.Join(engine::UiTweens::Fade(*dim, 0.f, 0.09f));
    s.AppendCallback([self] {
        if (self) self->Close();
    });
}

void CardDialog::Close(Action onComplete, bool isCloseAnim) {
    // A repeated call ends here, and its onComplete is dropped without being run.
    if (IsClosing()) return;
    Dialog<>::Close(std::move(onComplete), isCloseAnim);
    Dialog<>::CloseDialog("TavernDialog");
    Dialog<>::CloseDialog("OpenChestDialog");
}
