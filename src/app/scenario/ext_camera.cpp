// Whether the player's view shows a thing: `insight REF` holds when REF's
// object's middle (1 m above its origin) lies inside the picture of the
// main view (the active camera drawn last, the one on top) and no wall, roof
// or other fixed geometry stands between it and the camera.
#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <vector>

#include "app/scenario/errors.h"
#include "app/scenario/resolve.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/engine.h"
#include "platform/physics/sight_line.h"
#include "platform/render/camera.h"
#include "platform/render/world_renderer.h"

namespace hs::scenario {
namespace {

constexpr float kMiddle = 1;         // metres above the object's origin
constexpr float kLineRadius = 0.1f;  // thinner than the cameras' own sweep
constexpr float kReference[2] = {1280, 720};

std::string Where(Vec3 p) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z); }

Action ParseInSight(Args& a) {
    RefPath ref = a.Ref();
    a.End();
    return [ref](ScriptRun& run) {
        Engine& engine = run.engine();
        std::vector<Camera*> cameras;
        Camera::ActiveCameras(engine.world(), cameras);
        if (cameras.empty()) throw Failure("no active camera");
        const Camera& camera = *cameras.back();
        const Vec3 point =
            ResolveTarget(engine.world(), ref).object->position() + Vec3(0, kMiddle, 0);
        const View view = View::Of(camera, kReference[0], kReference[1]);
        const glm::vec4 clip = view.projection * view.view * glm::vec4(point, 1);
        const std::string cam = camera.object().Path() + " at " + Where(view.eye);
        if (clip.w <= 0 || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w)
            throw Failure(fmt::format("{} out of the picture of {}", Where(point), cam));
        const float whole = glm::length(view.eye - point);
        const float clear = ClearDistance(engine, point, view.eye, kLineRadius);
        if (clear < whole - 1e-3f)
            throw Failure(
                fmt::format("{} hidden from {}: fixed geometry {:.2f} m from it, {:.2f} m "
                            "short of the camera",
                            Where(point), cam, clear, whole - clear));
    };
}

const AddStatement kInSight{"insight", ParseInSight};

}  // namespace
}  // namespace hs::scenario
