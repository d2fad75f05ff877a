/*
 * Registers a template for each dialog in one table, so that a dialog can be opened by name even
 * before it has content of its own. Register walks the table, gives the ordinary dialogs a titled
 * frame with a close cross, and leaves the message dialogs to RegisterMessageDialogs. A dialog
 * with its own template uses the same path, and a later registration replaces an earlier one, so
 * such templates must be registered after this one.
 */
#include "content/dialogs/DialogTemplates.h"

#include <algorithm>
#include <cctype>

#include "content/dialogs/DialogLayout.h"
#include "engine/core/TemplateRegistry.h"
#include "ui/dialog/DialogUtil.h"

namespace {

// Every dialog of the game, with the size of its frame (reference pixels of a 1080 x 1920 screen).
struct DialogEntry {
    const char* name;
    glm::vec2 frame;
};
// Names lists all entries, but the frame sizes serve only the frame-only dialogs. The message
// dialogs repeat their sizes in their own builders, so a change here does not reach them.
const DialogEntry kDialogs[] = {
    {"BagDialog", {980, 1400}},          {"BattleConfigGuideDialog", {900, 700}}, {"CardDialog", {900, 1100}},
    {"ChapterListDialog", {980, 1500}},  {"ChapterRewardDialog", {900, 900}},     {"ChapterUnlockGuideDialog", {900, 700}},
    {"CommonGuideDialog", {900, 700}},   {"CommonMsgDialog", {860, 620}},         {"ConfirmDialog", {860, 560}},
    {"DragGuideDialog", {900, 700}},     {"EquipmentDetailsDialog", {940, 1100}}, {"EquipmentEnhanceDialog", {940, 1200}},
    {"GameEndDialog", {940, 1100}},      {"GamePauseDialog", {800, 700}},         {"HeroBoxDialog", {940, 1000}},
    {"HeroDetailDialog", {980, 1500}},   {"LoadingDialog", {520, 240}},           {"MergeCardDialog", {980, 1400}},
    {"MergeCardSuccessDialog", {900, 1000}}, {"MiscDetailDialog", {860, 700}},    {"NotEnoughGoodsDialog", {860, 620}},
    {"OfflineRewardDialog", {900, 1000}}, {"OpenChestDialog", {900, 1000}},       {"QuestDialog", {980, 1400}},
    {"RateUsDialog", {860, 700}},        {"SelectEquipmentDialog", {980, 1400}},  {"SettingDialog", {800, 640}},
    {"TavernDialog", {980, 1500}},       {"TenCardDialog", {980, 1300}},          {"TestBattleDialog", {900, 1000}},
    {"TipsDialog", {900, 150}},
};

// Must name the same five dialogs that RegisterMessageDialogs registers. One listed here but not
// registered there would have no template from either place.
bool IsMessageDialog(const std::string& name) {
    return name == "TipsDialog" || name == "ConfirmDialog" || name == "CommonMsgDialog" || name == "SettingDialog" ||
           name == "LoadingDialog";
}

// The frame and title of a dialog whose feature has not given it its class and content yet. Its root
// carries the base dialog, so it opens, stacks and closes like the rest.
void BuildFrameOnly(engine::SceneObject& root, const DialogEntry& entry) {
    auto* dialog = root.AddComponent<Dialog<>>();
    UiBuilder frame = DialogLayout::Frame(root, *dialog, entry.frame, DialogTemplates::TitleKey(entry.name));
    DialogLayout::CloseCross(frame, *dialog);
}

}  // namespace

const std::vector<std::string>& DialogTemplates::Names() {
    // Built and sorted once, on the first call; later calls return the same vector, so the
    // reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const DialogEntry& entry : kDialogs) out.emplace_back(entry.name);
        std::sort(out.begin(), out.end());
        return out;
    }();
    return names;
}

std::string DialogTemplates::TitleKey(const std::string& name) {
    if (name == "TipsDialog" || name == "CommonMsgDialog" || name == "LoadingDialog") return "";  // texts come with the call
    // "HeroBoxDialog" -> "hero_box_title"
    std::string stem = name.substr(0, name.size() - std::string("Dialog").size());
    // The last six characters were cut without a check, so the name has to end in "Dialog".
    // "MergeCardSuccessDialog" leaves "MergeCardSuccess" and gives "merge_card_success_title".
    std::string key;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        const char c = stem[i];
        // Each capital except the first starts a new word; the i > 0 test prevents a leading
        // underscore.
        if (std::isupper(static_cast<unsigned char>(c)) && i > 0) key += '_';
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key + "_title";
}

void DialogTemplates::Register() {
    for (const DialogEntry& entry : kDialogs) {
        if (IsMessageDialog(entry.name)) continue;
        // The entry is captured by value, so the builder carries its own name and size whenever
        // the registry runs it.
        engine::TemplateRegistry::Register(std::string(DialogUtil::FOLDER) + entry.name,
                                           [entry](engine::SceneObject& root) { BuildFrameOnly(root, entry); });
    }
    RegisterMessageDialogs();
}
