#include "ads/ad_units.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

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
        {"PLACEMENT_ID", &AdUnits::PLACEMENT_ID, R"(\d{15}_\d{15})", "15 digits, '_' and 15 digits"},
        // It ends a link, so it keeps to characters a link carries as they are.
        {"PUBLISHER_NAME", &AdUnits::PUBLISHER_NAME, R"([A-Za-z0-9._-]+)", "letters, digits, '.', '_' or '-'"},
    };
    return settings;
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
        std::smatch m;
        if (!std::regex_match(text, m, std::regex(s.form)))
            return std::string(s.key) + ": expected " + s.description + ", got \"" + text + "\"";
        if (m.size() > 1) {
            if (account.empty()) account = m[1];
            else if (m[1] != account)
                return std::string(s.key) + ": publisher account " + std::string(m[1]) + " differs from " + account;
        }
        out.*s.member = text;
    }
    return {};
}

}  // namespace

const AdUnits& AdUnits::Get() {
    std::string error;
    if (const AdUnits* units = hs::AssetCache::Get().Load<AdUnits>(kFile, error)) return *units;
    hs::LogLine("Ad settings refused: {}", error);
    static const AdUnits none;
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
