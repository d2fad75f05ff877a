// The chapter list "Levels/level_config": an accepted list gives level ids that never overflow.
#include "battle/level/LevelManager.h"
#include "data/io/JsonTessel.h"
#include "data/tables/LevelConfig.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(level_config) {
    auto config = JsonTessel::ParseJsonText<LevelConfig>(fuzz::Text(data, size));
    if (!config) return 0;
    LevelManager manager;
    manager.chapters = config->Chapters;
    for (int chapter = 1; chapter <= LevelManager::MAX_CHAPTER_COUNT + 1; ++chapter) {
        (void)manager.GetLevelId(chapter, LevelManager::MAX_LEVEL_COUNT);
    }
    return 0;
}
