#pragma once
// Parameters of a scenario script. `include "PATH" NAME=VALUE ...` gives the
// included file the values of its `${NAME}`s, and `--param NAME=VALUE` gives
// them to the main script. A file sees only the values given to it (it passes
// them on to its own includes as `NAME=${NAME}`); each value given must be
// used and each `${NAME}` used must be given, so a misspelt name is an error,
// not a silently different test.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hs::scenario {

struct Param {
    std::string name;
    std::string value;
};
using Params = std::vector<Param>;

// "NAME=VALUE": NAME is letters, digits and underscores, not starting with a
// digit; VALUE is everything after the '='. With `quoted`, a VALUE written as
// one quoted text is unquoted ("title=\"Level 4\"" gives Level 4). Throws
// ParseError.
Param ParseParam(std::string_view nameAndValue, bool quoted);

// Adds `param` to `params`, refusing a name given twice (ParseError).
void AddParam(Params& params, Param param);

// `text` with every ${NAME} replaced by its value, as text: a value with
// spaces becomes several words. The names it uses go into `used`. Throws
// ParseError for a name without a value and for an unclosed "${".
std::string Substitute(std::string_view text, const Params& params, std::set<std::string>& used);

}  // namespace hs::scenario
