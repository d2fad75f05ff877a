#pragma once
// [SECTION] KeyValueFile
// A small key-value map kept in memory and written to one file as a whole. Values are JSON values
// (numbers, texts, booleans), so a reader can tell an int from a text. The file is loaded on first
// access; Save replaces it atomically. Subclasses choose the file's encoding (plain JSON, secret box).
// Main thread only.

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class KeyValueFile {
public:
    enum class State {
        Unloaded,  // nothing read yet; the first access loads
        Ready,     // values are those of the file (empty when there was none)
        Failed,    // the file exists but cannot be read: values are empty and Save refuses to overwrite it
    };

    // A key-value file larger than this is refused at load (Failed, never overwritten).
    static constexpr std::size_t MAX_FILE_BYTES = 1u << 20;  // 1 MiB

    explicit KeyValueFile(std::string path);
    virtual ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    // Loads now (again). Returns true when Ready. On failure Error() names the file and the cause.
    bool Load();
    State GetState() const { return state_; }
    const std::string& Error() const { return error_; }
    const std::string& Path() const { return path_; }

    // [SECTION] values (each loads first when Unloaded)
    bool Has(const std::string& key);
    const nlohmann::json* Find(const std::string& key);  // nullptr when absent; valid until the next change
    void Set(const std::string& key, nlohmann::json value);
    void Erase(const std::string& key);
    void Clear();
    std::vector<std::string> Keys();

    // Writes every value to the file (atomic replace). Refuses when Failed, so an unreadable file is
    // never replaced by an empty one. Errors are logged and returned false.
    bool Save();
    // Forgets every value and deletes the file. A Failed store becomes Ready (empty) afterwards.
    bool DeleteFile();

protected:
    // bytes: the whole file. Fill values (a JSON object) or return false with an error text.
    virtual bool Decode(const std::string& bytes, nlohmann::json& values, std::string& error) = 0;
    // text: the values as compact JSON. Fill bytes or return false with an error text.
    virtual bool Encode(const std::string& text, std::string& bytes, std::string& error) = 0;
    // Called by Load when there is no file; may fail (for example a key file without its data file
    // is fine, a data file without its key file is not, but that is decided in Decode).
    virtual bool OnMissingFile(std::string& /*error*/) { return true; }
    // Called by Load when Decode failed. Returning true means the subclass dealt with the file (for
    // example moved it aside) and the store starts empty instead of Failed.
    virtual bool OnUnreadableFile(const std::string& /*error*/) { return false; }
    virtual unsigned FileMode() const { return 0600; }

private:
    void EnsureLoaded();

    std::string path_;
    State state_ = State::Unloaded;
    std::string error_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
