#pragma once
// What the monkey did last, for the report of a failure: the roll, the stop
// and frame it had reached and its latest acts. A sanitizer that ends the
// process prints it from its death callback, so even a run that dies in the
// middle of a frame says what led there.
#include <cstdint>
#include <deque>
#include <string>

namespace hs {

class MonkeyTrail {
public:
    MonkeyTrail();
    ~MonkeyTrail();
    MonkeyTrail(const MonkeyTrail&) = delete;
    MonkeyTrail& operator=(const MonkeyTrail&) = delete;

    void Begin(uint64_t roll, long stop, long per, std::string where);
    void SetFrame(long frameInStop, long frame) {
        frameInStop_ = frameInStop;
        frame_ = frame;
    }
    void Note(const std::string& act);

    // "monkey roll=R at frame F (stop K, WHERE, its frame N)" and the latest acts, one a line.
    std::string Report() const;
    // The statement that replays the stop reached, up to its frame reached.
    std::string Replay() const;

private:
    static constexpr size_t kKept = 40;
    uint64_t roll_ = 0;
    long stop_ = 0, per_ = 0, frameInStop_ = 0, frame_ = 0;
    std::string where_;
    std::deque<std::string> acts_;
};

}  // namespace hs
