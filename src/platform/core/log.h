#pragma once
// The engine's log. Every line goes to stderr and to the log file when one is
// open, and is kept in memory so the scenario language can ask for it.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace hs {

class Log {
public:
    static Log& Get();
    void Write(std::string_view line);
    void OpenFile(const std::string& path);
    void SetEcho(bool echo) { echo_ = echo; }
    // Lines written since the mark was taken; marks are indexes into the history.
    size_t Mark() const { return lines_.size(); }
    bool ContainsSince(size_t mark, std::string_view line) const;
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
};

template <typename... A>
void LogLine(fmt::format_string<A...> f, A&&... a) {
    Log::Get().Write(fmt::format(f, std::forward<A>(a)...));
}

}  // namespace hs
