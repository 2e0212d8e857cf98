#pragma once
// The interface's look, in one place: colours, corner radii, shadow, type
// sizes, motion timings and the icons (docs/skin.md). The painter draws every
// widget from these; scenes keep only their own layout and texts.
#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace hs::skin {

// Colours (linear 0..1 RGB).
inline const Vec3 kInk{0.23f, 0.16f, 0.12f};     // dark text on light panels
inline const Vec3 kPaper{1.0f, 0.97f, 0.91f};    // light panel body
inline const Vec3 kCard{0.15f, 0.13f, 0.22f};    // the card behind a pop-up's texts and buttons
inline const Vec3 kShadow{0.05f, 0.04f, 0.08f};  // drop shadows
inline const Vec3 kPrimary{1.0f, 0.56f, 0.22f};  // most buttons: warm orange
inline const Vec3 kGo{0.36f, 0.74f, 0.33f};      // buttons that go on: play, yes, ok, buy
inline const Vec3 kQuiet{0.31f, 0.62f, 0.88f};   // buttons that go back or away
inline const Vec3 kDanger{0.88f, 0.35f, 0.31f};  // buttons that erase or leave
inline const Vec3 kTrack{0.2f, 0.2f, 0.26f};     // slider tracks, empty bars
inline const Vec3 kGold{1.0f, 0.78f, 0.16f};     // coins, stars, the map's markers
inline const Vec3 kPointer{1.0f, 0.84f, 0.2f};   // the arrow to the next step

// Shapes, in reference pixels (scaled by the interface scale).
inline constexpr float kButtonRadius = 22;
inline constexpr float kPanelRadius = 26;
inline constexpr float kLip = 5;          // the darker edge under a raised button
inline constexpr float kShadowBlur = 14;  // how far a shadow spreads
inline constexpr float kShadowDrop = 6;   // how far down it falls
inline constexpr float kShadowAlpha = 0.35f;
inline constexpr float kPressDepth = 0.94f;  // a held button shrinks to this
inline constexpr float kFrame = 6;           // the light frame around a picture that is not a card
inline constexpr float kPillHeight = 1.9f;   // a prompt's pill, in its text's sizes
inline constexpr float kPillAlpha = 0.88f;
inline constexpr float kCaptionBand = 0.4f;  // a captioned picture's band, of its height

// Type, in reference pixels.
inline constexpr float kCaptionSize = 28;   // buttons without a label of their own
inline constexpr float kIconScale = 1.15f;  // an icon beside text is this much taller than the text
inline constexpr float kLineHeight = 1.3f;

// Motion, in unscaled seconds so that it runs while the game is paused.
inline constexpr float kPressSeconds = 0.08f;  // a button going down or coming up
inline constexpr float kPanelSeconds = 0.25f;  // a panel fading and sliding in
inline constexpr float kPanelSlide = 40;       // reference pixels it rises over that time
inline constexpr float kCountSeconds = 0.7f;   // a coin counter counting up to a new sum

// The icons of the icon font, by name; nullopt for a name it does not have.
std::optional<char32_t> Icon(std::string_view name);

// What a button's caption ("Play", "Next level", "Back") says about its look:
// the icon before it (may be empty) and its colour.
struct ButtonStyle {
    std::string_view icon;
    Vec3 colour = kPrimary;
};
ButtonStyle StyleFor(std::string_view caption);

// Every code point the icon font has to carry.
const char32_t* IconCodepoints(size_t& count);

}  // namespace hs::skin
