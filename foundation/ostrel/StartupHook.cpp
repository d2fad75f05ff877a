/*
 * Makes the bootstrap object once, guarded by a flag behind Ran() that both Run and HasRun read.
 */
#include "foundation/ostrel/StartupHook.h"

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"

namespace Ostrel {

namespace {
bool& Ran() {
    static engine::ProcessLocal<bool> ran("foundation.StartupHook.ran");
    return *ran;
}
}  // namespace

bool StartupHook::HasRun() { return Ran(); }

engine::SceneObject* StartupHook::Run() {
    if (Ran()) return nullptr;
    // Set before the template lookup, so a run that finds no template still counts and is not
    // tried again.
    Ran() = true;
    if (!engine::TemplateRegistry::Has(BOOTSTRAP_PATH)) return nullptr;
    engine::SceneObject* bootstrap = engine::SceneObject::Instantiate(BOOTSTRAP_PATH);
    if (bootstrap != nullptr) bootstrap->SetDontDestroyOnLoad(true);
    return bootstrap;
}

}  // namespace Ostrel
