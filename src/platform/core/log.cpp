/*
 * Keeps each written line in memory and copies it to stderr and an open file when those are on.
 */
#include "platform/core/log.h"

namespace hs {

Log& Log::Get() {
    static Log log;
    return log;
}

void Log::Write(std::string_view line) {
    lines_.emplace_back(line);
    if (echo_) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    if (file_) {
        std::fprintf(file_, "%.*s\n", int(line.size()), line.data());
        // Flushing after every line keeps the file current even if the process then crashes.
        std::fflush(file_);
    }
}

void Log::OpenFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
}

bool Log::ContainsSince(size_t mark, std::string_view line) const {
    for (size_t i = mark; i < lines_.size(); ++i)
        if (lines_[i] == line) return true;
    return false;
}

}  // namespace hs
