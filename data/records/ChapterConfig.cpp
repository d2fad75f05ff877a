#include "data/records/ChapterConfig.h"

#include <nlohmann/json.hpp>

#include "data/io/JsonTessel.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChapterLevelCount, id, levelCount)

namespace {

struct ResourceChapterData {
    std::vector<ChapterLevelCount> allChapterData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ResourceChapterData, allChapterData)

class ResourceChapterConfig : public IChapterConfig {
public:
    const std::vector<ChapterLevelCount>& Chapters() override {
        if (!loaded_) {
            loaded_ = true;
            if (auto data = JsonTessel::ParseJsonFromRes<ResourceChapterData>("Config/ChapterConfig")) chapters_ = data->allChapterData;
        }
        return chapters_;
    }

private:
    bool loaded_ = false;
    std::vector<ChapterLevelCount> chapters_;
};

IChapterConfig*& Installed() {
    static IChapterConfig* installed = nullptr;
    return installed;
}

}  // namespace

IChapterConfig& ChapterConfig::Current() {
    static ResourceChapterConfig fromResource;
    IChapterConfig* installed = Installed();
    return installed ? *installed : fromResource;
}

void ChapterConfig::Install(IChapterConfig* config) { Installed() = config; }

std::optional<int> ChapterConfig::LevelCount(int chapterId) {
    for (const ChapterLevelCount& chapter : Current().Chapters()) {
        if (chapter.id == chapterId) return chapter.levelCount;
    }
    return std::nullopt;
}
