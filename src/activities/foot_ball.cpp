/*
 * Plays the match as a series of kicks, each a single run of the Kick routine, while
 * OnCollisionEnter scores the ball's contacts in between. The two sides share count, the goals
 * still needed, and hit, which Kick sets and the first goal contact clears. Kick tests for defeat
 * only after the flight; the win is started from the contact itself. PutBackAtRest then readies
 * the scene for the next kick.
 */
#include "activities/foot_ball.h"

#include <string>

#include "activities/activity_steps.h"
#include "activities/activity_tags.h"
#include "level/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_access.h"
#include "platform/physics/rigidbody.h"

using namespace hs;

HS_REGISTER(FootBall, Component) {
    c.field("Daughter", &FootBall::Daughter);
    c.field("Son", &FootBall::Son);
    c.field("KickControls", &FootBall::KickControls);
    c.field("Player", &FootBall::Player);
    c.field("kick", &FootBall::kick);
    c.field("GM", &FootBall::GM);
    c.field("Cameras", &FootBall::Cameras);
    c.field("Ins", &FootBall::Ins);
    c.field("Win", &FootBall::Win);
    c.field("Defended", &FootBall::Defended);
    c.field("Keeper", &FootBall::Keeper);
    c.field("KeeperPosition", &FootBall::KeeperPosition);
    c.field("FootballPosition", &FootBall::FootballPosition);
    c.field("TotalChances", &FootBall::TotalChances);
    c.field("count", &FootBall::count);
    c.field("hit", &FootBall::hit);
    c.op("FatherToDaughter", &FootBall::FatherToDaughter);
    c.op("FatherToSon", &FootBall::FatherToSon);
    c.op("FatherKickingDaughter", &FootBall::FatherKickingDaughter);
    c.op("FatherKickingSon", &FootBall::FatherKickingSon);
}

// The pushes of a kick, in newtons along world axes, applied over one step.
static constexpr float kLeftPush = 3000;
static constexpr float kUpPush = 450;
static constexpr float kForwardPush = 300;

// The two passes differ in the sign of the forward push, +300 or -300, and in the spin: 300 * 100
// = 30000 here, 30 * 10 = 300 for the son.
const FootBall::Pass FootBall::kToDaughter{&FootBall::Daughter, kForwardPush, 300 * 100};
const FootBall::Pass FootBall::kToSon{&FootBall::Son, -kForwardPush, 30 * 10};

// Cameras: [0] between kicks, [1] from the kick to the push, [2] the flight.
enum Camera { kMatchCamera, kKickCamera, kFlightCamera };

void FootBall::Start() {
    GM = GameManager::Find(object().world());
    Player = GM->CurrentPlayer();
    AnimatorOf(*Player).applyRootMotion = true;
    // Sets both counters from the constants, whatever values the fields held before.
    TotalChances = kChances;
    count = kGoals;
    ShowGoalsRemaining();
}

void FootBall::FatherToDaughter() { StartRoutine(FatherKickingDaughter()); }
void FootBall::FatherToSon() { StartRoutine(FatherKickingSon()); }
Routine FootBall::FatherKickingDaughter() { return Kick(kToDaughter); }
Routine FootBall::FatherKickingSon() { return Kick(kToSon); }

// Takes one kick through wind-up (1.4 s), flight (4 s) and outcome. The routine holds `pass` by
// reference across its waits, so the Pass must outlive it; the two static ones do. KickControls
// stays hidden until PutBackAtRest, which keeps the buttons from starting an overlapping kick.
Routine FootBall::Kick(const Pass& pass) {
    hit = true;
    // The kick is taken: one chance is spent, whatever comes of it.
    --TotalChances;
    Rigidbody& ball = BodyOf(object());
    // PutBackAtRest leaves the ball kinematic, and forces do not move a kinematic body, so this
    // must come before the pushes.
    ball.isKinematic = false;
    Vec3 toReceiver = (this->*pass.receiver)->position() - object().position();
    // Turning the ball sets the up axis used for the torque below; the pushes follow world axes
    // and are not affected.
    object().SetRotation(QuatLookRotation(toReceiver));
    KickControls->SetActive(false);
    Cameras.at(kMatchCamera)->SetActive(false);
    Cameras.at(kKickCamera)->SetActive(true);
    AnimatorOf(*Player).Play(kick);
    co_await Wait(1.4);

    Require<Animator>(FirstChildOf(*Keeper)).Play("KeeperTake");
    Cameras.at(kKickCamera)->SetActive(false);
    Cameras.at(kFlightCamera)->SetActive(true);
    // Together the three pushes make (-3000, 450, 300) for the daughter's pass and (-3000, 450,
    // -300) for the son's.
    ball.AddForce(Vec3(-kLeftPush, 0, 0));
    ball.AddForce(Vec3(0, 0, pass.forward));
    ball.AddForce(Vec3(0, kUpPush, 0));
    ball.AddTorque(object().up() * pass.spin);
    Require<Animator>(*Keeper).SetEnabled(false);
    co_await Wait(4);

    Defended->SetActive(false);
    Win->SetActive(false);
    if (count <= 0) co_return;  // the match is won: the success sequence has the screen
    // Lost once the chances left cannot bring the goals still needed. Tested
    // when the kick's flight is over, so that a kick still on its way can score.
    if (TotalChances < count) {
        // For example, four misses from the start leave 4 chances for 5 goals and end the match,
        // while three leave 5 for 5 and play goes on.
        GM->StartRoutine(GM->LevelFailed());
        co_return;
    }
    // The fade runs on its own, and the jump back to rest comes one second into it.
    GM->StartRoutine(GM->fading());
    co_await Wait(1);
    PutBackAtRest();
}

void FootBall::PutBackAtRest() {
    Require<Animator>(*Keeper).SetEnabled(true);
    Object& keeperModel = FirstChildOf(*Keeper);
    Require<Animator>(keeperModel).Play("Idle");
    // Undoes any shift of the model relative to the keeper, whose own place is left to the patrol.
    keeperModel.SetLocalPosition(Vec3(0, 0, 0));
    keeperModel.SetEulerAngles(Vec3(0, 90, 0));
    Cameras.at(kFlightCamera)->SetActive(false);
    Cameras.at(kMatchCamera)->SetActive(true);
    KickControls->SetActive(true);
    object().SetPosition(FootballPosition->position());
    // Kinematic again, the ball stays on its spot until the next kick.
    BodyOf(object()).isKinematic = true;
    GM->LevelPositions();
    ShowGoalsRemaining();
}

void FootBall::ShowGoalsRemaining() { Ins->text = std::to_string(count) + " Goals Remaining"; }

void FootBall::OnCollisionEnter(Object& other) {
    if (other.tag() == tags::kDefended) {
        Defended->SetActive(true);
    } else if (other.tag() == tags::kGoal) {
        // A ball that touches the keeper and then goes in counts as a goal, so the save message
        // gives way.
        Defended->SetActive(false);
        Win->SetActive(true);
        if (hit) {
            --count;
            hit = false;
        }
        if (count == 0) GM->StartRoutine(GM->LevelSuccessful());
    }
}
