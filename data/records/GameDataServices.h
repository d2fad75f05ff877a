#pragma once
// [SECTION] GameDataServices
// The game's own services for the database start-up: its player tables, the static-table import and
// the legacy database (shipped as "none").

#include "data/db/DatabaseServices.h"

class GameDataServices {
public:
    // Pointers to process-wide objects; they live for the whole run.
    static DatabaseServices Default();
};
