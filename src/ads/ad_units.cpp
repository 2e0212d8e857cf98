#include "ads/ad_units.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/class_wide.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/packages/ads/banner_network.h"

namespace {

struct Setting {
    const char* key;
    std::string AdUnits::*member;
    std::string form;  // a regular expression; group 1, when present, is the publisher account
    const char* description;
};

const std::vector<Setting>& Settings() {
    const std::string prefix = hs::ads::kBannerIdPrefix;
    const std::string unit = prefix + R"((\d{16})/\d{10})";
    const char* unitText = "the banner prefix, a 16-digit account, '/' and a 10-digit unit number";
    static const std::vector<Setting> settings = {
        {"BUNDLE_ID", &AdUnits::BUNDLE_ID, R"([A-Za-z][A-Za-z0-9_]*(?:\.[A-Za-z][A-Za-z0-9_]*)+)",
         "a reverse-domain package name"},
        {"VIDEO_GAME_ID", &AdUnits::VIDEO_GAME_ID, R"(\d{7})", "7 digits"},
        {"BANNER_APP_ID", &AdUnits::BANNER_APP_ID, prefix + R"((\d{16})~\d{10})",
         "the banner prefix, a 16-digit account, '~' and a 10-digit application number"},
        {"BANNER_UNIT", &AdUnits::BANNER_UNIT, unit, unitText},
        {"SUCCESS_BANNER_UNIT", &AdUnits::SUCCESS_BANNER_UNIT, unit, unitText},
        {"INTERSTITIAL_UNIT", &AdUnits::INTERSTITIAL_UNIT, unit, unitText},
        {"PLACEMENT_ID", &AdUnits::PLACEMENT_ID, R"(\d{15}_\d{15})",
         "15 digits, '_' and 15 digits"},
        // It ends a link, so it keeps to characters a link carries as they are.
        {"PUBLISHER_NAME", &AdUnits::PUBLISHER_NAME, R"([A-Za-z0-9._-]+)",
         "letters, digits, '.', '_' or '-'"},
    };
    return settings;
}

// Empty when `text` has the setting's form; the reason otherwise. The
// publisher account inside a banner id, when there is one, goes to `account`.
std::string CheckForm(const Setting& s, const std::string& text, std::string& account) {
    std::smatch m;
    if (!std::regex_match(text, m, std::regex(s.form)))
        return std::string(s.key) + ": expected " + s.description + ", got \"" + text + "\"";
    if (m.size() > 1) account = m[1];
    return {};
}

std::string Check(const nlohmann::json& doc, AdUnits& out) {
    if (!doc.is_object()) return "expected an object of settings";
    for (auto& [key, value] : doc.items()) {
        bool known = false;
        for (auto& s : Settings()) known = known || key == s.key;
        if (!known) return "unknown setting \"" + key + "\"";
    }
    std::string account;  // of the first banner id; the others must name the same
    for (auto& s : Settings()) {
        auto it = doc.find(s.key);
        if (it == doc.end()) return std::string("missing setting ") + s.key;
        if (!it->is_string()) return std::string(s.key) + ": expected a text";
        const std::string text = it->get<std::string>();
        std::string own;
        if (std::string reason = CheckForm(s, text, own); !reason.empty()) return reason;
        if (!own.empty()) {
            if (account.empty())
                account = own;
            else if (own != account)
                return std::string(s.key) + ": publisher account " + own + " differs from " +
                       account;
        }
        out.*s.member = text;
    }
    return {};
}

// Scripts read and set each setting as a class-wide value (AdUnits.BUNDLE_ID);
// a setting set so must still have its form.
bool ListClassWide(const char* key) {
    return hs::ClassWideValues::Add(
        {"AdUnits", key,
         [key] {
             for (auto& s : Settings())
                 if (std::string_view(s.key) == key) return hs::Value(AdUnits::Get().*s.member);
             return hs::Value();
         },
         [key](const hs::Value& v) -> std::string {
             std::string text;
             if (std::string reason = hs::Codec<std::string>::From(v, text); !reason.empty())
                 return reason;
             for (auto& s : Settings()) {
                 if (std::string_view(s.key) != key) continue;
                 std::string account;
                 if (std::string reason = CheckForm(s, text, account); !reason.empty())
                     return reason;
                 // The settings in use are never a const object: see Get.
                 const_cast<AdUnits&>(AdUnits::Get()).*s.member = text;
             }
             return {};
         }});
}
[[maybe_unused]] const bool kListed =
    ListClassWide("BUNDLE_ID") && ListClassWide("VIDEO_GAME_ID") &&
    ListClassWide("BANNER_APP_ID") && ListClassWide("BANNER_UNIT") &&
    ListClassWide("SUCCESS_BANNER_UNIT") && ListClassWide("INTERSTITIAL_UNIT") &&
    ListClassWide("PLACEMENT_ID") && ListClassWide("PUBLISHER_NAME");

}  // namespace

const AdUnits& AdUnits::Get() {
    std::string error;
    if (const AdUnits* units = hs::AssetCache::Get().Load<AdUnits>(kFile, error)) return *units;
    hs::LogLine("Ad settings refused: {}", error);
    static AdUnits none;  // not const: scripts may set its settings
    return none;
}

std::unique_ptr<AdUnits> AdUnits::Load(const std::filesystem::path& file, std::string& error) {
    auto doc = hs::ReadJsonFile(file, error);
    if (!doc) return nullptr;
    auto units = std::make_unique<AdUnits>();
    if (std::string reason = Check(*doc, *units); !reason.empty()) {
        error = file.string() + ": " + reason;
        return nullptr;
    }
    return units;
}
