#pragma once
// [SECTION] DataFolder
// The app's persistent data folder: the game database, the settings file and the preferences live
// here. `idlehero --data DIR` sets it; otherwise $XDG_DATA_HOME/idlehero or ~/.local/share/idlehero.

#include <string>

namespace engine {

class DataFolder {
public:
    static const std::string& Path();
    static void SetPath(std::string path);  // without a trailing '/'
    // Path() + "/" + name.
    static std::string File(const std::string& name);
    // Creates the folder when missing; false (with error) when it cannot be made.
    static bool Ensure(std::string* error = nullptr);
};

}  // namespace engine
