#include "host/TextMetrics.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace host {

namespace {

// Walks the visible characters of rich text (tags such as <color=#FF5858> and
// </color> are skipped) and gives each one's width in em.
template <class F>
void ForEachGlyph(std::string_view text, F&& f) {
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            std::string_view tag = text.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            bool isTag =
                close != std::string_view::npos && (tag.starts_with("color=") || tag == "/color" ||
                                                    tag == "b" || tag == "/b" || tag == "i" || tag == "/i");
            if (isTag) {
                i = close + 1;
                continue;
            }
        }
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (text[i] == '\n') {
            f(-1.0f);
        } else {
            // Anything of three or more bytes in UTF-8 is a CJK character or wide punctuation.
            f(len >= 3 ? 1.0f : 0.5f);
        }
        i += len;
    }
}

}  // namespace

float TextMetrics::LineWidth(std::string_view text, float fontSize) const {
    float widest = 0, line = 0;
    ForEachGlyph(text, [&](float em) {
        if (em < 0) {
            widest = std::fmax(widest, line);
            line = 0;
        } else {
            line += em * fontSize;
        }
    });
    return std::fmax(widest, line);
}

float TextMetrics::WrappedHeight(std::string_view text, float fontSize, float lineHeight, float width) const {
    int lines = 1;
    float line = 0;
    ForEachGlyph(text, [&](float em) {
        if (em < 0) {
            ++lines;
            line = 0;
            return;
        }
        float w = em * fontSize;
        if (line > 0 && line + w > width + 1e-3f) {
            ++lines;
            line = 0;
        }
        line += w;
    });
    return static_cast<float>(lines) * lineHeight;
}

}  // namespace host
