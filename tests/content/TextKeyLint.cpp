/*
 * Gathers text keys from two places, source text and instantiated templates, and returns each set
 * as a map from key to place of use. FromSources reads every listed file whole and hands it to
 * FromText, which scans it line by line with one regular expression. All the maps are filled with
 * emplace, which never overwrites, so the first place found for a key stays.
 */
#include "tests/content/TextKeyLint.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "tests/content/SourceTree.h"
#include "ui/lang/LocalizedText.h"

namespace textkeys {

std::map<std::string, std::string> FromText(const std::string& text, const std::string& where) {
    // Group 2 is the key. It needs at least one character and no backslash, so an empty literal,
    // an escaped one or a variable argument does not match. The name and the literal must share a
    // line, because matching runs per line.
    static const std::regex call(
        R"((LocalizedText::Text|LocalizedText::Format|LanguageManager::Instance\(\)\s*\.\s*Get)\s*\(\s*"([^"\\]+)\")");
    std::map<std::string, std::string> keys;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::size_t first = line.find_first_not_of(" \t");
        // Only a line that starts with // is dropped; it has already been counted, so later line
        // numbers stay right.
        if (first != std::string::npos && line.compare(first, 2, "//") == 0) continue;  // a comment line
        for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it) {
            keys.emplace((*it)[2].str(), where + ":" + std::to_string(number));
        }
    }
    return keys;
}

std::map<std::string, std::string> FromSources(const std::filesystem::path& root, const std::vector<std::string>& folders) {
    std::map<std::string, std::string> keys;
    for (const std::filesystem::path& file : sourcetree::Sources(root, folders)) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // The place is relative to the root, so it reads the same wherever the tree is checked
        // out.
        for (auto& [key, where] : FromText(text.str(), std::filesystem::relative(file, root).string())) {
            keys.emplace(key, where);
        }
    }
    return keys;
}

std::map<std::string, std::string> FromTemplates() {
    std::map<std::string, std::string> keys;
    engine::SceneObject* holder = engine::SceneObject::Create("TextKeyLint");
    holder->SetActive(false);
    for (const std::string& path : engine::TemplateRegistry::Paths()) {
        engine::SceneObject* made = engine::SceneObject::Instantiate(path, holder);
        if (made == nullptr) continue;
        for (const LocalizedText* text : made->GetComponentsInChildren<LocalizedText>(true)) {
            if (!text->localizedKey.empty()) keys.emplace(text->localizedKey, path);
        }
        engine::SceneObject::Destroy(made);
    }
    engine::SceneObject::Destroy(holder);
    return keys;
}

}  // namespace textkeys
