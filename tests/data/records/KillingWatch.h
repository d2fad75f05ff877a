#pragma once
// Counts the durable writes of the save and kills the process (SIGKILL) just before write `killAt`
// (0: never): the kill tests run a player action in a forked child with it installed.
#include <csignal>
#include <string>

#include "data/db/SaveWrites.h"

class KillingWatch : public ISaveWriteWatch {
public:
    int killAt = 0;
    int writes = 0;
    bool BeforeWrite(const std::string&) override {
        if (++writes == killAt) ::raise(SIGKILL);
        return true;
    }
};
