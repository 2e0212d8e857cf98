#pragma once
// The football match of level 4, on the ball itself (a Rigidbody tagged
// "FootBall"). Each pass button starts a kick: the player kicks, the keeper
// plays its catch and freezes where its patrol had taken it, and the ball is
// pushed by fixed forces in world axes, so whether it scores depends on when
// the player kicked. Touching the body tagged "Goal" counts a goal (once per
// kick), touching the keeper's body tagged "Defended" shows the save. Five
// goals start the success sequence; a kick spends one of TotalChances, and
// once fewer chances are left than goals still needed the match is lost.
// Between kicks the screen fades and ball, keeper, cameras and player are
// put back at rest.
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/label.h"

class GameManager;

class FootBall : public hs::Component {
    HS_COMPONENT(FootBall)
public:
    hs::Ref<hs::Object> Daughter;
    hs::Ref<hs::Object> Son;
    hs::Ref<hs::Object> KickControls;  // hidden for the length of a kick
    hs::Ref<hs::Object> Player;        // the current player character, taken at the scene start
    std::string kick;                  // the player's kick state
    hs::Ref<GameManager> GM;
    std::vector<hs::Ref<hs::Object>> Cameras;  // match, kick, flight
    hs::Ref<hs::Label> Ins;                    // goals remaining, or the pass prompt
    hs::Ref<hs::Object> Win;
    hs::Ref<hs::Object> Defended;
    hs::Ref<hs::Object>
        Keeper;  // its own Animator drives its patrol; its first child plays the catch
    hs::Ref<hs::Object> KeeperPosition;  // not read
    hs::Ref<hs::Object> FootballPosition;
    int32_t TotalChances = 8;
    int32_t count = 5;  // goals still needed
    bool hit = false;   // a kick is under way and has not scored yet

    static constexpr int32_t kChances = 8;
    static constexpr int32_t kGoals = 5;

    void Start() override;
    void OnCollisionEnter(hs::Object& other) override;
    void FatherToDaughter();
    void FatherToSon();
    hs::Routine FatherKickingDaughter();
    hs::Routine FatherKickingSon();

private:
    // What tells the two kicks apart.
    struct Pass {
        hs::Ref<hs::Object> FootBall::*receiver;  // the ball turns to face this child
        float forward;                            // the second push, along world z
        float spin;                               // the torque about the ball's own up axis
    };
    static const Pass kToDaughter;
    static const Pass kToSon;

    hs::Routine Kick(const Pass& pass);
    void ShowGoalsRemaining();
    void PutBackAtRest();
};
