/*
 * Keeps the manager behind a process-local pointer that starts null, so the test in Instance()
 * must run on every call.
 */
#include "meta/quest/QuestManager.h"

#include <memory>

#include "engine/core/ProcessState.h"

QuestManager& QuestManager::Instance() {
    static engine::ProcessLocal<std::unique_ptr<QuestManager>> instance("meta.QuestManager",
                                                                        [] { return std::unique_ptr<QuestManager>(); });
    if (!instance.Get()) instance.Get() = std::make_unique<QuestManager>();
    return *instance.Get();
}
