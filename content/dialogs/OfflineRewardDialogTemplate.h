#pragma once
// [SECTION] The offline reward dialog's template
// "Dialogs/OfflineRewardDialog": the frame with its title and close cross, a short line, the coins row
// and the hero-experience row (`gemsObj`), each with its total and rate per minute, and the collect
// button.

class OfflineRewardDialogTemplate {
public:
    static constexpr const char* PATH = "Dialogs/OfflineRewardDialog";
    static void Register();
};
