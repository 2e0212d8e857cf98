#include "app/scene_memory.h"

#include <malloc.h>

#include "platform/audio/mixer_output.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"

namespace hs {

void SceneMemory::SceneLoaded() {
    renderer_.StartScene();
    if (mixer_) mixer_->StartScene();
    framesDrawn_ = 0;
}

void SceneMemory::FrameDrawn() {
    if (framesDrawn_ >= kSteadyFrames) return;
    ++framesDrawn_;
    if (framesDrawn_ == kSettleFrames) {
        const size_t gpu = renderer_.ReleaseUnused();
        const size_t chunks = mixer_ ? mixer_->ReleaseUnused() : 0;
        // The old scene's objects, the load's passing data and the freed copies
        // sit in free blocks spread through the heap: hand their pages back.
        malloc_trim(0);
        LogLine("Scene settled: {} textures and buffers, {} sound chunks freed", gpu, chunks);
    } else if (framesDrawn_ == kSteadyFrames) {
        malloc_trim(0);
    }
}

}  // namespace hs
