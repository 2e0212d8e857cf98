/*
 * Splits a text at its newlines, then fills lines greedily word by word, asking the caller's
 * measure for each candidate's width. The measure must be the same for layout and drawing, or the
 * two would disagree on the number of lines.
 */
#include "platform/ui/text_wrap.h"

namespace hs {

namespace {

// Bytes of the UTF-8 sequence that starts with `c`.
size_t SequenceLength(unsigned char c) { return c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4; }

void WrapParagraph(std::string_view para, float width, float px, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        size_t end = para.find(' ', i);
        if (end == std::string_view::npos) end = para.size();
        std::string_view word = para.substr(i, end - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (measure(candidate, px) <= width || line.empty()) {
            line = std::move(candidate);
        } else {
            lines.push_back(std::move(line));
            line = std::string(word);
        }
        // A single word wider than the line is cut where it stops fitting.
        while (measure(line, px) > width && line.size() > 1) {
            // Finds the longest prefix that fits, in whole UTF-8 sequences. At 11 pixels a glyph
            // and a width of 60, "abcdefgh" is cut after 5 glyphs (55; 6 would be 66) and "fgh"
            // stays as the current line.
            size_t cut = 0;
            for (size_t k = 0; k < line.size();
                 k += SequenceLength(static_cast<unsigned char>(line[k]))) {
                if (k > 0 && measure(std::string_view(line).substr(0, k), px) > width) break;
                cut = k;
            }
            // Not even the first character fits: it is taken anyway, so that the line shrinks and
            // the loop ends.
            if (cut == 0) cut = SequenceLength(static_cast<unsigned char>(line[0]));
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
        }
        i = end + 1;
    }
    // Runs for an empty paragraph too, so "a\n\nb" gives three lines and an empty text gives one.
    lines.push_back(std::move(line));
}

}  // namespace

float ApproximateTextWidth(std::string_view text, float px) {
    size_t glyphs = 0;
    // UTF-8 continuation bytes (binary 10xxxxxx) are not counted, so a multi-byte character counts
    // once.
    for (unsigned char c : text) glyphs += (c & 0xc0) != 0x80;
    return float(glyphs) * px * 0.55f;
}

std::vector<std::string> WrapText(std::string_view text, float width, float px,
                                  const TextMeasure& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        WrapParagraph(
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start),
            width, px, measure, lines);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace hs
