/*
 * Answers item and hero lookups by querying DatabaseHelper on each call, passing on only the id,
 * name and store type of an item row.
 */
#include "data/records/DatabaseItemCatalog.h"

#include "data/DatabaseHelper.h"

std::optional<GameItemInfo> DatabaseItemCatalog::GetStoreItem(int itemId) {
    auto row = DatabaseHelper::Instance().GetStoreItem(itemId);
    if (!row) return std::nullopt;
    return GameItemInfo{row->Id, row->Name, row->StoreType};
}

bool DatabaseItemCatalog::HasHero(int heroId) { return DatabaseHelper::Instance().GetHeroById(heroId) != nullptr; }
