#pragma once
// [SECTION] CardDialog
// The reveal of a single draw: the card flies in from the lower right, grows, flips from its back to
// the hero and settles; then the collect button shows. Collect sends the hero onto the line-up (the
// first free board place) while fewer than nine heroes fight, else to the barrack (the collection
// only); the card shrinks away, the dialog closes and with it the recruit screen it came from
// ("TavernDialog", "OpenChestDialog"). The context's action runs when the hero has landed. The back
// key is taken and does nothing. Template "Dialogs/CardDialog" (content/tavern) sets the fields.
//
// On the battle board the hero flies in (GenerationHeroInGame: the first free place, reserved while
// the light flies, or the barrack). Outside it nothing flies: the hero lands at once, that is, its
// line-up entry is written and the action runs when collect is pressed.

#include <functional>
#include <memory>

#include "data/records/HeroData.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "meta/heroes/CardInfo.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Button;
class CanvasGroup;
class SceneObject;
}  // namespace engine

class CardDialogContext : public DialogContext {
public:
    std::function<void()> OnCloseAction;  // run when the hero has landed; may be empty
    std::shared_ptr<HeroData> heroData;
};

class CardDialog : public Dialog<CardDialogContext> {
public:
    static constexpr const char* NAME = "CardDialog";
    static constexpr int BOARD_PLACES = 9;

    // [SECTION] Template fields
    engine::Ref<engine::Button> collectBtn;
    // The card face: children "Flip" (with "Ready" the card back, "Hero", "bg", "FX", "BgLight",
    // "StarLayOut") and "Banner".
    static constexpr const char* CARD_PATH = "Prefabs/Tavern/CardFace";
    engine::TemplateRef<CardInfo> card{CARD_PATH};
    engine::Ref<engine::SceneObject> guideContext;
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;
    engine::Ref<engine::CanvasGroup> collectCanvasGroup;

    // [SECTION] State
    engine::Ref<CardInfo> cardInfo;  // the card made by Init
    bool collected = false;

    static CardDialog* ShowDialog(std::shared_ptr<HeroData> heroData, std::function<void()> onCloseAction);

    using Dialog<>::Show;
    using Dialog<>::Close;
    void Show() override;
    void CloseSound() override {}
    void Close(Action onComplete, bool isCloseAnim) override;
    bool HandleBackEvent() override { return true; }

    void Init();
    void OnCollectBtnClick();  // bound while the dialog is enabled
    // The first board place 0 to 8 no fight hero holds; -1 when all are taken.
    static int FirstFreeBoardPosition();

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayCardAnimation();
    void PlayCollectAnimation();
    void FadeCollectGroup();
    engine::SceneObject* CardPart(const char* path) const;
};
