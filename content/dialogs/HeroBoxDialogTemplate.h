#pragma once
// [SECTION] The treasure box dialog's template
// "Dialogs/HeroBoxDialog": the frame with its title and close button, the box picture (its animator
// plays "herobox_chuxian" and fires "BoxShake") with the count badge and the loading mark, the time row,
// the speed-up row (time cards or the video), and the two button groups: open now (the price, or the
// key with its count) and claim. The dialog's own animator loops once "IsLoop" is set.

class HeroBoxDialogTemplate {
public:
    static constexpr const char* PATH = "Dialogs/HeroBoxDialog";
    static constexpr const char* BOX_SUPER = "Sprites/Boxes/hero_box";
    static constexpr const char* BOX_COMMON = "Sprites/Boxes/army_box";
    static void Register();
};
