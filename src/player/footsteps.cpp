/*
 * Adds up the horizontal distance walked each frame and plays one clip per stride, picked by the
 * surface underfoot.
 */
#include "player/footsteps.h"

#include <glm/geometric.hpp>

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/physics/character_controller.h"
#include "world/surface.h"

HS_REGISTER(Footsteps, hs::Component) {
    c.field("grass", &Footsteps::grass);
    c.field("wood", &Footsteps::wood);
    c.field("tiles", &Footsteps::tiles);
    c.field("stone", &Footsteps::stone);
    c.field("stride", &Footsteps::stride);
    c.field("volume", &Footsteps::volume);
}

namespace {
constexpr float kJump = 2;  // metres in one frame: a walker put somewhere else, not a step
}

// Starts from the present position, so distance moved while the component was off is not counted.
void Footsteps::OnEnable() {
    last_ = object().position();
    walked_ = 0;
}

// A kind not listed here falls back to grass.
const hs::SoundClip* Footsteps::ClipFor(std::string_view kind) const {
    if (kind == "wood") return wood;
    if (kind == "tiles") return tiles;
    if (kind == "stone") return stone;
    return grass;
}

void Footsteps::Update() {
    const hs::Vec3 now = object().position();
    const hs::Vec3 moved{now.x - last_.x, 0, now.z - last_.z};
    // Updated before the early return below, so that ground covered in the air or by a jump in
    // position is not counted on a later frame.
    last_ = now;
    const auto* feet = GetComponent<hs::CharacterController>();
    const float step = glm::length(moved);
    // Without a character controller the walker counts as grounded.
    if ((feet && !feet->isGrounded) || step > kJump) return;
    walked_ += step;
    if (walked_ < stride) return;
    // The remainder carries over: with a stride of 0.8, 0.85 walked leaves 0.05 towards the next
    // step.
    walked_ -= stride;
    auto* source = GetComponent<hs::AudioSource>();
    if (source && source->isActiveAndEnabled())
        source->PlayOneShot(ClipFor(Surface::Under(object().world(), now)), volume);
}
