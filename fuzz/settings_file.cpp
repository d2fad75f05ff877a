// The sealed settings file "settings.dat". The first byte chooses what the rest is: the file's bytes as
// they are (the seal's checks), or a text sealed with the store's key (the JSON behind the seal).
#include <array>
#include <cmath>
#include <cstring>
#include <sodium.h>

#include "data/settings/SettingValueForms.h"
#include "engine/storage/SecretBoxStore.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTarget.h"

namespace {

constexpr char MAGIC[5] = {'I', 'H', 'S', 'B', 1};  // the store's file header
const std::array<unsigned char, crypto_secretbox_KEYBYTES> KEY = {7, 1, 9, 3};

std::string Seal(std::string_view text) {
    std::string bytes(sizeof MAGIC + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size(), '\0');
    std::memcpy(bytes.data(), MAGIC, sizeof MAGIC);
    auto* nonce = reinterpret_cast<unsigned char*>(bytes.data() + sizeof MAGIC);  // zero nonce: a fixed test key
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(bytes.data() + sizeof MAGIC + crypto_secretbox_NONCEBYTES),
                          reinterpret_cast<const unsigned char*>(text.data()), text.size(), nonce, KEY.data());
    return bytes;
}

}  // namespace

FUZZ_TARGET(settings_file) {
    if (size == 0) return 0;
    FUZZ_CHECK(sodium_init() >= 0);
    const std::string path = (fuzz::ScratchFolder() / "settings.dat").string();
    const std::string_view rest = fuzz::Text(data + 1, size - 1);
    FUZZ_CHECK(fuzz::WriteScratch(path + ".key", std::string_view(reinterpret_cast<const char*>(KEY.data()), KEY.size())));
    FUZZ_CHECK(fuzz::WriteScratch(path, (data[0] & 1) ? std::string(rest) : Seal(rest)));
    engine::SecretBoxStore store(path);
    const bool ready = store.Load();
    FUZZ_CHECK(ready == (store.GetState() == engine::KeyValueFile::State::Ready));
    if (!ready) FUZZ_CHECK(!store.Save());  // an unreadable file is never replaced
    for (const std::string& key : store.Keys()) {
        const nlohmann::json* value = store.Find(key);
        (void)SettingValueForms::AsInt(value);
        if (auto f = SettingValueForms::AsFloat(value)) FUZZ_CHECK(std::isfinite(*f));
        if (auto text = SettingValueForms::AsString(value)) {
            (void)SettingValueForms::ParseIntList(*text);
            (void)SettingValueForms::ParseDateTime(*text);
        }
    }
    return 0;
}
