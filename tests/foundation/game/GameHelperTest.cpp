/*
 * Checks the lookups that turn item ids, qualities and currencies into colours, grades and
 * sprites, with the item catalogue, sprite source and hero portraits replaced by small in-memory
 * services. GameHelper reaches these through the engine's service table, so the fixture installs
 * them before a test and resets the process state after it. The last test swaps in a catalogue
 * read from the shipped item table and follows its currencies and miscellaneous items through the
 * sprite manifest to picture files on disk.
 */
#include "foundation/game/GameHelper.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "engine/render/SpriteManifest.h"
#include "engine/resources/Resources.h"
#include "foundation/game/ContentTypeUtil.h"
#include "foundation/game/ObjectCopier.h"
#include "foundation/game/SharedAssetLoader.h"

namespace {

struct Sheet {
    // Sheet carries this flag and can be cloned; shared_ptr<int>, which has none, fails the
    // Serializable check in the copy test.
    static constexpr bool SERIALIZABLE = true;
    int hp = 10;
    std::vector<float> buffs{1.f};
};

class CountingSprites : public ISpriteSource {
public:
    std::shared_ptr<const SharedSprite> LoadSprite(const std::string& path) override {
        // Counted before the result is known, so a failed load shows up too and a repeated one
        // would read 2.
        ++loads[path];
        if (path.find("Missing") != std::string::npos) return nullptr;
        return std::make_shared<const SharedSprite>(SharedSprite{path});
    }
    std::map<std::string, int> loads;
};

class FakeCatalog : public IGameItemCatalog {
public:
    std::optional<GameItemInfo> GetStoreItem(int id) override {
        auto it = items.find(id);
        return it == items.end() ? std::nullopt : std::optional<GameItemInfo>(it->second);
    }
    // Only hero 7 exists, which makes item 8, also of the hero type, the case of a hero that
    // cannot be found.
    bool HasHero(int heroId) override { return heroId == 7; }
    std::map<int, GameItemInfo> items;
};

class FakeHeads : public IHeroSpriteSource {
public:
    std::shared_ptr<const SharedSprite> GetHeroCardHeadById(int heroId) override {
        return std::make_shared<const SharedSprite>(SharedSprite{"Heads/" + std::to_string(heroId)});
    }
};

class GameHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The services are lent by address and stay owned by the fixture; TearDown resets the
        // process state before these members are destroyed.
        engine::Services::InstallBorrowed<ISpriteSource>(&sprites);
        catalog.items = {{1, {1, "Coins", StoreType::Currency}},   {5, {5, "Essence", StoreType::Currency}},
                         {6, {6, "Hero Scroll", StoreType::Misc}}, {7, {7, "Ash", StoreType::Heroes}},
                         {8, {8, "Ghost", StoreType::Heroes}},     {9, {9, "Sword", StoreType::Equipment}}};
        engine::Services::InstallBorrowed<IGameItemCatalog>(&catalog);
        engine::Services::InstallBorrowed<IHeroSpriteSource>(&heads);
    }
    void TearDown() override { engine::ProcessState::ResetAll(); }
    static std::string PathOf(const std::shared_ptr<const SharedSprite>& sprite) { return sprite ? sprite->path : "(none)"; }

    CountingSprites sprites;
    FakeCatalog catalog;
    FakeHeads heads;
};

TEST_F(GameHelperTest, QualityColoursAndGrades) {
    // The locked row shows that locking turns the colour grey but leaves the grade alone, which is
    // worked out from the quality only. Quality 0, forced in by a cast, gets the colour and grade
    // of Common.
    const struct {
        HeroQuality quality;
        bool locked;
        const char* tag;
        int grade;
    } cases[] = {{HeroQuality::Common, false, "#FFFFFF", 0}, {HeroQuality::Rare, false, "#2EDDFF", 1},
                 {HeroQuality::Elite, false, "#C681FF", 1},  {HeroQuality::Legend, false, "#FF9519", 2},
                 {HeroQuality::Mythic, false, "#FFC730", 2}, {HeroQuality::Legend, true, "#939393", 2},
                 {static_cast<HeroQuality>(0), false, "#FFFFFF", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        EXPECT_EQ(GameHelper::GetTextByQuality("Axe", c.quality, c.locked), std::string("<color=") + c.tag + ">Axe</color>");
        EXPECT_EQ(GameHelper::GetResultQuality(c.quality), c.grade);
    }
}

TEST_F(GameHelperTest, ItemSpritesByStoreType) {
    // The item's type picks the source: currencies go through their id, so Essence (5) ends at
    // None; miscellaneous items use their name without spaces; heroes need HasHero to be true.
    // Equipment and the unknown id 404 give no sprite.
    const std::pair<int, const char*> cases[] = {
        {1, "Sprites/SharedSprites/Coins"},      {5, "Sprites/SharedSprites/None"},  // a currency row with no currency id
        {6, "Sprites/SharedSprites/HeroScroll"}, {7, "Heads/7"},
        {8, "(none)"},                           {9, "(none)"},
        {404, "(none)"}};
    for (const auto& [id, path] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(PathOf(GameHelper::GetItemSprite(id)), path);
    }
    EXPECT_EQ(GameHelper::GetCurrencyTypeById(3), CurrencyType::Exp);
    EXPECT_EQ(GameHelper::GetCurrencyTypeById(4), CurrencyType::HeroExp);
    EXPECT_EQ(GameHelper::GetCurrencyTypeById(5), CurrencyType::None);
    // Without a catalogue the lookup gives null instead of failing.
    engine::Services::Uninstall<IGameItemCatalog>();
    EXPECT_EQ(GameHelper::GetItemSprite(1), nullptr);
}

TEST_F(GameHelperTest, SharedSpritesAreLoadedOnceAndBlanksIgnored) {
    auto a = SharedAssetLoader::GetSpecifiedSprite("Hero Scroll");
    auto b = SharedAssetLoader::GetSpecifiedSprite("HeroScroll");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(sprites.loads["Sprites/SharedSprites/HeroScroll"], 1);
    EXPECT_EQ(SharedAssetLoader::GetSpecifiedSprite("Missing Key"), nullptr);
    EXPECT_EQ(SharedAssetLoader::GetSpecifiedSprite("MissingKey"), nullptr);
    EXPECT_EQ(sprites.loads["Sprites/SharedSprites/MissingKey"], 1);  // remembered as missing
    // The failed key takes a cache place like the loaded one, hence 2 entries after four requests.
    EXPECT_EQ(SharedAssetLoader::CachedCount(), 2u);
}

TEST_F(GameHelperTest, RangesMimeTypesAndDeepCopies) {
    // The offset (3, 4, 0) is 5 long, so a range of exactly 5 is inside and 4.99 is not.
    EXPECT_TRUE(GameHelper::InLegalRange(glm::vec3(0), glm::vec3(3, 4, 0), 5.f));
    EXPECT_FALSE(GameHelper::InLegalRange(glm::vec3(0), glm::vec3(3, 4, 0), 4.99f));
    EXPECT_TRUE(GameHelper::InLegalRange(2.f, 2.f));
    EXPECT_EQ(GameHelper::GenSoliderLevelList(), (std::vector<int>{1, 10, 30}));

    const std::pair<const char*, const char*> types[] = {
        {"a/b/photo.JPG", "image/jpeg"}, {"x.jpe", "image/jpeg"}, {"x.jpeg", "image/jpeg"}, {"icon.png", "image/png"},
        {"", ""},                        {"noext", ""},           {"x.gif", ""}};
    for (const auto& [path, mime] : types) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ContentTypeUtil::GetFileContentType(path), mime);
    }

    Sheet source;
    Sheet copy = Ostrel::Utils::ObjectCopier::Clone(source);
    // Changing a number and growing the list in the copy leaves the source alone, so the vector
    // was copied and not shared.
    copy.hp = 3;
    copy.buffs.push_back(2.f);
    EXPECT_EQ(source.hp, 10);
    EXPECT_EQ(source.buffs.size(), 1u);
    EXPECT_FALSE(Ostrel::Utils::ObjectCopier::Clone<Sheet>(nullptr).has_value());
    static_assert(!Ostrel::Utils::Serializable<std::shared_ptr<int>>);
}

// The shipped store items, read from the data file the import reads, as the item catalogue.
class ShippedStoreItems : public IGameItemCatalog {
public:
    // Reads the first four cells of each data row. A file that cannot be opened leaves the
    // catalogue empty, which the count at the end of the test then catches.
    ShippedStoreItems() {
        std::ifstream in(engine::Resources::DefaultRoot() / "CSV" / "Imports" / "StoreItem.csv");
        std::string line;
        while (std::getline(in, line)) {
            // Blank lines, # comments and the heading row hold no id; std::stoi would throw on
            // their first cell.
            if (line.empty() || line[0] == '#' || line.rfind("Id,", 0) == 0) continue;
            std::istringstream cells(line);
            std::string id, name, misc, store;
            // Cells are cut at every comma with no regard for quotes, so the name and misc cells
            // must not contain one.
            std::getline(cells, id, ',');
            std::getline(cells, name, ',');
            std::getline(cells, misc, ',');
            std::getline(cells, store, ',');
            items[std::stoi(id)] = {std::stoi(id), name, static_cast<StoreType>(std::stoi(store))};
        }
    }
    std::optional<GameItemInfo> GetStoreItem(int id) override {
        auto it = items.find(id);
        return it == items.end() ? std::nullopt : std::optional<GameItemInfo>(it->second);
    }
    bool HasHero(int) override { return false; }
    std::map<int, GameItemInfo> items;
};

// Every currency and item icon resolves through the real sprite manifest and its picture files.
TEST(GameHelperSharedSpritesTest, EveryCurrencyAndItemOfTheShippedTableHasItsSprite) {
    engine::Resources::SetRoot({});
    engine::SpriteManifest::Reload();
    engine::Services::Uninstall<ISpriteSource>();  // the shipped manifest, not a fake
    ShippedStoreItems catalog;
    engine::Services::InstallBorrowed<IGameItemCatalog>(&catalog);
    int checked = 0;
    for (const auto& [id, item] : catalog.items) {
        if (item.name.rfind("Reserved", 0) == 0) continue;  // ids held back for later items
        if (item.storeType != StoreType::Currency && item.storeType != StoreType::Misc) continue;
        SCOPED_TRACE(item.name);
        auto sprite = GameHelper::GetItemSprite(id);
        // A null sprite must end the test here, as the next line reads its path.
        ASSERT_NE(sprite, nullptr);
        auto info = engine::SpriteManifest::Find(sprite->path);
        ASSERT_TRUE(info.has_value()) << sprite->path;
        EXPECT_TRUE(std::filesystem::is_regular_file(info->file)) << info->file;
        ++checked;
    }
    // Keeps the loop from passing on an empty or shrunken table without checking much.
    EXPECT_GE(checked, 10);  // four currencies and six items
    for (CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems, CurrencyType::Exp, CurrencyType::HeroExp}) {
        EXPECT_NE(SharedAssetLoader::GetCurrencyIcon(type), nullptr) << static_cast<int>(type);
    }
    engine::Services::Uninstall<IGameItemCatalog>();
}

}  // namespace
