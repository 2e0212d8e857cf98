// The process's memory, for scripts that check it is given back after a
// scene is left: `memory.resident` is the resident set and `memory.heap` the
// bytes malloc has handed out and not had back, both in megabytes.
#include <malloc.h>

#include <fstream>
#include <string>

#include "app/scenario/errors.h"
#include "app/scenario/expr.h"

namespace hs::scenario {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;  // kB
    throw Failure("no resident size in /proc/self/status");
}

Value ReadMemory(Engine&, const std::string& member) {
    if (member == "resident") return Value(ResidentMegabytes());
    const struct mallinfo2 m = mallinfo2();
    return Value(double(m.uordblks + m.hblkhd) / kMegabyte);  // small blocks and mapped ones
}

const AddExprRoot kMemory{"memory", {"resident", "heap"}, ReadMemory};

}  // namespace
}  // namespace hs::scenario
