#pragma once
// Base of every ad object a network hands out (banners, interstitials, cached
// ads). The network owns it; callers keep handles (Ref<T>), which go empty
// once the network frees it. Freeing waits for the network's next frame, so an
// ad destroyed inside one of its own event handlers stays valid until the
// handler has returned.
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace hs::ads {

class AdRuntime;

class AdObject : public Tracked {
public:
    // Stops its events and requests; freed on the network's next frame.
    void Destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }

    // Ties the ad's life to a scene object: once that object is gone, the
    // network frees the ad.
    void Register(Object& owner) {
        owner_ = &owner;
        registered_ = true;
    }
    // Freed on the next frame: destroyed, or its registered object is gone.
    bool expired() const { return destroyed_ || (registered_ && !owner_); }

protected:
    // The runtime that made it and answers its requests.
    AdRuntime& runtime() const { return *runtime_; }

private:
    friend class AdRuntime;
    AdRuntime* runtime_ = nullptr;  // set by AdRuntime::Create
    Ref<Object> owner_;
    bool registered_ = false;
    bool destroyed_ = false;
};

}  // namespace hs::ads
