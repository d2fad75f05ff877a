#pragma once
// [SECTION] PayloadScrambler
// The byte shift the server applies to scrambled replies. Each UTF-8 byte b (0..255, unsigned) becomes
// ((b + d) + 128 when negative) mod 128, d = -shift to unscramble (eud) and +shift to scramble (eudd);
// the output is ASCII of the same length. The shift is WebApiConfig::scramblerShift (1..127; a value
// outside that range is logged and the default used).

#include <string>

class PayloadScrambler {
public:
    static std::string eud(const std::string& text);   // unscramble
    static std::string eudd(const std::string& text);  // scramble
    static int CurrentShift();
};
