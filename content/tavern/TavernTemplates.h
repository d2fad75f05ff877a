#pragma once
// [SECTION] The tavern's templates
// "Dialogs/TavernDialog" (pool tiles, scroll counts, the probability panel, the two draw buttons, the
// scroll tip), "Dialogs/CardDialog" (the single-draw reveal with its collect button),
// "Dialogs/TenCardDialog" (ten cards, the collect and open-again buttons), "Dialogs/OpenChestDialog" (a
// block per pool with its draw button, tip and the common block's countdown), the single-draw card face
// "Prefabs/Tavern/CardFace" and the card effects by tier ("Prefabs/Tavern/CardBehind_<tier>",
// "Prefabs/Tavern/CardFront_<tier>"). Registered after the frame-only dialog templates, so these replace
// them.

class TavernTemplates {
public:
    static constexpr int TIERS = 3;
    static void Register();
};
