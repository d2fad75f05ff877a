#pragma once
// [SECTION] DialogUtil
// Loads, fits and shows dialogs by name: the template "Dialogs/<name>", instantiated as a new root of
// the scene. A missing template or an empty name gives null and shows nothing; a template whose root
// has no dialog of the kind asked for is a mistake of the template: the instance is destroyed and the
// mistake logged, so it never sits on screen taking taps.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "ui/dialog/Dialog.h"

class DialogUtil {
public:
    static constexpr const char* FOLDER = "Dialogs/";

    // Instantiated and fitted to the screen, not shown.
    static Dialog<>* CreateDialog(std::string_view dialogName);
    static Dialog<>* ShowDialog(std::string_view dialogName);  // CreateDialog, then Show()
    // CreateDialog as a Dialog<TContext>, then ShowWithContext; with isHideBanner the platform's banner
    // advert is hidden.
    template <class TContext>
    static Dialog<TContext>* ShowDialogWithContext(std::string_view dialogName, std::shared_ptr<TContext> context,
                                                   bool isHideBanner) {
        Dialog<>* created = CreateDialog(dialogName);
        if (created == nullptr) return nullptr;
        auto* dialog = dynamic_cast<Dialog<TContext>*>(created);
        if (dialog == nullptr) {
            LOG_ERROR("DialogUtil: \"", dialogName, "\" is not a dialog of context ", typeid(TContext).name(),
                      "; destroyed");
            engine::SceneObject::Destroy(created->GetSceneObject());
            return nullptr;
        }
        dialog->ShowWithContext(std::move(context));
        if (isHideBanner) HideBanner();
        return dialog;
    }
    // Starts a background load of the template and keeps nothing of it.
    static void PreLoad(std::string_view dialogName);

private:
    static void HideBanner();
};
