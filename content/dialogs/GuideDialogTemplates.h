#pragma once
// [SECTION] The guide dialogs' templates
// "Dialogs/CommonGuideDialog": a transparent full-screen background (it takes the presses the guided
// target does not), the pointing hand, the text box (a panel with a label) and tempContent, the
// animated button that stands for a target in the battle world (hidden).

class GuideDialogTemplates {
public:
    static constexpr const char* COMMON_PATH = "Dialogs/CommonGuideDialog";
    static constexpr const char* HAND_SPRITE = "Sprites/UI/guide_hand";
    static void Register();
};
