// The bag and the shop played with the mouse as a player would: home, the bag, its Equipment tab,
// closed again; the shop tab, a coin pack bought with gems; the coin counter arrives at the new balance.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/PlayScript.h"
#include "engine/core/Log.h"
#include "tests/engine/TempFolder.h"
#include "tests/content/PlayQuietly.h"

TEST(BagShopPlayTest, HomeBagEquipmentTabThenShopBuyCoins) {
    engine::testing::TempFolder folder("bagshop-play");
    const std::string file = folder.File("bagshop.play");
    std::ofstream(file) << "expect \"Begin\" within 5s\n"
                           "tap bagBtn\n"
                           "wait 30f\n"
                           "expect \"All\"\n"
                           "tap \"Equipment\"\n"
                           "wait 10f\n"
                           "tap BagDialog/frameImage/closeBtn\n"
                           "wait 30f\n"
                           "tap \"Shop\"\n"
                           "wait 1s\n"
                           "expect \"5000\"\n"
                           "expect \"999K\"\n"
                           "tap CoinsGrid/Pack0\n"
                           "expect \"1004K\" within 3s\n";
    const playtest::Played played = playtest::PlayQuietly(file, folder.File("data"));
    EXPECT_EQ(played.status, 0) << played.err << "\n" << played.out;
}
