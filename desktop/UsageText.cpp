/*
 * Lays out --help as two columns. Each entry's left side is padded to the column where meanings
 * start, then its meaning is added word by word, with a new indented line whenever the next word
 * would not fit.
 */
#include "desktop/UsageText.h"

#include <string_view>

namespace desktop {

namespace {

constexpr std::size_t LEFT_INDENT = 2;
constexpr std::size_t MEANING_COLUMN = 24;
constexpr std::size_t LINE_WIDTH = 100;

// `text` in lines of at most LINE_WIDTH columns starting at MEANING_COLUMN, the first after `line`.
void appendWrapped(std::string& out, std::string line, std::string_view text) {
    const std::string indent(MEANING_COLUMN, ' ');
    bool lineHasWords = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end + 1;
        // A line of 95 columns still takes a word of 4 (95 + 1 + 4 = 100), but one of 5 starts the
        // next line. A word too long for any line stays whole and runs over.
        if (lineHasWords && line.size() + 1 + word.size() > LINE_WIDTH) {
            out += line + "\n";
            line = indent;
            lineHasWords = false;
        }
        if (lineHasWords) {
            line += ' ';
        }
        line += word;
        lineHasWords = true;
    }
    out += line + "\n";
}

} // namespace

std::string formatUsage(const std::string& heading, const UsageEntries& entries) {
    std::string out = heading + "\n";
    for (const UsageEntry& entry : entries) {
        std::string line = std::string(LEFT_INDENT, ' ') + entry.left;
        // Two spaces at least part the columns: a left side of 20 characters fits (2 + 20 + 2 =
        // 24), one of 21 gets its own line.
        if (line.size() + 2 > MEANING_COLUMN) {
            out += line + "\n";
            line.clear();
        }
        line.resize(MEANING_COLUMN, ' ');
        appendWrapped(out, line, entry.meaning);
    }
    return out;
}

} // namespace desktop
