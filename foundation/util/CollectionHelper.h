#pragma once
// [SECTION] Collection helpers
// Selection and ordering on lists and maps: nearest or strongest by key (Min, Max), display order
// (mOrderBy: an exchange sort that is NOT stable), random picks and shuffles, predicate searches.
//
// Random draws come from the engine's random streams: pass a generator (engine::Random::Battle() in
// battle code), or use the overloads with an optional seed (a seed gives a fresh generator seeded with it,
// so equal seeds give equal results; no seed draws from the Meta stream).
//
// Broken preconditions (empty predicate, index range outside the array) log an error and give the
// "nothing found" result.

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

class CollectionHelper {
public:
    template <class TSource, class TKey>
    using SelectHandler = std::function<TKey(const TSource&)>;

    template <class C>
    static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || collection->empty();
    }
    template <class C>
    static bool IsNullOrEmpty(const C& collection) {
        return collection.empty();
    }

    // [SECTION] Random
    // Positions from `start` on are reordered; earlier ones are untouched.
    template <class T>
    static void Shuffle(std::vector<T>& list, int start, engine::RandomGenerator& rng) {
        if (start < 0) start = 0;
        int n = static_cast<int>(list.size());
        while (n > start) {
            const int k = rng.Range(0, n - start);
            std::swap(list[static_cast<std::size_t>(start + k)], list[static_cast<std::size_t>(n - 1)]);
            --n;
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& list, int start, std::optional<int> seed = std::nullopt) {
        WithGenerator(seed, [&](engine::RandomGenerator& rng) { Shuffle(list, start, rng); });
    }
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<int> seed = std::nullopt) {
        Shuffle(list, 0, seed);
    }

    // The list must not be empty (an empty list logs and gives T{}).
    template <class T>
    static T GetRandomItem(const std::vector<T>& list, engine::RandomGenerator& rng) {
        if (list.empty()) {
            LOG_ERROR("GetRandomItem on an empty list");
            return T{};
        }
        return list[static_cast<std::size_t>(rng.Range(0, static_cast<int>(list.size())))];
    }
    template <class T>
    static T GetRandomItem(const std::vector<T>& list, std::optional<int> seed = std::nullopt) {
        T out{};
        WithGenerator(seed, [&](engine::RandomGenerator& rng) { out = GetRandomItem(list, rng); });
        return out;
    }

    // `count` distinct items (by ==) in drawing order. Asked for at least as many as the list holds
    // distinct items, it returns all of them in a random order.
    template <class T>
    static std::vector<T> GetRandomItems(const std::vector<T>& list, int count, engine::RandomGenerator& rng) {
        std::vector<T> result;
        if (count <= 0 || list.empty()) return result;
        std::vector<T> distinct;
        for (const T& item : list) {
            if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
        }
        if (static_cast<std::size_t>(count) >= distinct.size()) {
            Shuffle(distinct, 0, rng);
            return distinct;
        }
        while (result.size() < static_cast<std::size_t>(count)) {
            const T& drawn = list[static_cast<std::size_t>(rng.Range(0, static_cast<int>(list.size())))];
            if (std::find(result.begin(), result.end(), drawn) == result.end()) result.push_back(drawn);
        }
        return result;
    }
    template <class T>
    static std::vector<T> GetRandomItems(const std::vector<T>& list, int count) {
        return GetRandomItems(list, count, engine::Random::Meta());
    }

    // One of the map's values (not a key), drawn over the values in the map's order.
    template <class Map>
    static typename Map::mapped_type GetRandomKey(const Map& map, std::optional<int> seed = std::nullopt) {
        std::vector<typename Map::mapped_type> values;
        values.reserve(map.size());
        for (const auto& pair : map) values.push_back(pair.second);
        return GetRandomItem(values, seed);
    }

    // [SECTION] Copies
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }

    // A missing list stays missing when there is nothing to add, and becomes a new list otherwise.
    template <class T>
    static std::optional<std::vector<T>> Add(std::optional<std::vector<T>> list, const std::vector<T>& newList) {
        if (newList.empty()) return list;
        if (!list) list.emplace();
        list->insert(list->end(), newList.begin(), newList.end());
        return list;
    }
    // Appends newList to list and returns list (the two must be different lists).
    template <class T>
    static std::vector<T>& Add(std::vector<T>& list, const std::vector<T>& newList) {
        list.insert(list.end(), newList.begin(), newList.end());
        return list;
    }

    // [SECTION] Searches (index order; an empty predicate logs "match" and finds nothing)
    template <class T, class Pred>
    static int FindIndex(const std::vector<T>& array, const Pred& match) {
        return FindIndex(array, 0, static_cast<int>(array.size()), match);
    }
    // Tests positions startIndex .. startIndex + count - 1; a range outside the array logs and gives -1.
    template <class T, class Pred>
    static int FindIndex(const std::vector<T>& array, int startIndex, int count,
                         const Pred& match) {
        if (!CheckMatch(match)) return -1;
        const int length = static_cast<int>(array.size());
        if (startIndex < 0 || startIndex > length || count < 0 || count > length - startIndex) {
            LOG_ERROR("FindIndex: range ", startIndex, "+", count, " outside an array of ", length);
            return -1;
        }
        for (int i = startIndex; i < startIndex + count; ++i) {
            if (match(array[static_cast<std::size_t>(i)])) return i;
        }
        return -1;
    }
    template <class T, class Pred>
    static bool Exists(const std::vector<T>& array, const Pred& match) {
        return FindIndex(array, match) != -1;
    }
    // The first match, or T{} (nullptr, 0).
    template <class T, class Pred>
    static T Find(const std::vector<T>& array, const Pred& match) {
        const int i = FindIndex(array, match);
        return i < 0 ? T{} : array[static_cast<std::size_t>(i)];
    }
    template <class T, class Pred>
    static std::vector<T> FindAll(const std::vector<T>& array, const Pred& match) {
        std::vector<T> out;
        if (!CheckMatch(match)) return out;
        for (const T& item : array) {
            if (match(item)) out.push_back(item);
        }
        return out;
    }
    // Pairs whose value matches, walked in the map's order.
    template <class Map, class Pred>
    static Map FindAll(const Map& map, const Pred& match) {
        Map out;
        if (!CheckMatch(match)) return out;
        for (const auto& pair : map) {
            if (match(pair.second)) out.insert(pair);
        }
        return out;
    }
    template <class Map, class Pred>
    static std::optional<std::pair<typename Map::key_type, typename Map::mapped_type>> Find(
        const Map& map, const Pred& match) {
        if (!CheckMatch(match)) return std::nullopt;
        for (const auto& pair : map) {
            if (match(pair.second)) return std::make_pair(pair.first, pair.second);
        }
        return std::nullopt;
    }

    // [SECTION] Ordering
    // In-place exchange sort: for each i, each later j, swap when key(i) > key(j) (keys re-read after
    // every swap). Not stable: keys 1, 1, 0 on a, b, c end as c, b, a.
    template <class T, class Selector>
    static void mOrderBy(std::vector<T>& list, Selector selector) {
        ExchangeSort(list, selector, [](const auto& a, const auto& b) { return b < a; });
    }
    template <class T, class Selector>
    static void mOrderByDescending(std::vector<T>& list, Selector selector) {
        ExchangeSort(list, selector, [](const auto& a, const auto& b) { return a < b; });
    }

    // The item with the smallest (largest) key; ties keep the earlier item. An empty list logs and
    // gives T{}.
    template <class T, class Selector>
    static T Min(const std::vector<T>& list, Selector selector) {
        return Best(list, selector, [](const auto& candidate, const auto& best) { return candidate < best; });
    }
    template <class T, class Selector>
    static T Max(const std::vector<T>& list, Selector selector) {
        return Best(list, selector, [](const auto& candidate, const auto& best) { return best < candidate; });
    }

private:
    template <class F>
    static void WithGenerator(std::optional<int> seed, F&& f) {
        if (seed) {
            engine::RandomGenerator rng(static_cast<uint64_t>(static_cast<uint32_t>(*seed)));
            f(rng);
        } else {
            f(engine::Random::Meta());
        }
    }

    template <class F>
    struct Nullable : std::is_pointer<F> {};
    template <class R, class... A>
    struct Nullable<std::function<R(A...)>> : std::true_type {};

    template <class F>
    static bool CheckMatch(const F& match) {
        if constexpr (Nullable<F>::value) {
            if (!match) {
                LOG_ERROR("CollectionHelper: argument is null: match");
                return false;
            }
        }
        (void)match;
        return true;
    }

    template <class T, class Selector, class Swap>
    static void ExchangeSort(std::vector<T>& list, Selector& selector, Swap shouldSwap) {
        const std::size_t count = list.size();
        for (std::size_t i = 0; i + 1 < count; ++i) {
            for (std::size_t j = i + 1; j < count; ++j) {
                if (shouldSwap(selector(list[i]), selector(list[j]))) std::swap(list[i], list[j]);
            }
        }
    }

    template <class T, class Selector, class Better>
    static T Best(const std::vector<T>& list, Selector& selector, Better better) {
        if (list.empty()) {
            LOG_ERROR("CollectionHelper: Min/Max of an empty list");
            return T{};
        }
        std::size_t best = 0;
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (better(selector(list[i]), selector(list[best]))) best = i;
        }
        return list[best];
    }
};
