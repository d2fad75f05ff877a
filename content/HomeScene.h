#pragma once
// [SECTION] The home scene template ("Scenes/Home")
//   Home         HomeController
//     Canvas       the home screen's canvas
//       Backdrop     a plain backdrop (until the idle battle plays behind the home screen)
//       HomePage     HomePage: levelText, startBtn (to the battle), settingBtn (the settings dialog)
class HomeScene {
public:
    static void Register();
};
