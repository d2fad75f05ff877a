#pragma once
// [SECTION] SimpleCache
// The web API's reply cache: one file per reply under "HttpCache" in the data folder, and the index
// "HttpCache/dic" mapping each key to its expiry time (Unix seconds). Keys are MD5 digests (32
// lowercase hex digits); any other key is refused (logged), so an entry's file name, the Base64 of its
// key, never leaves the folder. At most MAX_CACHE_FILE + 1 entries: a save made while more than
// MAX_CACHE_FILE are held first drops the one that expires first (the earliest entered among equal
// times). Index and entry files are replaced atomically.
//
// Index format (little-endian): a node is a tag byte and its content; tag 2, an object: an int32
// count, then per member a string name and a node; tag 4, a number: an IEEE 754 double. A string is
// its UTF-8 byte count as a varint (7 bits per byte, lowest first, top bit on all but the last), then
// the bytes. The file holds {"caches": {key: expiry, ...}}; bytes after the first node are ignored.
// A damaged index reads as an empty cache (logged).
//
// Created at first use (the data folder is taken then); ProcessState::ResetAll drops it. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/singleton/ClassSingleton.h"

class SimpleCache : public ClassSingleton<SimpleCache> {
public:
    static constexpr int64_t DEFAULT_CACHE_TIME = 2592000;  // 30 days
    static constexpr const char* DIR = "HttpCache";
    static constexpr const char* CACHE_FILE_DIC = "dic";
    static constexpr std::size_t MAX_CACHE_FILE = 1000;

    using Entries = std::vector<std::pair<std::string, int64_t>>;  // key, expiry; insertion order

    void SaveCache(const std::string& key, const std::string& data);  // DEFAULT_CACHE_TIME
    void SaveCache(const std::string& key, const std::string& data, int64_t expired);
    // The stored text (with its line break), or nullopt when unknown, expired (earlier than now) or
    // its file is missing.
    std::optional<std::string> ReadCache(const std::string& key);
    // Forgets the key and deletes its file; the index is rewritten at the next save. False only for a
    // refused key.
    bool ClearCache(const std::string& key);

    const Entries& cacheFileDic() const { return entries_; }
    bool isSaved = false;  // false while a save is under way

    static bool IsValidKey(const std::string& key);
    std::string Folder() const { return folder_; }
    std::string EntryPath(const std::string& key) const;

    // The index codec. ParseIndex: nullopt (why in `error`) for a damaged file; bad keys are dropped
    // and a key named twice keeps its last value.
    static std::optional<Entries> ParseIndex(const std::string& bytes, std::string* error = nullptr);
    static std::string WriteIndex(const Entries& entries);

    SimpleCache();

private:
    void Erase(const std::string& key);

    std::string folder_;
    Entries entries_;
};
