#pragma once
// Counts the durable writes of the save and kills the process (SIGKILL) just before write `killAt`
// (0: never): the kill tests run a player action in a forked child with it installed.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "data/DatabaseHelper.h"
#include "data/db/DbConnection.h"
#include "data/db/SaveWrites.h"
#include "engine/core/Services.h"

class KillingWatch : public ISaveWriteWatch {
public:
    int killAt = 0;
    int writes = 0;
    bool BeforeWrite(const std::string&) override {
        if (++writes == killAt) ::raise(SIGKILL);
        return true;
    }
};

// Puts the save `file` back as `kept` holds it, then runs one player action in a forked child: the
// child opens `file` (key "fixture-key") on its own connection, runs `prepare()`, installs a
// KillingWatch that kills it just before write `killAt` (0: never) and runs `act()`. The child exits
// with the number of writes made when `act` returned true, 101 when it returned false, 100 when the
// save would not open. Returns the child's wait status.
template <class Prepare, class Act>
int RunKilledBeforeWrite(const std::string& file, const std::string& kept, int killAt, Prepare prepare, Act act) {
    for (const char* side : {"-journal", "-wal", "-shm"}) std::filesystem::remove(file + side);
    std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
    const pid_t child = ::fork();
    if (child == 0) {
        DbConnection own;
        if (!own.Open(file, "fixture-key")) ::_exit(100);
        DatabaseHelper::UseConnection(&own);
        prepare();
        KillingWatch watch;
        watch.killAt = killAt;
        engine::Services::InstallBorrowed<ISaveWriteWatch>(&watch);
        const bool done = act();
        ::_exit(done ? watch.writes : 101);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}
