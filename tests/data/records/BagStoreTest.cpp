/*
 * Checks how the rows of the bag follow items that are added and taken out: an item has one row
 * with a count, which grows on adding and is deleted once nothing is left. The fixture fills the
 * item table first, because the bag ignores ids that are not listed there.
 */
#include "data/records/BagStore.h"

#include <gtest/gtest.h>

#include "data/tables/StoreItem.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

class BagStoreTest : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        ASSERT_TRUE(db.CreateTable<StoreItem>());
        for (int i = 0; i < 6; ++i) {
            StoreItem item;
            ASSERT_TRUE(db.Insert(item));  // items 1 to 6
        }
        ASSERT_TRUE(db.Execute("INSERT INTO StoreItem(Id, Name) VALUES(101, 'Box key')"));
    }
    std::optional<int> CountOf(int id) {
        auto row = bag.GetBagItem(id);
        return row ? std::optional<int>(row->Count) : std::nullopt;
    }
    BagStore bag;
};

TEST_F(BagStoreTest, AddingGrowsOneRowAndUnknownItemsAreIgnored) {
    ASSERT_TRUE(bag.AddStoreItem(6, 3));
    ASSERT_TRUE(bag.AddStoreItem(6, 3));
    EXPECT_EQ(CountOf(6), 6);
    // Ignoring an unknown item still returns true, so the result is no proof that something was
    // stored.
    EXPECT_TRUE(bag.AddStoreItem(999, 1));
    EXPECT_FALSE(CountOf(999).has_value());
    EXPECT_EQ(bag.GetAllStoreItems().size(), 1u);
}

TEST_F(BagStoreTest, ReducingDeletesTheRowAtZero) {
    // Taking 4 from a count of 1 removes the row instead of leaving -3, and reducing an item that
    // is not held succeeds without creating a row.
    const struct {
        std::optional<int> before;
        int reduce;
        std::optional<int> after;
    } cases[] = {{2, 2, std::nullopt}, {5, 2, 3}, {std::nullopt, 2, std::nullopt}, {1, 4, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.value_or(-1));
        // Empties the bag, as a row left by the case before would add to this case's starting
        // count.
        ASSERT_TRUE(db.Execute("DELETE FROM StoreItemData"));
        if (c.before) {
            ASSERT_TRUE(bag.AddStoreItem(101, *c.before));
        }
        ASSERT_TRUE(bag.ReduceItem(101, c.reduce));
        EXPECT_EQ(CountOf(101), c.after);
    }
}

}  // namespace
