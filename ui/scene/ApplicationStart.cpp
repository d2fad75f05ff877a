/*
 * Runs the singleton's own Awake first, then silences the game log.
 */
#include "ui/scene/ApplicationStart.h"

#include "engine/core/Log.h"

void ApplicationStart::Awake() {
    BremSingleton<ApplicationStart>::Awake();
    engine::Log::SetGameLogEnabled(false);
}
