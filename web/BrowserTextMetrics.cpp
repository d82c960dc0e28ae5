#include "web/BrowserTextMetrics.h"

#include <emscripten.h>

#include <string>

namespace {

// The canvas context and the page's body font are looked up once and reused.
// Widths come back in pixels at `size` px, which are the log's layout units.
// clang-format off
EM_JS(double, ew_measure_line, (const char* text, double size), {
    try {
        var ctx = Module.ewMeasureContext;
        if (!ctx) {
            if (typeof document === "undefined") return -1;
            ctx = document.createElement("canvas").getContext("2d");
            if (!ctx) return -1;
            Module.ewMeasureContext = ctx;
        }
        if (!Module.ewFontFamily) Module.ewFontFamily = getComputedStyle(document.body).fontFamily || "sans-serif";
        ctx.font = size + "px " + Module.ewFontFamily;
        var widest = 0;
        UTF8ToString(text).split("\n").forEach(function(line) {
            widest = Math.max(widest, ctx.measureText(line).width);
        });
        return widest;
    } catch (e) {
        return -1;
    }
});
// clang-format on

// Lines of the text when broken at `width`, character by character as the page's
// log does with Chinese text; -1 when it cannot be measured.
// clang-format off
EM_JS(int, ew_measure_lines, (const char* text, double size, double width), {
    try {
        var ctx = Module.ewMeasureContext;
        if (!ctx) return -1;
        ctx.font = size + "px " + Module.ewFontFamily;
        var lines = 0;
        UTF8ToString(text).split("\n").forEach(function(paragraph) {
            lines += 1;
            var line = "";
            Array.from(paragraph).forEach(function(ch) {
                var next = line + ch;
                if (line.length > 0 && ctx.measureText(next).width > width + 0.001) {
                    lines += 1;
                    line = ch;
                } else {
                    line = next;
                }
            });
        });
        return lines;
    } catch (e) {
        return -1;
    }
});
// clang-format on

bool IsTag(std::string_view tag) {
    return tag.starts_with("color=") || tag == "/color" || tag == "b" || tag == "/b" || tag == "i" ||
           tag == "/i";
}

// The text as it is drawn: rich-text tags removed, anything else kept.
std::string StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace

namespace web {

float BrowserTextMetrics::LineWidth(std::string_view text, float fontSize) const {
    double width = ew_measure_line(StripTags(text).c_str(), fontSize);
    if (width < 0) return host::TextMetrics::LineWidth(text, fontSize);
    return static_cast<float>(width);
}

float BrowserTextMetrics::WrappedHeight(std::string_view text, float fontSize, float lineHeight,
                                        float width) const {
    // Makes sure the canvas exists before counting lines with it.
    if (ew_measure_line("", fontSize) < 0)
        return host::TextMetrics::WrappedHeight(text, fontSize, lineHeight, width);
    int lines = ew_measure_lines(StripTags(text).c_str(), fontSize, width);
    if (lines < 0) return host::TextMetrics::WrappedHeight(text, fontSize, lineHeight, width);
    return static_cast<float>(lines) * lineHeight;
}

}  // namespace web
