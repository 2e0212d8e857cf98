#pragma once
// Shows an object and everything above it for a test's scope, then puts every
// activity flag back as it was.
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace hs::testing {

class Shown {
public:
    explicit Shown(Object& o) {
        for (Object* p = &o; p; p = p->parent()) {
            was_.push_back({p, p->activeSelf()});
            p->SetActive(true);
        }
    }
    ~Shown() {
        for (auto it = was_.rbegin(); it != was_.rend(); ++it) it->first->SetActive(it->second);
    }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

private:
    std::vector<std::pair<Object*, bool>> was_;
};

}  // namespace hs::testing
