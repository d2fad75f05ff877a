// A hero record in its JSON form (the level files' enemies, saved hero lists).
#include <vector>

#include "data/io/JsonTessel.h"
#include "data/records/HeroData.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(hero_data) {
    const auto text = fuzz::Text(data, size);
    (void)JsonTessel::ParseJsonText<HeroData>(text);
    (void)JsonTessel::ParseJsonText<std::vector<HeroData>>(text);
    return 0;
}
