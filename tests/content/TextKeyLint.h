#pragma once
// [SECTION] TextKeyLint
// Collects the text keys the game looks up, so the language lint checks exactly those:
//   - calls in the sources with a literal key: LocalizedText::Text("..."), LocalizedText::Format("...",
//     ...) and LanguageManager::Instance().Get("...");
//   - the LocalizedText of every registered template, built under an inactive holder (no hook runs).
// Each key maps to the first place that uses it ("ui/dialog/TipsDialog.cpp:12", "Dialogs/BagDialog").

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace textkeys {

std::map<std::string, std::string> FromSources(const std::filesystem::path& root, const std::vector<std::string>& folders);
// The keys in one file's text (tests plant calls in a string).
std::map<std::string, std::string> FromText(const std::string& text, const std::string& where);
std::map<std::string, std::string> FromTemplates();

}  // namespace textkeys
