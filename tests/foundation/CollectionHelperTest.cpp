/*
 * Pins down what the list and map helpers return, above all in the cases a caller could guess
 * wrongly: ties, empty input, bad ranges and no match. Random helpers are checked through fixed
 * seeds, or by sorting what they return so that the order drawn does not matter. Errors are
 * observed through a LogCapture created before the failing call. A last test covers the Ostrel
 * helper of the same name.
 */
#include "foundation/util/CollectionHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Equality compares the name only, while sorting uses the key only, so items with equal keys can
// still be told apart after a sort.
struct Item {
    std::string name;
    int key;
    bool operator==(const Item& o) const { return name == o.name; }
};

std::string Names(const std::vector<Item>& items) {
    std::string out;
    for (const Item& i : items) out += i.name;
    return out;
}

int KeyOf(const Item& i) { return i.key; }

// In the first row, exchanging c with a brings the smallest key to the front but drops a behind b,
// although both have key 1. The result is "cba" where a stable sort would give "cab", and
// replacing the algorithm with one would break these rows.
TEST(CollectionHelperTest, OrderByIsTheUnstableExchangeSort) {
    struct Row {
        std::vector<Item> items;
        bool descending;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {{{"a", 1}, {"b", 1}, {"c", 0}}, false, "cba"},  // equal keys change places
        {{{"a", 3}, {"b", 1}, {"c", 2}}, false, "bca"},
        {{{"a", 3}, {"b", 1}, {"c", 2}}, true, "acb"},
        {{{"a", 0}, {"b", 0}, {"c", 1}}, true, "cba"},
        {{{"a", 5}}, false, "a"},
        {{}, true, ""},
    };
    for (const Row& row : rows) {
        // The helpers sort in place, so each row works on a copy.
        std::vector<Item> items = row.items;
        SCOPED_TRACE(Names(items) + (row.descending ? " desc" : " asc"));
        if (row.descending) {
            CollectionHelper::mOrderByDescending(items, KeyOf);
        } else {
            CollectionHelper::mOrderBy(items, KeyOf);
        }
        EXPECT_EQ(Names(items), row.expected);
    }
}

// Among equal keys the first in list order wins: b before c for the minimum, y before z for the
// maximum.
TEST(CollectionHelperTest, MinAndMaxKeepTheEarlierOfTies) {
    const std::vector<Item> items = {{"a", 2}, {"b", 1}, {"c", 1}};
    EXPECT_EQ(CollectionHelper::Min(items, KeyOf).name, "b");
    EXPECT_EQ(CollectionHelper::Max(std::vector<Item>{{"x", 5}, {"y", 5}}, KeyOf).name, "x");
    EXPECT_EQ(CollectionHelper::Max(std::vector<Item>{{"x", 1}, {"y", 5}, {"z", 5}}, KeyOf).name, "y");
    engine::LogCapture capture;
    // An empty list does not throw: the caller gets an item with an empty name, and an error is
    // logged.
    EXPECT_EQ(CollectionHelper::Min(std::vector<Item>{}, KeyOf).name, "");
    EXPECT_TRUE(capture.Contains("empty list", engine::LogLevel::Error));
}

TEST(CollectionHelperTest, ShuffleIsAPermutationAndRespectsStartAndSeed) {
    std::vector<int> base(20);
    std::iota(base.begin(), base.end(), 0);

    std::vector<int> a = base, b = base;
    // A plain int second argument is the start position; a seed goes as an optional.
    CollectionHelper::Shuffle(a, std::optional<int>(42));
    CollectionHelper::Shuffle(b, std::optional<int>(42));
    EXPECT_EQ(a, b);
    // Sorting a copy back to 0..19 shows that no element was lost or repeated.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, base);
    // A shuffle may in principle return its input, so this check relies on the fixed seed.
    EXPECT_NE(a, base);

    std::vector<int> tail = base;
    // With start 15 the first fifteen elements stay put and only the last five may move.
    CollectionHelper::Shuffle(tail, 15, std::optional<int>(7));
    EXPECT_TRUE(std::equal(base.begin(), base.begin() + 15, tail.begin()));
    // Start 19 leaves one element to shuffle, 20 leaves none and 25 lies past the end; in all
    // three cases the list stays as it was.
    for (int start : {19, 20, 25}) {
        std::vector<int> same = base;
        CollectionHelper::Shuffle(same, start, std::optional<int>(1));
        EXPECT_EQ(same, base) << "start " << start;
    }

    // Unseeded draws come from the engine's Meta stream, so a reseed replays them.
    engine::Random::SeedAll(99);
    std::vector<int> c = base;
    CollectionHelper::Shuffle(c);
    // The first shuffle has advanced the stream, so it is seeded again right before the second
    // one; otherwise the two would draw different numbers.
    engine::Random::SeedAll(99);
    std::vector<int> d = base;
    CollectionHelper::Shuffle(d);
    EXPECT_EQ(c, d);
}

// Distinct means by value, not by position: the two "a" entries count as one, so the list can
// yield at most two items.
TEST(CollectionHelperTest, RandomItemsAreDistinctAndBoundedByWhatExists) {
    const std::vector<std::string> list = {"a", "a", "b"};
    // These picks are not seeded, hence the repeated rounds and the sorting before each
    // comparison.
    for (int round = 0; round < 20; ++round) {
        auto two = CollectionHelper::GetRandomItems(list, 2);
        std::sort(two.begin(), two.end());
        EXPECT_EQ(two, (std::vector<std::string>{"a", "b"}));
    }
    auto many = CollectionHelper::GetRandomItems(list, 10);  // more than exist: all distinct ones
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(CollectionHelper::GetRandomItems(list, 0).empty());
    EXPECT_TRUE(CollectionHelper::GetRandomItems(list, -2).empty());
    EXPECT_TRUE(CollectionHelper::GetRandomItems(std::vector<std::string>{}, 3).empty());

    const std::vector<int> numbers = {4, 8, 15, 16, 23, 42};
    // The same second argument gives the same pick on both calls.
    EXPECT_EQ(CollectionHelper::GetRandomItem(numbers, 5), CollectionHelper::GetRandomItem(numbers, 5));
    // What comes back is the mapped value "x", not the key 1. With a single entry no other outcome
    // is possible.
    EXPECT_EQ(CollectionHelper::GetRandomKey(std::map<int, std::string>{{1, "x"}}), "x");
}

TEST(CollectionHelperTest, SearchesAndRanges) {
    const std::vector<int> array = {5, 6, 7};
    const auto isSeven = [](const int& v) { return v == 7; };
    EXPECT_EQ(CollectionHelper::FindIndex(array, isSeven), 2);
    // The two numbers are a start and a count. Starting at the end with a count of 0 is an empty
    // range, which gives -1.
    EXPECT_EQ(CollectionHelper::FindIndex(array, 3, 0, isSeven), -1);
    // No match gives 0, the default int, which a caller cannot tell from a 0 found in the list.
    EXPECT_EQ(CollectionHelper::Find(array, [](const int& v) { return v > 10; }), 0);
    EXPECT_EQ(CollectionHelper::FindAll(array, [](const int& v) { return v > 5; }), (std::vector<int>{6, 7}));
    EXPECT_TRUE(CollectionHelper::Exists(array, isSeven));
    {
        engine::LogCapture capture;
        // Start 2 plus count 2 reaches 4, past the three elements, and the next call starts below
        // zero. Each returns -1 and logs one line.
        EXPECT_EQ(CollectionHelper::FindIndex(array, 2, 2, isSeven), -1);
        EXPECT_EQ(CollectionHelper::FindIndex(array, -1, 1, isSeven), -1);
        EXPECT_EQ(capture.Lines().size(), 2u);
    }
    {
        engine::LogCapture capture;
        // Calling an empty std::function would throw; the helper answers false and logs an error
        // instead.
        std::function<bool(const int&)> none;
        EXPECT_FALSE(CollectionHelper::Exists(array, none));
        EXPECT_TRUE(capture.Contains("match", engine::LogLevel::Error));
    }
    const std::map<int, std::string> map = {{1, "x"}, {2, "y"}, {3, "y"}};
    const auto isY = [](const std::string& v) { return v == "y"; };
    // The map is searched in key order, so key 2 is found before key 3, which has the same value.
    EXPECT_EQ(CollectionHelper::Find(map, isY), std::optional(std::make_pair(2, std::string("y"))));
    EXPECT_FALSE(CollectionHelper::Find(map, [](const std::string& v) { return v == "z"; }).has_value());
    EXPECT_EQ(CollectionHelper::FindAll(map, isY).size(), 2u);
}

TEST(CollectionHelperTest, AddAppendsToTheFirstList) {
    // With no first list, the result depends on the second: empty gives no list at all, {9} gives
    // a list holding 9.
    EXPECT_FALSE(CollectionHelper::Add(std::optional<std::vector<int>>{}, std::vector<int>{}).has_value());
    EXPECT_EQ(CollectionHelper::Add(std::optional<std::vector<int>>{}, std::vector<int>{9}),
              std::optional(std::vector<int>{9}));
    std::vector<int> first = {1};
    // This form changes the first list in place and returns a reference to it, not a copy.
    std::vector<int>& same = CollectionHelper::Add(first, std::vector<int>{2, 3});
    EXPECT_EQ(&same, &first);
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(CollectionHelper::IsNullOrEmpty(missing));
    EXPECT_TRUE(CollectionHelper::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(CollectionHelper::IsNullOrEmpty(first));
}

}  // namespace

#include "foundation/ostrel/CollectionHelper.h"

namespace {

TEST(CollectionHelperTest, UtilityLibraryPathLength) {
    EXPECT_FLOAT_EQ(Ostrel::CollectionHelper::GetPathLength({}), 0.f);
    EXPECT_FLOAT_EQ(Ostrel::CollectionHelper::GetPathLength({{1, 2, 3}}), 0.f);
    // Segment lengths add up: 5 for the 3-4-5 step and 2 for the rise in z. Fewer than two points
    // make no segment and give 0.
    EXPECT_FLOAT_EQ(Ostrel::CollectionHelper::GetPathLength({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7.f);
    std::vector<int> list = {3, 1, 2};
    Ostrel::CollectionHelper::mOrderBy(list, [](int v) { return v; });
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

}  // namespace
