/*
 * Holds a JSON object in memory as the working copy of one file and writes it back whole. Load and
 * Save do the file access, state changes and logging, while the virtual Decode and Encode turn
 * bytes into values and back. Only the Ready state lets Save write, so a failed load blocks saving
 * until a later Load succeeds or DeleteFile removes the file.
 */
#include "engine/storage/KeyValueFile.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

KeyValueFile::KeyValueFile(std::string path) : path_(std::move(path)) {}

KeyValueFile::~KeyValueFile() = default;

bool KeyValueFile::Load() {
    // Emptied before the read, so a reload drops unsaved changes and a failed one leaves no stale
    // values.
    values_ = nlohmann::json::object();
    error_.clear();
    FileReadResult file = AtomicFile::Read(path_, MAX_FILE_BYTES);
    std::string error;
    if (!file.exists) {
        if (!OnMissingFile(error)) {
            state_ = State::Failed;
            error_ = error;
            LOG_ERROR(error_);
            return false;
        }
        state_ = State::Ready;
        return true;
    }
    if (!file.ok) {
        state_ = State::Failed;
        error_ = file.error;
        LOG_ERROR(error_);
        return false;
    }
    nlohmann::json values;
    // Decoding goes into a local, so a half-filled result never reaches values_. Valid JSON that
    // is not an object, such as [1, 2], fails here with error still empty.
    if (Decode(file.bytes, values, error) && values.is_object()) {
        values_ = std::move(values);
        state_ = State::Ready;
        return true;
    }
    if (error.empty()) error = Log::Concat("the file ", path_, " does not hold a key-value object");
    if (OnUnreadableFile(error)) {
        state_ = State::Ready;
        return true;
    }
    state_ = State::Failed;
    error_ = error;
    LOG_ERROR(error_);
    return false;
}

void KeyValueFile::EnsureLoaded() {
    // A Failed store is not read again on access; Set then changes memory only.
    if (state_ == State::Unloaded) Load();
}

bool KeyValueFile::Has(const std::string& key) {
    EnsureLoaded();
    return values_.contains(key);
}

const nlohmann::json* KeyValueFile::Find(const std::string& key) {
    EnsureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void KeyValueFile::Set(const std::string& key, nlohmann::json value) {
    EnsureLoaded();
    values_[key] = std::move(value);
}

void KeyValueFile::Erase(const std::string& key) {
    EnsureLoaded();
    values_.erase(key);
}

void KeyValueFile::Clear() {
    EnsureLoaded();
    values_ = nlohmann::json::object();
}

std::vector<std::string> KeyValueFile::Keys() {
    EnsureLoaded();
    std::vector<std::string> keys;
    for (auto it = values_.begin(); it != values_.end(); ++it) keys.push_back(it.key());
    return keys;
}

bool KeyValueFile::Save() {
    EnsureLoaded();
    if (state_ != State::Ready) {
        LOG_ERROR("not saving ", path_, ": it could not be read at load (", error_, ")");
        return false;
    }
    std::string text;
    try {
        // With the strict handler, text that is not valid UTF-8 throws here, before the file is
        // touched.
        text = values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    } catch (const nlohmann::json::exception& e) {
        LOG_ERROR("not saving ", path_, ": ", e.what());
        return false;
    }
    std::string bytes, error;
    if (!Encode(text, bytes, error) || !AtomicFile::Write(path_, bytes, FileMode(), &error)) {
        LOG_ERROR("not saving ", path_, ": ", error);
        return false;
    }
    return true;
}

bool KeyValueFile::DeleteFile() {
    // The values go even when the removal fails; the state then stays as it was.
    values_ = nlohmann::json::object();
    std::string error;
    if (!AtomicFile::Remove(path_, &error)) {
        LOG_ERROR(error);
        return false;
    }
    state_ = State::Ready;
    error_.clear();
    return true;
}

}  // namespace engine
