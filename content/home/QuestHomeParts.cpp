#include "content/home/QuestHomeParts.h"

#include "engine/ui/Image.h"
#include "meta/quest/QuestEntry.h"
#include "ui/UiBuilder.h"

void QuestHomeParts::Build(UiBuilder& page) {
    UiBuilder entryNode = page.Child("questEntry").TopRight(40, 200).Size(180, 120)
                              .Sliced(UiBuilder::BUTTON_YELLOW);
    auto* entry = entryNode.Object().AddComponent<QuestEntry>();
    const engine::Ref<QuestEntry> ref(entry);
    entryNode.Button([ref] {
        if (ref) ref->OnEntryClick();
    });
    entryNode.Child("label").Stretch(6).Label("quest_entry", 30, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
    engine::Ref<engine::Image> dot;
    entryNode.Child("redDot").TopRight(-6, -6).Size(36, 36).Image("Sprites/UI/red_dot").Out(entry->redDot).Out(dot);
    if (dot) dot->SetRaycastTarget(false);
}
