/*
 * Reads the campaign tables and the theme list from the root folder and turns each broken rule
 * into a line of text instead of stopping at the first. The two checks are independent and may run
 * in either order, but both append to the same problem list and neither clears it, so running one
 * twice on an object repeats its lines. The theme check also gathers the known theme types it
 * meets, so that list stays empty until it has run.
 */
#include "tests/content/QuestContentLint.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/content/ContentLint.h"

void QuestContentLint::CheckCampaign() {
    ContentLint tables(root_);
    // Rows from all the files are pooled by type before any numbering is checked, so a chain may
    // be spread over several files and is still judged as one.
    std::map<long long, std::vector<long long>> stepsByType;
    for (const char* name : CAMPAIGN_FILES) {
        const std::string file = std::string(name) + ".csv";
        const ContentLint::Table* t = tables.Load("CSV/Imports/" + file);
        if (t == nullptr) {
            problems_.push_back(file + ": missing");
            continue;
        }
        for (std::size_t row = 0; row < t->rows.size(); ++row) {
            try {
                // std::stoll throws when a cell has no leading number or one out of range. The row
                // is then reported and its step left out, so the chain may also be reported for
                // the gap: 1, x, 3 leaves 1, 3.
                stepsByType[std::stoll(t->Cell(row, "QuestType"))].push_back(std::stoll(t->Cell(row, "QuestId")));
            } catch (const std::exception&) {
                problems_.push_back(file + " line " + std::to_string(t->lines[row]) + ": QuestType or QuestId is not a number");
            }
        }
    }
    for (auto& [type, steps] : stepsByType) {
        std::vector<long long> sorted = steps;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            // After sorting, index i must hold i + 1, which catches repeats and gaps alike: 1, 1,
            // 3 fails at index 1 (1 instead of 2), and 1, 2, 4 at index 2 (4 instead of 3).
            if (sorted[i] != static_cast<long long>(i) + 1) {
                problems_.push_back("quest type " + std::to_string(type) + ": steps are not numbered 1.." +
                                    std::to_string(sorted.size()) + " (step " + std::to_string(sorted[i]) + ")");
                // One line per chain is enough, since a single gap puts the steps after it out of
                // place too.
                break;
            }
        }
    }
}

void QuestContentLint::CheckThemes() {
    std::ifstream in(root_ + "/Config/tme_actcfg.json", std::ios::binary);
    if (!in) {
        problems_.push_back("Config/tme_actcfg.json: missing");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so it is reported by the check below like a missing list.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object() || !doc.contains("context") || !doc["context"].is_array()) {
        problems_.push_back("Config/tme_actcfg.json: no \"context\" list");
        return;
    }
    std::set<long long> ids;
    for (const nlohmann::json& theme : doc["context"]) {
        if (!theme.contains("id") || !theme["id"].is_number_integer()) {
            problems_.push_back("Config/tme_actcfg.json: a theme without an integer id");
            continue;
        }
        const long long id = theme["id"].get<long long>();
        if (!ids.insert(id).second) problems_.push_back("Config/tme_actcfg.json: theme " + std::to_string(id) + " is listed twice");
        // A theme without the key gets an empty string and is reported as unknown type "".
        const std::string type = theme.value("themeType", std::string());
        if (type != "GrassArena" && type != "SnowArena") {
            problems_.push_back("Config/tme_actcfg.json: theme " + std::to_string(id) + " has unknown type \"" + type + "\"");
        } else if (std::find(themeTypes_.begin(), themeTypes_.end(), type) == themeTypes_.end()) {
            // Each type is kept once, in the order of its first appearance in the list.
            themeTypes_.push_back(type);
        }
    }
    if (ids.count(1) == 0) problems_.push_back("Config/tme_actcfg.json: theme 1 is missing");
}
