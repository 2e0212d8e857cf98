// Statements for sessions recorded in the window (app/window_record.h):
//   frame SECONDS                     one frame of that length
//   adcards hold                      full-screen ads stay up until closed
//   adcards close                     the player closes the ad card in front
//   near REF X Y Z within METRES      REF's object is that close to the point
#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "app/scenario/errors.h"
#include "app/scenario/held_cards.h"
#include "app/scenario/resolve.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/engine.h"

namespace hs::scenario {
namespace {

Action ParseFrame(Args& a) {
    double seconds = a.Number("a frame time in seconds");
    if (!(seconds > 0))
        throw ParseError(fmt::format("expected a frame time above 0, got {}", seconds));
    a.End();
    return [seconds](ScriptRun& run) { run.engine().Frame(seconds); };
}

Action ParseAdCards(Args& a) {
    std::string what = a.Word("hold or close");
    a.End();
    if (what == "hold") return [](ScriptRun& run) { HoldAdCards(run.engine()); };
    if (what == "close")
        return [](ScriptRun& run) {
            AdCards& cards = run.engine().service<HeldCards>().cards;
            if (!cards.showing()) throw Failure("no ad card up");
            cards.Close();
        };
    throw ParseError("expected adcards hold or adcards close, got adcards " + what);
}

Action ParseNear(Args& a) {
    RefPath ref = a.Ref();
    Vec3 point;
    for (int i = 0; i < 3; ++i) point[i] = float(a.Number("three numbers: a position"));
    if (!a.NextIs("within")) throw ParseError("expected within METRES after the position");
    a.Take("within");
    double metres = a.Number("a distance in metres");
    if (metres < 0)
        throw ParseError(fmt::format("expected a distance of 0 or more, got {}", metres));
    a.End();
    return [ref, point, metres](ScriptRun& run) {
        const Object& o = *ResolveTarget(run.engine().world(), ref).object;
        Vec3 p = o.position();
        double away = glm::length(p - point);
        if (away > metres)
            throw Failure(fmt::format("{} within {} m of {} {} {}", ref.text, metres, point.x,
                                      point.y, point.z),
                          fmt::format("{:.4f} {:.4f} {:.4f}, {:.3f} m away", p.x, p.y, p.z, away));
    };
}

const AddStatement kFrame{"frame", ParseFrame};
const AddStatement kAdCards{"adcards", ParseAdCards};
const AddStatement kNear{"near", ParseNear};

}  // namespace
}  // namespace hs::scenario
