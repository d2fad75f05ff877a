#pragma once
// [SECTION] TavernDraws
// What a draw button does on screen: the pool's draw, then its result dialog, or the message of a
// refusal. A ten-draw paid in currency asks first (not when opened again from its result); the pool
// tests the payment again when the confirmation is pressed, so a balance spent meanwhile buys nothing.
// A refused draw changes nothing and opens no result dialog.
//
// Pools are named by type and looked up when the action runs: nothing here keeps a pool object across
// a dialog (the pools join the process reset).

#include <functional>
#include <string>

#include "data/records/DrawCardAnalytic.h"
#include "engine/core/Component.h"
#include "foundation/game/GameEnums.h"
#include "meta/tavern/TavernCardPool.h"

class TavernDraws {
public:
    // The pool of that type in the configured list, or null.
    static TavernCardPool* Pool(CardPoolType type);

    // A paid single draw: CardDialog with the new hero (onComplete runs when it has landed), or the
    // refusal's message. True when a hero was drawn.
    static bool CommonDrawCard(CardPoolType type, std::function<void()> onComplete);
    // A paid ten-draw: the confirmation when asked, then TenCardDialog (its open-again button runs
    // openAgainAction), or the refusal's message. A confirmed draw runs on the next frame of `owner`
    // (the screen that asked), once the question has left the dialog stack: a dialog opened while it
    // is still there would close with it.
    static void ConnectDrawCard(CardPoolType type, bool isAgainOpen, std::function<void()> openAgainAction,
                                engine::Component* owner);

    // The refusal's message: missing scrolls or currency (its button opens the shop), or a toast when
    // the draw could not be stored.
    static void ShowRefusal(CardPoolType type, DrawRefusal refusal);
    // The shop: inside the home scene its tab; elsewhere the recruit dialogs close and the home scene
    // loads with the shop tab asked for.
    static void OpenShop();

    // [SECTION] Texts (from the language files)
    static std::string ProducesTitle(const TavernCardPool& pool);
    static std::string ConfirmText(const TavernCardPool& pool, int price);
    static std::string RecruitCaption(int drawTimes);  // "Recruit", or "Recruit x{0}" from 2
    static std::string ScrollName(int scrollId);
    static std::string QualityName(HeroQuality quality);
};
