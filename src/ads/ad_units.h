#pragma once
// The ad identifiers and the publisher's store account name: class-wide
// settings read from assets/settings/ads.json when first used and fixed from
// then on. A refused file is logged and leaves every setting empty (the
// networks then refuse to serve); it is read again on the next use.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/asset.h"

class AdUnits : public hs::Asset {
public:
    static constexpr const char* kKind = "ad settings";
    static constexpr const char* kFile = "settings/ads.json";

    static const AdUnits& Get();
    // Reads and checks a settings file: every setting present, in its form.
    static std::unique_ptr<AdUnits> Load(const std::filesystem::path& file, std::string& error);

    std::string BUNDLE_ID;            // the store package name: com.example.game
    std::string VIDEO_GAME_ID;        // 7 digits
    std::string BANNER_APP_ID;        // banner prefix, 16-digit account '~' 10-digit application
    std::string BANNER_UNIT;          // banner prefix, the same account '/' 10-digit unit
    std::string SUCCESS_BANNER_UNIT;  // as BANNER_UNIT
    std::string INTERSTITIAL_UNIT;    // as BANNER_UNIT
    std::string PLACEMENT_ID;         // 15 digits '_' 15 digits
    std::string PUBLISHER_NAME;       // the store account in the more-games link
};
