#pragma once
// [SECTION] Chapter templates
// "Dialogs/ChapterRewardDialog", "Dialogs/ChapterUnlockGuideDialog" and "Dialogs/ChapterListDialog"
// (nine chapter nodes on a winding road, the two flags, the mask and the walker).

class ChapterContent {
public:
    static constexpr const char* NODE_LOCKED = "Sprites/Chapter/node_locked";
    static constexpr const char* NODE_UNLOCKED = "Sprites/Chapter/node_unlocked";
    static constexpr const char* FLAG = "Sprites/Chapter/flag";
    static constexpr const char* HAND = "Sprites/Chapter/hand";
    static constexpr int NODES = 9;
    static void Register();
};
