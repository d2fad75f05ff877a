#pragma once
// [SECTION] The result dialog's template
// "Dialogs/GameEndDialog": over the dim layer, the frame holds the win banner or the lose banner, the
// coin and gem counters the rewards fly to, and the middle part: the content frame that opens from zero
// height with the reward row (one FinishRewardItem per reward, cloned from an inactive row), the win
// picture, and on a loss the three advice rows; the continue button sits at the bottom.

#include <glm/vec4.hpp>

class GameEndDialogTemplate {
public:
    static constexpr const char* PATH = "Dialogs/GameEndDialog";
    static constexpr int ADVICE_ROWS = 3;
    // The banners' and rows' colours (screenshots look for them).
    static constexpr glm::vec4 WIN_BANNER{0.95f, 0.72f, 0.15f, 1.f};
    static constexpr glm::vec4 LOSE_BANNER{0.45f, 0.47f, 0.55f, 1.f};
    static constexpr glm::vec4 REWARD_ROW{0.22f, 0.36f, 0.62f, 1.f};
    static constexpr glm::vec4 ADVICE_ROW{0.66f, 0.24f, 0.22f, 1.f};
    static void Register();
};
