/*
 * Splits UTF-8 text into views of single characters; they point into the caller's text, which must
 * outlive them.
 */
#include "platform/core/text.h"

namespace hs {

static size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

std::vector<std::string_view> Utf8Characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        // A lead byte 0xC3 asks for 2 bytes; at the very end of the text it stands alone instead.
        bool valid = i + n <= text.size();
        for (size_t k = 1; valid && k < n; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
        if (!valid) n = 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace hs
