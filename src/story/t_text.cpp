/*
 * Start launches StartText, which adds to whatever MyText already holds and calls ButtonClick
 * after each character.
 */
#include "story/t_text.h"

#include "platform/audio/audio_source.h"
#include "platform/core/text.h"

HS_REGISTER(T_Text, hs::Component) {
    c.field("Statement", &T_Text::Statement);
    c.field("MyText", &T_Text::MyText);
    c.field("clip", &T_Text::clip);
    c.op("ButtonClick", &T_Text::ButtonClick);
    c.op("StartText", &T_Text::StartText);
}

void T_Text::Start() { StartRoutine(StartText()); }

void T_Text::ButtonClick() {
    // Without an AudioSource on the object the typing goes on silently.
    if (auto* source = GetComponent<hs::AudioSource>()) source->PlayOneShot(clip, 0.8f);
}

hs::Routine T_Text::StartText() {
    std::string statement = Statement;  // typed as it was when typing began
    // Steps by whole UTF-8 characters, so a multi-byte letter is never added in halves.
    for (std::string_view ch : hs::Utf8Characters(statement)) {
        MyText->text += ch;
        ButtonClick();
        co_await hs::Wait(0.02);
    }
}
