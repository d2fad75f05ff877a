#pragma once
// [SECTION] Database
// The scene component (one, in the launch scene) that runs the database start-up when it starts: one
// step per frame (DatabaseStartup), publishing itself as Instance() in the first. The start-up ends
// loaded or failed; WaitForLoad ends in both cases, so callers check HasFailed() and show
// FailureMessage() instead of waiting for ever. The start-up's services (player tables, importer,
// legacy database) are those the seam IDatabaseServices gives when the component starts.
//
// The connection outlives the component: it stays open for the life of the app (Connection()).

#include <memory>
#include <string>

#include "data/db/DatabaseServices.h"
#include "data/db/DbConnection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class DataService;

class Database : public engine::Component {
public:
    // The published component: nullptr until the first step has run, and once it is destroyed.
    static Database* Instance();
    // The game database connection; nullptr until the first step opened it.
    static DbConnection* Connection();
    // Sets the stored data version back to 0 (flushed), so the next start imports the static tables
    // again.
    static void ResetDb();
    // Closes the connection and forgets the instance (ProcessState::ResetAll does this too).
    static void ResetForTests();

    void Start() override;
    void OnDestroy() override;

    // Waits, one check per frame, until this component's start-up has ended (loaded or failed).
    engine::Routine WaitForLoad();

    bool IsLoaded() const { return isLoaded_; }
    bool HasFailed() const { return failed_; }
    const std::string& FailureMessage() const { return failure_; }
    DbConnection* connection() const { return Connection(); }

private:
    engine::Routine Init();

    bool isLoaded_ = false;
    bool failed_ = false;
    std::string failure_;
};
