#pragma once
// [SECTION] Dialog templates
// Registers the template "Dialogs/<Name>" of every dialog of the game. The message dialogs (toast,
// confirmation, titled message, settings window) and the loading window are complete; the others
// show the common frame with their title until their feature gives them a class and content.
// Safe to call again (the registrations are replaced).

#include <string>
#include <vector>

class DialogTemplates {
public:
    static void Register();
    // The dialog names, sorted.
    static const std::vector<std::string>& Names();
    // The title key of a dialog ("" for those without a title: the toast).
    static std::string TitleKey(const std::string& name);

private:
    static void RegisterMessageDialogs();
};
