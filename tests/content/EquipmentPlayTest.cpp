// The equipment flow as a player plays it through the play driver: the heroes tab, the starting hero,
// its empty weapon slot, gear, then the worn weapon's enhance dialog, auto select and confirm. The
// save holds the first chapter's four rare items beforehand, granted as that reward grants them
// (AccountRecord::DistributeRewards). Afterwards the save is read (the axe worn at grade 1 with no
// points left, the two items auto select took gone, the third kept) and the two screenshots are
// checked where the material rows lie: red remove buttons on the two selected rows and not on the
// third; after the confirm one row left, unselected.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/PlayScript.h"
#include "data/DatabaseHelper.h"
#include "data/records/AccountRecord.h"
#include "data/records/RewardContext.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "meta/equipment/EnhanceMaterialItem.h"
#include "meta/equipment/EquipmentEnhanceDialog.h"
#include "tests/content/HeroDialogsTestBase.h"
#include "tests/content/PlayQuietly.h"

namespace {

using herotest::HeroDialogsTest;

constexpr int RARE_AXE = 25;  // the starting hero's weapon kind; Rare costs 40/80/160 and yields 20
const std::vector<int> kRareArmour = {28, 31, 34};  // plate, helm, greaves of the same attribute

// A PNG read back as RGBA rows from the top; empty when it cannot be read.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // The colour at a UI screen point (y from the bottom).
    glm::ivec3 At(glm::vec2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
        const int y = std::clamp(height - 1 - static_cast<int>(p.y), 0, height - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    static Picture Read(const std::string& file) {
        Picture picture;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded == nullptr) return picture;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba == nullptr) return picture;
        picture.width = rgba->w;
        picture.height = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
            picture.rgba.insert(picture.rgba.end(), row, row + rgba->w * 4);
        }
        SDL_FreeSurface(rgba);
        return picture;
    }
};

bool Red(glm::ivec3 c) { return c.r > 150 && c.g < 110 && c.b < 110; }

class EquipmentPlayTest : public HeroDialogsTest {
protected:
    static int Stored(const std::string& sql) {
        const std::optional<SqlValue> value = DatabaseHelper::Instance().Connection()->QueryScalar(sql);
        return value && std::holds_alternative<int64_t>(*value) ? static_cast<int>(std::get<int64_t>(*value)) : -1;
    }
    // The screen centre of a rect's box, offset by a share of its size.
    static glm::vec2 ScreenPoint(const engine::SceneObject& object, glm::vec2 share = {0.5f, 0.5f}) {
        const auto corners = engine::RectTransform::Of(&object)->WorldCorners();
        const glm::vec2 a = engine::RectTransform::WorldToScreenPoint(nullptr, corners[0]);
        const glm::vec2 b = engine::RectTransform::WorldToScreenPoint(nullptr, corners[2]);
        return a + (b - a) * share;
    }
};

TEST_F(EquipmentPlayTest, GearTheEmptyWeaponSlotThenEnhanceWithAutoSelectAndConfirm) {
    std::vector<RewardContext> reward{{RARE_AXE, 1, StoreType::Equipment}};
    for (int id : kRareArmour) reward.emplace_back(id, 1, StoreType::Equipment);
    ASSERT_TRUE(AccountRecord::Instance().DistributeRewards(reward));
    ASSERT_EQ(Stored("SELECT COUNT(*) FROM EquipmentData WHERE HeroDataId=0"), 4);
    KVStorage::Flush();
    CPlayerPrefs::Save();
    GameServices::Shutdown();
    engine::Input::Reset();

    const std::string selected = folder.File("selected.png");
    const std::string confirmed = folder.File("confirmed.png");
    const std::string file = folder.File("equipment.play");
    std::ofstream(file) << "expect \"Begin\" within 5s\n"
                           "wait 1s\n"
                           "tap \"Heroes\"\n"
                           "expect \"Lv.1\" within 2s\n"
                           "wait 1s\n"
                           "tap allHeroesScrollView/Content/Group0/HeroCardContainer/HeroCardItem\n"
                           "wait 1s\n"
                           "tap equipment/weapon/addBtn\n"
                           "wait 1s\n"
                           "expect \"Rare Axe\"\n"
                           "tap gearBtn\n"
                           "wait 1s\n"
                           "tap equipment/weapon\n"
                           "wait 1s\n"
                           "tap enhanceBtn\n"
                           "wait 1s\n"
                           "expect \"0/40\"\n"
                           "tap autoSelectBtn\n"
                           "wait 10f\n"
                           "expect \"Grade: 2\"\n"
                           "expect \"0/80\"\n"
                           "screenshot "
                        << selected
                        << "\n"
                           "tap confirmBtn\n"
                           "wait 10f\n"
                           "expect \"Grade:1\"\n"
                           "screenshot "
                        << confirmed << "\n";
    const playtest::Played played = playtest::PlayQuietly(file, folder.Path());
    ASSERT_EQ(played.status, 0) << played.err;

    // The save: the axe on the starting hero at grade 1 with nothing towards grade 2; two armour
    // items consumed, the third free.
    ASSERT_NO_FATAL_FAILURE(BootHome());
    const int heroId = Stored("SELECT Id FROM HeroData WHERE HeroId=" + std::to_string(herotest::STARTING_HERO));
    ASSERT_GT(heroId, 0);
    const int axe = Stored("SELECT Id FROM EquipmentData WHERE EquipmentId=" + std::to_string(RARE_AXE));
    ASSERT_GT(axe, 0);
    EXPECT_EQ(Stored("SELECT HeroDataId FROM EquipmentData WHERE Id=" + std::to_string(axe)), heroId);
    EXPECT_EQ(Stored("SELECT Lv FROM EquipmentData WHERE Id=" + std::to_string(axe)), 1);
    EXPECT_EQ(Stored("SELECT RemainPoints FROM EquipmentData WHERE Id=" + std::to_string(axe)), 0);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM EquipmentData"), 2);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM EquipmentData WHERE HeroDataId=0 AND Lv=0"), 1) << "one armour item kept, untouched";

    // Where the rows lay: the enhance dialog opened again on the same screen holds the kept item as
    // its one row; the rows before it stood one row pitch apart from the top of the list.
    std::optional<EquipmentData> worn = DatabaseHelper::Instance().GetEquipmentDataById(axe);
    ASSERT_TRUE(worn);
    worn->Equipment = DatabaseHelper::Instance().GetEquipmentById(RARE_AXE);
    std::shared_ptr<HeroData> hero;
    for (const auto& h : Store().collectedHeroes) {
        if (h->Id == heroId) hero = h;
    }
    ASSERT_TRUE(hero);
    engine::Ref<EquipmentEnhanceDialog> enhance(EquipmentEnhanceDialog::ShowDialog(hero, *worn));
    Frames(60);
    ASSERT_TRUE(enhance);
    ASSERT_EQ(enhance->materialItems.size(), 1u);
    const EnhanceMaterialItem& row = *enhance->materialItems[0];
    const glm::vec2 rowBottom = ScreenPoint(*row.GetSceneObject(), {0.5f, 0.f});
    const glm::vec2 rowTop = ScreenPoint(*row.GetSceneObject(), {0.5f, 1.f});
    const float scale = (rowTop.y - rowBottom.y) / 120.f;  // the row template is 120 high, 10 apart
    const float pitch = 130.f * scale;
    const glm::vec2 remove = ScreenPoint(*row.removeBtn, {0.5f, 0.25f});  // below its "-"
    const glm::vec2 rowMiddle = ScreenPoint(*row.GetSceneObject());

    // Kept beside the dialog gallery for a look.
    const std::filesystem::path gallery = std::filesystem::path(IDLEHERO_BINARY_DIR) / "gallery";
    std::filesystem::create_directories(gallery);
    std::filesystem::copy_file(selected, gallery / "EquipmentPlay_selected.png", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(confirmed, gallery / "EquipmentPlay_confirmed.png", std::filesystem::copy_options::overwrite_existing);

    const Picture before = Picture::Read(selected);
    ASSERT_FALSE(before.rgba.empty()) << IMG_GetError();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const glm::ivec3 c = before.At(remove - glm::vec2(0.f, k * pitch));
        EXPECT_EQ(Red(c), k < 2) << "remove button of row " << k << ": " << c.r << "," << c.g << "," << c.b;
    }
    const Picture after = Picture::Read(confirmed);
    ASSERT_FALSE(after.rgba.empty()) << IMG_GetError();
    EXPECT_FALSE(Red(after.At(remove))) << "the kept row starts unselected";
    const glm::ivec3 panel = after.At(rowMiddle);
    const glm::ivec3 empty = after.At(rowMiddle - glm::vec2(0.f, pitch));
    EXPECT_GT(std::abs(panel.r - empty.r) + std::abs(panel.g - empty.g) + std::abs(panel.b - empty.b), 30)
        << "one row and nothing under it";
}

}  // namespace
