#pragma once
// [SECTION] The launch scene ("Scenes/Launch", the engine scene "Launch")
//   Launch
//     Database   the game database component (its start-up runs when it starts)
//     Launcher   the start-up (Launcher): waits for the database, loads the records, goes home
//     Canvas     the canvas the start-up's messages and the dot spinner show on
//       Spinner    a row of five dots (Loading)
// The app and the headless road start here: LaunchScene::Load().
class LaunchScene {
public:
    static constexpr const char* NAME = "Launch";
    static constexpr const char* PATH = "Scenes/Launch";
    static constexpr int DOTS = 5;

    static void Register();
    static void Load();  // the engine scene "Launch", replacing whatever is loaded
};
