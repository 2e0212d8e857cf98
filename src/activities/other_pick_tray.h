#pragma once
// Another character's tray chore: the character whose object is named
// CharacterName walking in picks the tray up (or puts it down, DropTray) a
// second later, the chore's lists are switched, and a second after that the
// character walks on to NextDestination when one is set. The volume stays
// and serves the character on every entry; other bodies pass unnoticed.
#include <string>

#include "activities/tray_chore.h"

class OtherPickTray : public TrayChore {
    HS_COMPONENT(OtherPickTray)
public:
    hs::Ref<hs::Object> NextDestination;  // optional
    std::string CharacterName;
    hs::Ref<hs::Object> Player;  // the character that entered

    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine Process();
};
