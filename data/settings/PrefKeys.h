#pragma once

class PrefKeys {
public:
    static constexpr const char* First_Lose_Guide_Summon = "First_Lose_Guide_Summon";  // never read or written
};
