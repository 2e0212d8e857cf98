#pragma once
// Gives back what a scene left behind: the renderer's and the mixer's copies
// of assets are marked when a scene loads, and a few frames into it those the
// new scene has not used are freed (scene_cache.h), then the memory that the
// old scene's world and copies took goes back to the system, so a run of
// levels does not grow the process. A second hand-back once the scene runs
// steadily returns what its first frames needed only once.
namespace hs {

class MixerOutput;
class Renderer;

class SceneMemory {
public:
    // Frames drawn in a new scene before what it has not used is freed: its
    // first picture is drawn and its music and sounds have started.
    static constexpr int kSettleFrames = 3;
    // Frames drawn before the second hand-back: by then the software
    // renderer has compiled what the scene's pictures need (its passing
    // memory is many megabytes) and the camera has settled.
    static constexpr int kSteadyFrames = 60;

    SceneMemory(Renderer& renderer, MixerOutput* mixer) : renderer_(renderer), mixer_(mixer) {}

    void SceneLoaded();
    // After each frame is drawn.
    void FrameDrawn();

private:
    Renderer& renderer_;
    MixerOutput* mixer_;  // none without sound
    int framesDrawn_ = kSteadyFrames;
};

}  // namespace hs
