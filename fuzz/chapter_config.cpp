// The chapter configuration "Config/ChapterConfig" as the account record reads it.
#include <vector>

#include <nlohmann/json.hpp>

#include "data/io/JsonTessel.h"
#include "data/records/ChapterConfig.h"
#include "fuzz/FuzzTarget.h"

namespace {

struct ChapterFile {
    std::vector<ChapterLevelCount> allChapterData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChapterFile, allChapterData)

}  // namespace

FUZZ_TARGET(chapter_config) {
    (void)JsonTessel::ParseJsonText<ChapterFile>(fuzz::Text(data, size));
    return 0;
}
