/*
 * Plays the tour stop by stop until the frame budget or the time limit is spent. Each stop gets
 * new dice, a new trail, fresh saved keys and a loaded scene, then runs its frames: the hands act,
 * the level moves act, the frame runs, and its outcome is checked. The dice are drawn in a fixed
 * order, so a roll added or moved anywhere in a stop changes what an old roll replays. Trouble
 * goes through Fail, which throws with the trail's report; otherwise Run returns the counts.
 */
#include "app/monkey/monkey_run.h"

#include <fmt/format.h>

#include <chrono>
#include <vector>

#include "app/monkey/monkey_hands.h"
#include "app/monkey/monkey_trail.h"
#include "app/scenario/held_cards.h"
#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/store/prefs_store.h"

namespace hs {

namespace {

constexpr int kLevels = 20;
constexpr const char* kLevelScene = "Day_Scene";

struct Stop {
    std::string scene;
    int level = -1;  // the level scene's level
};

std::vector<Stop> Tour(const MonkeyPlan& plan) {
    // The level stays -1 here, so even the level scene named alone gets its level from each stop's
    // dice.
    if (plan.scene) return {{*plan.scene}};
    std::vector<Stop> tour = {
        {"Splash"}, {"MainMenu"}, {"LevelSelector"}, {"Inappurchase"}, {"Loading"}};
    // Five scenes and twenty levels make 25 stops: stop 5 is level 0, stop 24 is level 19, and
    // stop 27 is the level selector again.
    for (int level = 0; level < kLevels; ++level) tour.push_back({kLevelScene, level});
    return tour;
}

std::string Describe(const Stop& s) {
    return s.level < 0 ? s.scene : fmt::format("{} level {}", s.scene, s.level);
}

// A stop's own dice: the roll and the stop's number mixed, so stops differ
// and each replays alone.
uint64_t StopRoll(uint64_t roll, long stop) {
    // Unsigned arithmetic wraps, so a large stop number is fine. Stop 0 leaves the roll unchanged
    // before Next scrambles it.
    MonkeyRng mix(roll ^ (uint64_t(stop) * 0xd1b54a32d192ed03ull));
    return mix.Next();
}

// The level's own moves: the player carried to a random trigger now and then,
// and the level won or lost once, at a random frame.
class LevelMoves {
public:
    // The outcome falls between a third and five sixths of the stop, so inside it: with 600
    // frames, from frame 200 to 500.
    LevelMoves(MonkeyRng& rng, long per)
        : outcomeAt_(per / 3 + long(rng.Below(size_t(per / 2 + 1)))), win_(rng.OneIn(2)) {}

    // Without an active GameManager this returns before any dice are rolled. The outcome frame is
    // matched exactly, so a level inactive on that frame is neither won nor lost.
    void Act(Engine& engine, long frameInStop, MonkeyRng& rng, const MonkeyHands::Note& note) {
        GameManager* level = engine.world().FindObjectOfType<GameManager>();
        if (!level || !level->isActiveAndEnabled()) return;
        if (frameInStop == outcomeAt_) {
            note(win_ ? "the level won (GameManager.LevelComplete)"
                      : "the level lost (GameManager.failLevel)");
            if (win_)
                level->LevelComplete();
            else
                level->failLevel();
        }
        // About two or three carries in a stop of 600 frames.
        if (rng.OneIn(240)) CarryPlayer(engine.world(), rng, note);
    }

private:
    static void CarryPlayer(World& world, MonkeyRng& rng, const MonkeyHands::Note& note) {
        std::vector<Object*> players;
        for (Object* o : world.FindWithTag("Player", false))
            if (o->activeInHierarchy()) players.push_back(o);
        std::vector<const Object*> triggers;
        for (Component* c : world.FindAll(Collider::StaticClass(), false))
            if (static_cast<Collider*>(c)->isTrigger && c->isActiveAndEnabled())
                triggers.push_back(&c->object());
        // Checked before the rolls, since Below needs a count above 0.
        if (players.empty() || triggers.empty()) return;
        Object& player = *players[rng.Below(players.size())];
        const Object& to = *triggers[rng.Below(triggers.size())];
        // Noted before the move, so the trail already names the carry if the move goes wrong.
        note(fmt::format("{} carried to the trigger {}", player.Path(), to.Path()));
        player.SetPosition(to.position());
    }

    long outcomeAt_;
    bool win_;
};

class Monkey {
public:
    // Reading the log starts at its present mark, so errors logged before the run do not fail it.
    // The plan and the frame function are held by reference and must outlive the run.
    Monkey(Engine& engine, const MonkeyPlan& plan, const std::function<void()>& frame)
        : engine_(engine),
          plan_(plan),
          frame_(frame),
          hands_(engine, scenario::HoldAdCards(engine)),
          logSeen_(Log::Get().Mark()),
          start_(std::chrono::steady_clock::now()) {}

    MonkeyStats Run() {
        const std::vector<Stop> tour = Tour(plan_);
        for (long k = plan_.from; !Done(); ++k) RunStop(k, tour[size_t(k) % tour.size()]);
        hands_.LetGo();
        stats_.presses = hands_.presses();
        return stats_;
    }

private:
    // Frames count from the start of this run, not from stop 0. The limits are tested between
    // frames, so a frame under way is finished.
    bool Done() const {
        if (stats_.frames >= plan_.frames) return true;
        return plan_.seconds > 0 &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() >=
                   plan_.seconds;
    }

    void RunStop(long k, const Stop& stop) {
        MonkeyRng rng(StopRoll(plan_.roll, k));
        // The trail begins before the scene loads, so a failed load is reported under this stop
        // and not the one before.
        trail_.Begin(plan_.roll, k, plan_.per, Describe(stop));
        trail_.SetFrame(0, stats_.frames);
        hands_.LetGo();
        PrefsStore& prefs = engine_.prefs();
        prefs.DeleteAll();
        // The levels open in the selector, and the level the loading screen and level scene play.
        const int open = stop.level < 0 ? int(rng.Below(kLevels)) : kLevels - 1;
        // Only an open level is picked: with SavedLevel 7, one of 0 to 7. A level stop opens all
        // twenty and rolls nothing here.
        const int level = stop.level < 0 ? int(rng.Below(size_t(open + 1))) : stop.level;
        prefs.SetInt("SavedLevel", open);
        prefs.SetInt("Level", level);
        Note(fmt::format("{} with SavedLevel {} and Level {}", Describe(stop), open, level));
        if (!engine_.LoadSceneNow(stop.scene)) Fail("the scene " + stop.scene + " did not load");
        scene_ = stop.scene;
        ++stats_.stops;

        const auto note = [this](const std::string& act) { Note(act); };
        LevelMoves moves(rng, plan_.per);
        for (long i = 0; i < plan_.per && !Done(); ++i) {
            trail_.SetFrame(i, stats_.frames);
            hands_.Act(rng, note);
            moves.Act(engine_, i, rng, note);
            // Must stay after the acts and right before the frame; any earlier, presses could
            // reach a scene not yet drawn.
            hands_.FrameStarts();
            Frame();
        }
    }

    void Frame() {
        try {
            frame_();
        } catch (const std::exception& e) {
            Fail(std::string("an error out of the frame: ") + e.what());
        }
        ++stats_.frames;
        // The name is read after the frame, so a frame that changes scene counts for the new one.
        stats_.scenes.insert(engine_.sceneName());
        if (engine_.sceneName() != scene_) {
            scene_ = engine_.sceneName();
            Note("now in the scene " + scene_);
        }
        if (GameManager* level = engine_.world().FindObjectOfType<GameManager>();
            level && level->isActiveAndEnabled())
            stats_.levels.insert(level->Level);
        const std::vector<std::string>& lines = Log::Get().Lines();
        // The index outlives the call, so each line is judged once, on the frame after which it
        // appears.
        for (; logSeen_ < lines.size(); ++logSeen_)
            if (lines[logSeen_].starts_with("Error in")) Fail("the log line: " + lines[logSeen_]);
    }

    void Note(const std::string& act) { trail_.Note(act); }

    // Lets go first, so no input stays held in the engine after the run has ended in a failure.
    [[noreturn]] void Fail(const std::string& what) {
        hands_.LetGo();
        throw MonkeyFailure(what, trail_.Report());
    }

    Engine& engine_;
    const MonkeyPlan& plan_;
    const std::function<void()>& frame_;
    MonkeyHands hands_;
    MonkeyTrail trail_;
    MonkeyStats stats_;
    size_t logSeen_;
    std::string scene_;  // the scene the trail last named
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

MonkeyStats RunMonkey(Engine& engine, const MonkeyPlan& plan, const std::function<void()>& frame) {
    return Monkey(engine, plan, frame).Run();
}

}  // namespace hs
