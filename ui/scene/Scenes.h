#pragma once
// [SECTION] Scenes
// The names of the game's scenes: the one engine scene and the two scene templates switched inside it.

class Scenes {
public:
    static constexpr const char* MAIN = "Main";             // the engine scene
    static constexpr const char* Home = "Scenes/Home";      // the home screen's template
    static constexpr const char* Battle = "Scenes/Battle";  // the battle board's template
};
