/*
 * Keeps one UpgradeOperation per process state, built by the factory, for all the header's
 * forwarders.
 */
#include "meta/heroes/HeroOperation.h"

#include "engine/core/ProcessState.h"

UpgradeOperation& HeroOperation::Operation() {
    static engine::ProcessLocal<std::unique_ptr<UpgradeOperation>> operation(
        "meta.HeroOperation", [] { return std::make_unique<UpgradeOperation>(); });
    return *operation.Get();
}
