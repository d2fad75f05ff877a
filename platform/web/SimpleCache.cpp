/*
 * Keeps replies on disk with an expiry time for each key. The constructor loads the index into
 * entries_, which then answers every lookup; the reply texts stay in their files until ReadCache
 * asks for them. SaveCache updates entries_, writes the entry file and then the whole index.
 * Reader and the Put functions are the two halves of the binary codec, so a change of format must
 * be made in both. Input from disk is checked for bounds, depth and key form before it reaches
 * entries_.
 */
#include "platform/web/SimpleCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "foundation/util/CorvaUtil.h"

namespace {

constexpr uint8_t TAG_OBJECT = 2;
constexpr uint8_t TAG_NUMBER = 4;
// Bounds the recursion of ReadNode, so a damaged file cannot exhaust the stack. The root is at
// depth 0.
constexpr int MAX_DEPTH = 16;
// Expiry times are kept well inside int64 so that adding a time span never wraps.
constexpr int64_t EXPIRY_LIMIT = int64_t{1} << 62;

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

// [SECTION] Index reader: every read checks the bytes left
struct Node {
    uint8_t tag = 0;
    double number = 0.0;
    std::vector<std::pair<std::string, Node>> members;
};

// A cursor over the index bytes. It keeps a reference, so the string must outlive the reader.
// After a false result the node may be partly filled and must not be used.
class Reader {
public:
    explicit Reader(const std::string& bytes) : data_(bytes) {}

    bool ReadNode(Node& node, int depth) {
        if (depth > MAX_DEPTH) return Fail("objects nested too deep");
        uint8_t tag = 0;
        if (!ReadByte(tag)) return false;
        node.tag = tag;
        if (tag == TAG_NUMBER) {
            uint64_t bits = 0;
            if (!ReadLE(bits, 8)) return false;
            // The bits are copied, not converted: the eight bytes are the double itself.
            std::memcpy(&node.number, &bits, sizeof bits);
            // NaN would pass through std::clamp in ParseIndex, and converting it to int64_t is
            // undefined.
            if (!std::isfinite(node.number)) return Fail("a number is not finite");
            return true;
        }
        if (tag != TAG_OBJECT) return Fail("unknown tag " + std::to_string(tag));
        uint64_t raw = 0;
        if (!ReadLE(raw, 4)) return false;
        const int32_t count = static_cast<int32_t>(static_cast<uint32_t>(raw));
        if (count < 0) return Fail("negative member count");
        // A member takes at least 6 bytes (name length, tag, an empty object's count).
        if (static_cast<std::size_t>(count) > Left() / 6) return Fail("member count past the end");
        node.members.reserve(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            std::string name;
            if (!ReadString(name)) return false;
            Node value;
            if (!ReadNode(value, depth + 1)) return false;
            node.members.emplace_back(std::move(name), std::move(value));
        }
        return true;
    }

    const std::string& Error() const { return error_; }

private:
    std::size_t Left() const { return data_.size() - pos_; }

    bool Fail(std::string why) {
        // The first reason is kept, with the position at which reading stopped.
        if (error_.empty()) error_ = std::move(why) + " at byte " + std::to_string(pos_);
        return false;
    }
    bool ReadByte(uint8_t& out) {
        if (Left() < 1) return Fail("truncated");
        out = static_cast<uint8_t>(data_[pos_++]);
        return true;
    }
    bool ReadLE(uint64_t& out, int bytes) {
        if (Left() < static_cast<std::size_t>(bytes)) return Fail("truncated");
        out = 0;
        // The cast to uint8_t prevents sign extension: a char of 0xFF would otherwise set all the
        // higher bits too.
        for (int i = 0; i < bytes; ++i) out |= uint64_t{static_cast<uint8_t>(data_[pos_++])} << (8 * i);
        return true;
    }
    bool ReadString(std::string& out) {
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            if (i == 5) return Fail("string length over 5 bytes");
            uint8_t byte = 0;
            if (!ReadByte(byte)) return false;
            // The fifth byte supplies bits 28 to 31, so a value above 0x0F would not fit in 32
            // bits.
            if (i == 4 && byte > 0x0F) return Fail("string length out of range");
            // Bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) break;
        }
        // Keeps pos_ from passing the end, on which the unsigned subtraction in Left() relies.
        if (length > Left()) return Fail("string past the end");
        out.assign(data_, pos_, length);
        pos_ += length;
        return true;
    }

    const std::string& data_;
    std::size_t pos_ = 0;
    std::string error_;
};

void PutString(std::string& out, const std::string& text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    // The body runs at least once, so an empty string still gets its length byte, 0.
    do {
        uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        out += static_cast<char>(byte);
    } while (length != 0);
    out += text;
}

void PutLE(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

// [SECTION] Index codec
std::optional<SimpleCache::Entries> SimpleCache::ParseIndex(const std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<Entries> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    Reader reader(bytes);
    Node root;
    if (!reader.ReadNode(root, 0)) return fail(reader.Error());
    if (root.tag != TAG_OBJECT) return fail("the index is not an object");
    const Node* caches = nullptr;
    for (const auto& [name, value] : root.members) {
        // Without a break, the last member of this name counts. The pointer stays valid because
        // root is not changed afterwards.
        if (name == "caches") caches = &value;
    }
    if (caches == nullptr) return fail("no \"caches\" member");
    if (caches->tag != TAG_OBJECT) return fail("\"caches\" is not an object");
    Entries entries;
    for (const auto& [key, value] : caches->members) {
        if (value.tag != TAG_NUMBER || !IsValidKey(key)) {
            LOG_WARN("SimpleCache: index entry dropped (bad key or value)");
            continue;
        }
        // Fractions are cut toward zero (12.9 becomes 12), and the clamp to 2^62 either way keeps
        // the cast to int64_t defined.
        const double clamped = std::clamp(std::trunc(value.number), -static_cast<double>(EXPIRY_LIMIT),
                                          static_cast<double>(EXPIRY_LIMIT));
        auto same = [&](const auto& entry) { return entry.first == key; };
        // Removing the earlier entry before appending puts a repeated key at its last place: a=1,
        // b=2, a=3 reads as b=2, a=3.
        entries.erase(std::remove_if(entries.begin(), entries.end(), same), entries.end());
        entries.emplace_back(key, static_cast<int64_t>(clamped));
    }
    return entries;
}

std::string SimpleCache::WriteIndex(const Entries& entries) {
    std::string out;
    out += static_cast<char>(TAG_OBJECT);
    // The root has one member, "caches"; the count after its name is the number of entries.
    PutLE(out, 1, 4);
    PutString(out, "caches");
    out += static_cast<char>(TAG_OBJECT);
    PutLE(out, static_cast<uint32_t>(entries.size()), 4);
    for (const auto& [key, expiry] : entries) {
        PutString(out, key);
        out += static_cast<char>(TAG_NUMBER);
        // A double holds whole numbers exactly up to 2^53, far beyond present Unix times in
        // seconds; larger expiries may be rounded.
        const double number = static_cast<double>(expiry);
        uint64_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        PutLE(out, bits, 8);
    }
    return out;
}

// [SECTION] Cache
bool SimpleCache::IsValidKey(const std::string& key) {
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

SimpleCache::SimpleCache() : folder_(engine::DataFolder::File(DIR)) {
    const std::string index = folder_ + "/" + CACHE_FILE_DIC;
    engine::FileReadResult read = engine::AtomicFile::Read(index);
    // No index is the normal state before the first save, so nothing is logged.
    if (!read.exists) return;
    if (!read.ok) {
        LOG_ERROR("SimpleCache: cannot read the index: ", read.error, "; the cache starts empty");
        return;
    }
    std::string error;
    if (std::optional<Entries> entries = ParseIndex(read.bytes, &error)) {
        entries_ = std::move(*entries);
    } else {
        LOG_ERROR("SimpleCache: damaged index (", error, "); the cache starts empty");
    }
}

// Does not check the key. The methods here call it with keys that passed IsValidKey, either just
// before or on entering entries_.
std::string SimpleCache::EntryPath(const std::string& key) const {
    return folder_ + "/" + CorvaUtil::Base64Encode(key);
}

void SimpleCache::Erase(const std::string& key) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; }),
                   entries_.end());
}

void SimpleCache::SaveCache(const std::string& key, const std::string& data) {
    SaveCache(key, data, DEFAULT_CACHE_TIME);
}

// `expired` is a span in seconds from now, not a point in time; a negative one makes an entry that
// has already expired.
void SimpleCache::SaveCache(const std::string& key, const std::string& data, int64_t expired) {
    if (!IsValidKey(key)) {
        LOG_ERROR("SimpleCache: refused a key that is not an MD5 digest");
        return;
    }
    isSaved = false;
    // Tested before the key is looked up, so saving a key already held can also drop an entry.
    // From 1001 entries one goes, and a new key brings the count back to 1001.
    if (entries_.size() > MAX_CACHE_FILE) {
        // The first smallest expiry: the earliest entered among equal times.
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
        // Copied because erase invalidates `oldest`, while the name is still needed to delete the
        // file.
        const std::string dropped = oldest->first;
        entries_.erase(oldest);
        engine::AtomicFile::Remove(EntryPath(dropped));
    }
    // A key saved again moves to the end, which also makes it the latest among equal expiry times.
    Erase(key);
    const int64_t expiry = std::clamp(SaturatingAdd(expired, engine::Clock::UnixSeconds()), -EXPIRY_LIMIT, EXPIRY_LIMIT);
    entries_.emplace_back(key, expiry);
    std::string error;
    if (!data.empty()) {
        // Mode 0600 lets only the file's owner read and write it.
        if (!engine::AtomicFile::MakeFolders(folder_, &error) || !engine::AtomicFile::Write(EntryPath(key), data + "\n", 0600, &error)) {
            LOG_ERROR("SimpleCache: cannot write an entry: ", error);
        }
    }
    // The whole index is written at each save, which also records the keys ClearCache has removed
    // since the last one.
    if (!engine::AtomicFile::MakeFolders(folder_, &error) ||
        !engine::AtomicFile::Write(folder_ + "/" + CACHE_FILE_DIC, WriteIndex(entries_), 0600, &error)) {
        LOG_ERROR("SimpleCache: cannot write the index: ", error);
    }
    isSaved = true;
}

std::optional<std::string> SimpleCache::ReadCache(const std::string& key) {
    if (!IsValidKey(key)) {
        LOG_ERROR("SimpleCache: refused a key that is not an MD5 digest");
        return std::nullopt;
    }
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    // An expiry of 100 is still valid at second 100 and expired at 101. The expired entry stays in
    // entries_ until it is replaced, cleared or dropped by a save.
    if (it == entries_.end() || it->second < engine::Clock::UnixSeconds()) {
        LOG_INFO("Cache is expired or not exit!");
        return std::nullopt;
    }
    engine::FileReadResult read = engine::AtomicFile::Read(EntryPath(key));
    if (!read.ok) return std::nullopt;
    return read.bytes;
}

bool SimpleCache::ClearCache(const std::string& key) {
    if (!IsValidKey(key)) {
        LOG_ERROR("SimpleCache: refused a key that is not an MD5 digest");
        return false;
    }
    // The index on disk may still name the key after a restart, but with its file deleted
    // ReadCache returns nullopt.
    Erase(key);
    engine::AtomicFile::Remove(EntryPath(key));
    return true;
}
