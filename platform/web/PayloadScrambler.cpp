/*
 * Shifts bytes modulo 128 by a configured amount; eud and eudd undo each other for bytes below
 * 128.
 */
#include "platform/web/PayloadScrambler.h"

#include "engine/core/Log.h"
#include "foundation/platform/WebApiConfig.h"

int PayloadScrambler::CurrentShift() {
    const int shift = WebApiConfig::Current().scramblerShift;
    if (shift >= 1 && shift <= 127) return shift;
    LOG_ERROR("PayloadScrambler: shift ", shift, " is outside 1..127; the default is used");
    // Read from a fresh WebApiConfig, so the rejected current value plays no part.
    return WebApiConfig{}.scramblerShift;
}

namespace {

// offset in -127..127, so that t + 128 is never negative.
std::string Shift(const std::string& text, int offset) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        int t = static_cast<int>(static_cast<unsigned char>(text[i])) + offset;
        // With shift 3, eud turns byte 1 into -2, then 126; eudd turns 126 into 129, then 1.
        if (t < 0) t += 128;
        out[i] = static_cast<char>(t % 128);
    }
    return out;
}

}  // namespace

std::string PayloadScrambler::eud(const std::string& text) { return Shift(text, -CurrentShift()); }
std::string PayloadScrambler::eudd(const std::string& text) { return Shift(text, CurrentShift()); }
