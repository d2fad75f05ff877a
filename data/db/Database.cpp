/*
 * Drives the database start-up as a routine and keeps its result in process-wide state that the
 * static accessors read. Start launches Init, which publishes the component and its service, then
 * sets isLoaded_ or failed_ at the end; WaitForLoad polls those flags. The service is held by the
 * shared state, not by the component, so OnDestroy clears only the instance and leaves the
 * connection open.
 */
#include "data/db/Database.h"

#include "data/db/DatabaseStartup.h"
#include "data/settings/KVStorage.h"
#include "data/settings/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"

namespace {

struct DatabaseState {
    engine::Ref<Database> instance;
    std::shared_ptr<DataService> service;
};

DatabaseState& State() {
    static DatabaseState state;
    static const bool registered = engine::ProcessState::Register("data.Database", [] { Database::ResetForTests(); });
    (void)registered;
    return state;
}

}  // namespace

Database* Database::Instance() { return State().instance.Get(); }

DbConnection* Database::Connection() {
    const auto& service = State().service;
    // The service is published even when opening failed, so its presence alone does not mean there
    // is a usable connection.
    return service && service->IsOpen() ? &service->connection : nullptr;
}

void Database::ResetDb() {
    // The packaged template the original removed here does not exist: a fresh database is created on
    // first open. Only the data-version effect remains.
    KVStorage::SetInt(SettingsKeys::DB_VERSION, 0);
    KVStorage::Flush();
}

void Database::ResetForTests() {
    DatabaseState& state = State();
    state.instance = engine::Ref<Database>();
    state.service.reset();
}

void Database::Start() { StartRoutine(Init(), "Database.Init"); }

void Database::OnDestroy() {
    // Another Database component being destroyed must not unpublish the one in use.
    if (State().instance.Get() == this) State().instance = engine::Ref<Database>();
}

engine::Routine Database::Init() {
    // The component can be destroyed between frames, so it is fetched again through this reference
    // after each wait and the routine ends once it is gone.
    engine::Ref<Database> self(this);
    DatabaseStartup startup(engine::Services::Get<IDatabaseServices>().Services());
    for (;;) {
        const DatabaseStartup::Status status = startup.Step();
        Database* me = self.Get();
        if (!me) co_return;
        // Runs before the status checks so that a start-up failing in its first step still has an
        // instance, which WaitForLoad requires before it ends.
        if (startup.Service() && !State().instance) {
            State().service = startup.Service();
            State().instance = self;
        }
        if (status == DatabaseStartup::Status::Loaded) {
            me->isLoaded_ = true;
            co_return;
        }
        if (status == DatabaseStartup::Status::Failed) {
            me->failed_ = true;
            me->failure_ = startup.Failure();
            co_return;
        }
        co_await engine::WaitNextFrame{};
    }
}

engine::Routine Database::WaitForLoad() {
    engine::Ref<Database> self(this);
    for (;;) {
        Database* me = self.Get();
        if (!me) co_return;
        if (Instance() && (me->isLoaded_ || me->failed_)) co_return;
        co_await engine::WaitNextFrame{};
    }
}
