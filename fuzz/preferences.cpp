// The plain preference file "prefs.json": loaded whole, then every value read in every form the game
// reads values in.
#include <cmath>
#include <fstream>

#include "data/settings/SettingValueForms.h"
#include "engine/storage/PreferenceStore.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTarget.h"

namespace {

void ReadEveryForm(engine::KeyValueFile& store) {
    for (const std::string& key : store.Keys()) {
        const nlohmann::json* value = store.Find(key);
        (void)SettingValueForms::AsInt(value);
        // AsFloat may refuse a value with an empty result, but a float it does give must be
        // finite. 1e300, for instance, is a valid JSON number too large for a float.
        if (auto f = SettingValueForms::AsFloat(value)) FUZZ_CHECK(std::isfinite(*f));
        (void)SettingValueForms::AsBool(value);
        if (auto text = SettingValueForms::AsString(value)) {
            (void)SettingValueForms::ParseIntList(*text);
            (void)SettingValueForms::ParseDateTime(*text);
        }
    }
}

}  // namespace

FUZZ_TARGET(preferences) {
    const std::string path = (fuzz::ScratchFolder() / "prefs.json").string();
    // The scratch folder is shared by all inputs of the process, so a ".corrupt" file beside the
    // preferences is removed before each run and cannot carry over into the next one.
    std::filesystem::remove(path + ".corrupt");
    FUZZ_CHECK(fuzz::WriteScratch(path, fuzz::Text(data, size)));
    engine::PreferenceStore store(path);
    store.Load();
    ReadEveryForm(store);
    return 0;
}
