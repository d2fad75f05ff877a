// The chapter configuration "Config/ChapterConfig" as the chapter manager reads it.
#include "data/records/ChapterConfig.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(chapter_config) {
    (void)ChapterManager::ParseConfig(fuzz::Text(data, size));
    return 0;
}
