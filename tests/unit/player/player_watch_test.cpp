// Player, the proximity watcher: its distances to the two watched
// characters and the level controller's LevelFail when either is within 2.
#include <gtest/gtest.h>

#include "player/player.h"
#include "player_fixture.h"

namespace hs::testing {

// The watcher stays at the origin, so each expected distance is just the length of the character's
// position. The limit is strict: exactly 2 does not fail, 1.9 does, and (1, 1, 1) does at about
// 1.73.
TEST_F(PlayerFixture, PlayerRaisesLevelFailWithinTwoUnitsOfEitherCharacter) {
    struct Case {
        const char* name;
        Vec3 boy, girl;
        bool fails;
    } const cases[] = {
        {"both_far", {0, 0, 5}, {3, 0, 0}, false},
        {"boy_exactly_2", {0, 0, 2}, {0, 0, -9}, false},
        {"boy_close", {0, 0, 1.9f}, {0, 0, -9}, true},
        {"girl_close", {0, 0, 9}, {1, 1, 1}, true},
    };
    GameManager* gm = Controller(16);
    Object* boy = world().CreateObject("Boy");
    Object* girl = world().CreateObject("Girl");
    Object* me = Build("Father", {0, 0, 0}, [&](Object& o) {
        auto* watch = o.AddComponent<Player>();
        watch->Boy = boy;
        watch->Girl = girl;
    });
    auto* watch = me->GetComponent<Player>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so a flag raised by an earlier row cannot pass for this one's
        // result.
        gm->LevelFail = false;
        boy->SetPosition(c.boy);
        girl->SetPosition(c.girl);
        // The distances are read after a frame has run with the new positions.
        Frames(1);
        EXPECT_FLOAT_EQ(watch->distanceBoy, glm::length(c.boy));
        EXPECT_FLOAT_EQ(watch->distanceGirl, glm::length(c.girl));
        EXPECT_EQ(gm->LevelFail, c.fails);
    }
}

}  // namespace hs::testing
