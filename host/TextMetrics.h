#pragma once
// Measures texts for layout. The native rule is fixed: a CJK character is 1 em,
// anything else 0.5 em, rich-text tags are not counted. The page substitutes a
// measurement with the font it really uses.
#include <string_view>

namespace host {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Natural width of the text on one line.
    virtual float LineWidth(std::string_view text, float fontSize) const;
    // Height of the text wrapped to `width`, in lines of `lineHeight`.
    virtual float WrappedHeight(std::string_view text, float fontSize, float lineHeight, float width) const;
};

}  // namespace host
