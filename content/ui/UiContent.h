#pragma once
// [SECTION] UiContent
// The UI toolkit's object templates: the coin and gem icons of the currency flights and the start-up
// bootstrap.
class UiContent {
public:
    static void Register();
};
