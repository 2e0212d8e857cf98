#pragma once
// A waypoint on the prize-winners' path, serving two named characters: the
// one whose object name is name3 (or else name2) arriving plays the prize
// animation, has its own objects switched and walks on to its next point.
// The volume stays; a second character arriving while the first is served
// takes over `temp`, and the running service goes on with the newer one.
#include <string>
#include <vector>

#include "platform/core/registry.h"

class PrizeTake : public hs::Component {
    HS_COMPONENT(PrizeTake)
public:
    std::string name3;
    hs::Ref<hs::Object> dest3;
    std::vector<hs::Ref<hs::Object>> EnableObjects3;
    std::vector<hs::Ref<hs::Object>> DisableObjects3;
    hs::Ref<hs::Object> temp;  // the character being served
    std::string Anim;          // the prize state, for both characters
    std::string name2;
    hs::Ref<hs::Object> dest2;
    std::vector<hs::Ref<hs::Object>> EnableObjects2;
    std::vector<hs::Ref<hs::Object>> DisableObjects2;

    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine NavigationNext3();
    hs::Routine NavigationNext2();
    void Enables3();
    void Disables3();
    void Enables2();
    void Disables2();

private:
    // One served character's own fields.
    struct Service {
        hs::Ref<hs::Object> PrizeTake::*dest;
        std::vector<hs::Ref<hs::Object>> PrizeTake::*enables;
        std::vector<hs::Ref<hs::Object>> PrizeTake::*disables;
    };
    static const Service kThree;
    static const Service kTwo;

    hs::Routine Serve(const Service& service);
};
