// The legacy JSON save "PlayerData.json": nothing of it may throw past the reader.
#include "data/io/JsonTessel.h"
#include "data/records/PlayerData.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(legacy_save) {
    auto save = JsonTessel::ParseJsonText<PlayerData>(fuzz::Text(data, size));
    if (save) {
        // What was read writes back and reads again to the same cards.
        const std::string again = JsonTessel::ConvertToJson(*save, true);
        auto reread = JsonTessel::ParseJsonText<PlayerData>(again);
        FUZZ_CHECK(reread && reread->ownedHeroCards.size() == save->ownedHeroCards.size());
        FUZZ_CHECK(reread->heroesForBattle == save->heroesForBattle);
    }
    return 0;
}
