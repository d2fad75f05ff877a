#pragma once
// [SECTION] UserTables
// The player tables of the game database, created at every start in a fixed order (created when
// missing; missing columns are added).

#include "data/db/DatabaseServices.h"

class UserTables : public IUserTables {
public:
    bool CreateUserTables(DbConnection& connection) override;
};
