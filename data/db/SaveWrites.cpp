/*
 * Puts durable writes to an optional watch service and remembers the first reported failure until
 * Clear.
 */
#include "data/db/SaveWrites.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"

namespace {

// Held as process-local state under a name; an empty text means that nothing has failed.
std::string& FirstFailure() {
    static engine::ProcessLocal<std::string> first("data.SaveFailures");
    return *first;
}

}  // namespace

bool SaveWrites::Allowed(const std::string& file) {
    ISaveWriteWatch* watch = engine::Services::Find<ISaveWriteWatch>();
    // Without an installed watch every write is allowed.
    return watch == nullptr || watch->BeforeWrite(file);
}

void SaveFailures::Report(const std::string& message) {
    LOG_ERROR(message);
    std::string& first = FirstFailure();
    if (first.empty()) first = message;
}

bool SaveFailures::Any() { return !FirstFailure().empty(); }
const std::string& SaveFailures::First() { return FirstFailure(); }
void SaveFailures::Clear() { FirstFailure().clear(); }
