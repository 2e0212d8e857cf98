/*
 * Keeps the one table from keyword to statement parser. Get() builds it on first use, so
 * registrations from other files work in whatever order static initialisation runs them.
 */
#include "app/scenario/statement.h"

#include <cstdio>
#include <cstdlib>

namespace hs::scenario {

StatementTable& StatementTable::Get() {
    static StatementTable table;
    return table;
}

void StatementTable::Add(std::string keyword, StatementParser parse) {
    // The message below needs the keyword after it has been moved into the map.
    std::string copy = keyword;
    if (!parsers_.emplace(std::move(keyword), std::move(parse)).second) {
        std::fprintf(stderr, "scenario statement \"%s\" registered twice\n", copy.c_str());
        std::abort();
    }
}

const StatementParser* StatementTable::Find(const std::string& keyword) const {
    auto it = parsers_.find(keyword);
    return it == parsers_.end() ? nullptr : &it->second;
}

}  // namespace hs::scenario
