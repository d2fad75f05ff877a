/*
 * Creates the player tables one after another on the connection the caller passes in.
 */
#include "data/records/UserTables.h"

#include "data/db/DbConnection.h"
#include "data/records/AccountRecord.h"
#include "data/records/DrawCardAnalytic.h"
#include "data/records/EquipmentData.h"
#include "data/records/FightHeroInfo.h"
#include "data/records/HeroData.h"
#include "data/records/OfflineRewardsManager.h"
#include "data/records/Quest.h"
#include "data/records/StoreItemData.h"

bool UserTables::CreateUserTables(DbConnection& connection) {
    // The chain stops at the first table that fails: later tables are not attempted and the result
    // is false. Nothing here undoes the tables made before it.
    return connection.CreateTable<HeroData>() && connection.CreateTable<EquipmentData>() &&
           connection.CreateTable<StoreItemData>() && connection.CreateTable<OfflineRewardsManager>() &&
           connection.CreateTable<AccountRecord>() && connection.CreateTable<FightHeroInfo>() &&
           connection.CreateTable<Quest>() && connection.CreateTable<DrawCardAnalytic>();
}
