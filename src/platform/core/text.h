#pragma once
// Text helpers for labels that show a text one character at a time.
#include <string_view>
#include <vector>

namespace hs {

// The characters of a UTF-8 text, each as the bytes that encode it. A byte
// that starts no valid sequence counts as a character of its own.
std::vector<std::string_view> Utf8Characters(std::string_view text);

}  // namespace hs
