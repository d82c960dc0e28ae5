#pragma once
// Measures texts with the font the page really draws them in, through a canvas,
// so that the message log wraps where the browser wraps. Falls back to the native
// rule where there is no canvas.
#include "host/TextMetrics.h"

namespace web {

class BrowserTextMetrics : public host::TextMetrics {
public:
    float LineWidth(std::string_view text, float fontSize) const override;
    float WrappedHeight(std::string_view text, float fontSize, float lineHeight, float width) const override;
};

}  // namespace web
