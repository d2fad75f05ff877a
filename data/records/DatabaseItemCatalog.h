#pragma once
// [SECTION] DatabaseItemCatalog
// The game helpers' view of the store-item and hero tables, read through the query layer.

#include "foundation/game/GameHelper.h"

class DatabaseItemCatalog : public IGameItemCatalog {
public:
    std::optional<GameItemInfo> GetStoreItem(int itemId) override;
    bool HasHero(int heroId) override;
};
