#pragma once
// Breaks a text into lines that fit a width: at spaces where it can, inside a
// word only when the word alone is too wide; "\n" always breaks. Shared by the
// automatic layout (how tall a label is) and the drawing (where lines go).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hs {

// Width in pixels of `text` at a font size of `px` pixels.
using TextMeasure = std::function<float(std::string_view text, float px)>;

// A rough measure for when no font is loaded (tests, headless tools).
float ApproximateTextWidth(std::string_view text, float px);

std::vector<std::string> WrapText(std::string_view text, float width, float px,
                                  const TextMeasure& measure);

}  // namespace hs
