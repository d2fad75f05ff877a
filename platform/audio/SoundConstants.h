#pragma once
// The ids of the two music entries of AudioController's sound table.

class SoundConstants {
public:
    static constexpr const char* HomeBGM = "HomeBackground";
    static constexpr const char* GameBGM = "GameBackground";
};
