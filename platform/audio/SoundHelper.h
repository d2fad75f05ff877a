#pragma once
// [SECTION] Sound hooks
// The game's sound moments. Every hook is empty: those moments are silent, and nothing can fail. The
// composition root hands them to the UI and battle sound seams, so a sound added here plays wherever
// the moment happens.

class SoundHelper {
public:
    static void Button() {}
    static void GetCard() {}
    static void TabClick() {}
    static void LevelUp() {}
    static void WinCheer() {}
    static void TreasureBoxShake() {}
    static void TenCardNormal() {}
    static void TenCardLegend() {}
    static void TenCardShow() {}
    static void TenCardHide() {}
};
