/*
 * Hands out pointers to three function-local statics, built on the first call and shared by later
 * ones.
 */
#include "data/records/GameDataServices.h"

#include "data/records/OldDatabase.h"
#include "data/records/UserTables.h"
#include "data/tables/ImportCsv.h"

DatabaseServices GameDataServices::Default() {
    static UserTables tables;
    static ImportCsv importer;
    static OldDatabase legacy;
    return DatabaseServices{&tables, &importer, &legacy};
}
