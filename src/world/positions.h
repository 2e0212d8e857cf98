/*
 * Holds a list of place records, each with one object reference per family member, filled through
 * the registry by field name.
 */
#pragma once
// The family's places, as authored; nothing reads them.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

struct OtherPositions {
    hs::Ref<hs::Object> SonPosition, DaughterPosition, MomPosition, DadPosition;
    // Names the record's fields for the registry, so that Positions can register a whole vector of
    // them.
    static void Describe(hs::RecordBuilder<OtherPositions>& r) {
        r.field("SonPosition", &OtherPositions::SonPosition);
        r.field("DaughterPosition", &OtherPositions::DaughterPosition);
        r.field("MomPosition", &OtherPositions::MomPosition);
        r.field("DadPosition", &OtherPositions::DadPosition);
    }
};

class Positions : public hs::Component {
    HS_COMPONENT(Positions)
public:
    std::vector<OtherPositions> otherPositions;
    hs::Ref<GameManager> GM;  // looked up when the scene starts

    void Start() override;
};
