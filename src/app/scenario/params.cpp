/*
 * Reads NAME=VALUE pairs, gathers them in a list without repeats, and puts the values into script
 * text. ParseParam checks and unquotes one pair, AddParam guards the list, and Substitute looks
 * names up in it while recording which were used. Nothing is stored here, so the caller owns both
 * the list and the set of used names.
 */
#include "app/scenario/params.h"

#include <algorithm>
#include <cctype>

#include "app/scenario/errors.h"
#include "app/scenario/lexer.h"

namespace hs::scenario {

static bool IsName(std::string_view name) {
    if (name.empty() || std::isdigit((unsigned char)name[0])) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum((unsigned char)c) || c == '_'; });
}

Param ParseParam(std::string_view nameAndValue, bool quoted) {
    const size_t eq = nameAndValue.find('=');
    if (eq == std::string_view::npos)
        throw ParseError("expected NAME=VALUE, got " + std::string(nameAndValue));
    // The first '=' divides the pair: a=b=c gives the value b=c, and "a=" gives an empty value,
    // which is allowed.
    Param p{std::string(nameAndValue.substr(0, eq)), std::string(nameAndValue.substr(eq + 1))};
    if (!IsName(p.name))
        throw ParseError("\"" + p.name +
                         "\" is not a parameter name (letters, digits and _, not starting with a "
                         "digit)");
    // A quote further into the value is left as it stands; only a leading one starts a quoted
    // text, which must then reach the end of the value.
    if (quoted && !p.value.empty() && p.value[0] == '"') {
        size_t i = 0;
        std::string text = ReadQuoted(p.value, i);
        if (i != p.value.size())
            throw ParseError("the value of " + p.name + " runs on after its closing quote");
        p.value = std::move(text);
    }
    return p;
}

void AddParam(Params& params, Param param) {
    for (const Param& p : params)
        if (p.name == param.name) throw ParseError(param.name + " is given twice");
    params.push_back(std::move(param));
}

// One pass from left to right. For "a${N}b" with N=5, `open` is 1 and `close` is 4, so "a" and "5"
// are added and the scan resumes at 5 with "b". Inserted values are not scanned again, so a "${"
// inside a value stays as plain text.
std::string Substitute(std::string_view text, const Params& params, std::set<std::string>& used) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t open = text.find("${", i);
        if (open == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        const size_t close = text.find('}', open + 2);
        if (close == std::string_view::npos) throw ParseError("\"${\" without its closing \"}\"");
        const std::string name(text.substr(open + 2, close - open - 2));
        auto given = std::find_if(params.begin(), params.end(),
                                  [&](const Param& p) { return p.name == name; });
        if (given == params.end())
            throw ParseError("${" + name + "} has no value: give " + name +
                             "=VALUE where this file is included (or --param " + name +
                             "=VALUE to the script run)");
        // Names are only ever added, so one set can collect the uses of many lines.
        used.insert(name);
        out += given->value;
        i = close + 1;
    }
    return out;
}

}  // namespace hs::scenario
