/*
 * Turns icon names and button captions into a look by searching two constant tables. An icon name
 * is looked up directly; a caption is reduced to its first word in lower case, searched for among
 * the captions and, failing that, among the icon names. The string views handed out point at
 * literals in the tables, so they outlive the caption that was asked about.
 */
#include "platform/ui/skin.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace hs::skin {

namespace {

struct NamedIcon {
    std::string_view name;
    char32_t codepoint;  // in the icon font's private use area
};

constexpr std::array<NamedIcon, 27> kIcons{{
    {"pause", 0xe034},   {"info", 0xe88e},    {"settings", 0xe8b8}, {"home", 0xe88a},
    {"restart", 0xe042}, {"next", 0xe5c8},    {"back", 0xe5c4},     {"lock", 0xe897},
    {"coins", 0xe263},   {"sound", 0xe050},   {"music", 0xe405},    {"car", 0xe531},
    {"star", 0xe838},    {"play", 0xe037},    {"clock", 0xe425},    {"map", 0xe55b},
    {"shop", 0xe8cc},    {"ok", 0xe5ca},      {"close", 0xe5cd},    {"pointer", 0xe55f},
    {"exit", 0xe879},    {"help", 0xe887},    {"previous", 0xe5c4}, {"tap", 0xe913},
    {"key", 0xe312},     {"gamepad", 0xe30f}, {"horn", 0xef49},
}};

struct CaptionStyle {
    std::string_view word;  // the caption's first word, lower case
    std::string_view icon;
    const Vec3* colour;
};

// A caption's first word decides its button's icon and colour.
const std::array<CaptionStyle, 26> kCaptions{{
    {"play", "play", &kGo},
    {"yes", "ok", &kGo},
    {"ok", "ok", &kGo},
    {"okay", "ok", &kGo},
    {"buy", "coins", &kGo},
    {"select", "ok", &kGo},
    {"continue", "play", &kGo},
    {"next", "next", &kGo},
    {"start", "play", &kGo},
    {"resume", "play", &kGo},
    {"no", "close", &kQuiet},
    {"back", "back", &kQuiet},
    {"keep", "close", &kQuiet},
    {"prev", "previous", &kQuiet},
    {"previous", "previous", &kQuiet},
    {"close", "close", &kQuiet},
    {"cancel", "close", &kQuiet},
    {"exit", "exit", &kDanger},
    {"reset", "restart", &kDanger},
    {"restart", "restart", &kPrimary},
    {"retry", "restart", &kPrimary},
    {"home", "home", &kQuiet},
    {"menu", "home", &kQuiet},
    {"shop", "shop", &kPrimary},
    {"settings", "settings", &kQuiet},
    {"info", "info", &kQuiet},
}};

// Characters before the first letter are skipped and the next one that is not a letter ends the
// word: "2 Next level" gives "next". A caption without letters gives an empty string.
std::string FirstWord(std::string_view caption) {
    std::string word;
    for (char c : caption) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            if (word.empty()) continue;
            break;
        }
        word += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return word;
}

}  // namespace

std::optional<char32_t> Icon(std::string_view name) {
    for (const NamedIcon& i : kIcons)
        if (i.name == name) return i.codepoint;
    return std::nullopt;
}

// The caption table goes first because a word such as "home" is in both: there it gets kQuiet,
// while the icon search would give it kPrimary.
ButtonStyle StyleFor(std::string_view caption) {
    const std::string word = FirstWord(caption);
    for (const CaptionStyle& c : kCaptions)
        if (c.word == word) return {c.icon, *c.colour};
    // "Pause", "Map" and the like: a caption that names an icon shows it.
    if (auto found = std::find_if(kIcons.begin(), kIcons.end(),
                                  [&](const NamedIcon& i) { return i.name == word; });
        found != kIcons.end())
        return {found->name, kPrimary};
    // No match, or no word at all: an empty icon and the default kPrimary.
    return {};
}

// The array is built on the first call and lives until the program ends, so the pointer stays
// valid. A code point shared by two names, as 0xe5c4 is by "back" and "previous", appears twice.
const char32_t* IconCodepoints(size_t& count) {
    static const auto codepoints = [] {
        std::array<char32_t, kIcons.size()> all{};
        std::transform(kIcons.begin(), kIcons.end(), all.begin(),
                       [](const NamedIcon& i) { return i.codepoint; });
        return all;
    }();
    count = codepoints.size();
    return codepoints.data();
}

}  // namespace hs::skin
