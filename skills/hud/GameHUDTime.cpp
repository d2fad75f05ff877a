// The HUD's clock text, apart from the HUD: the time helpers and the settings stores name different
// date types.
#include <cmath>
#include <string>

#include "foundation/util/TimeUtil.h"
#include "skills/hud/GameHUD.h"

std::string GameHUD::TimeText(float secondsLeft) {
    const int whole = static_cast<int>(std::trunc(secondsLeft));
    return TimeUtil::TimeFormatInMinSec(whole);
}
