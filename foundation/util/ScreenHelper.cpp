#include "foundation/util/ScreenHelper.h"

#include "engine/render/Screen.h"

bool ScreenHelper::IsPad() {
    if (!isPad) {
        const int h = engine::Screen::Height();
        isPad = h > 0 && static_cast<float>(engine::Screen::Width()) / static_cast<float>(h) > 0.6f;
    }
    return *isPad;
}
