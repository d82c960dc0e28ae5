#include "scene/Settings.h"

#include <utility>

#include "scene/Content.h"
#include "scene/Fields.h"

namespace scene {
namespace {

using Bound = ContentChecker::Bound;

void LogFields(ContentFields& f, LogLook* log) {
    // Sizes that fix the bubbles' layout must be positive; margins and steps may be 0.
    auto size = [&f](const char* name, float* out) {
        f.Number(name, out, Bound::AboveZero, " of layout units");
    };
    auto margin = [&f](const char* name, float* out) {
        f.Number(name, out, Bound::AtLeastZero, " of layout units");
    };
    margin("stepVertical", &log->stepVertical);
    margin("stepHorizontal", &log->stepHorizontal);
    size("maxTextWidth", &log->maxTextWidth);
    size("fontSize", &log->fontSize);
    size("lineHeight", &log->lineHeight);
    margin("paddingX", &log->paddingX);
    margin("paddingY", &log->paddingY);
    margin("minWidth", &log->minWidth);
    margin("minHeight", &log->minHeight);
}

// Start values may only name fields of the village store.
std::string StoreField(const std::string& name) {
    for (const auto& f : GoodsNumbers())
        if (name == f.name) return "";
    return "not a field of the village store";
}

// Whether each names a button is for the wiring to say: it knows the buttons.
std::string AnyButtonId(const std::string&) {
    return "";
}

}  // namespace

bool ParseSettings(const std::string& text, Settings* settings, std::string* error) {
    ContentChecker c(kSettingsFile, error);
    Settings s;
    std::string notes;
    const bool ok = c.Read(text, [&](ContentFields& f) {
        f.Text("notes", &notes, ContentFields::Optional);
        f.Number("fireTime", &s.fireTime, Bound::AboveZero, " of seconds");
        f.Number("eventTime", &s.eventTime, Bound::AboveZero, " of seconds");
        f.NumbersByName("cooldowns", &s.cooldowns, "button ids", AnyButtonId, Bound::AboveZero,
                        " of seconds");
        f.Object("log", [&](ContentFields& log) { LogFields(log, &s.log); });
        f.NumbersByName("start", &s.start, "village store fields", StoreField, Bound::AtLeastZero, "");
        f.Number("developerNumber", &s.developerNumber);
        // 99 and above meet an enemy at every check, so nothing above 99 means more.
        f.Whole("chanceMeetingEnemy", &s.chanceMeetingEnemy, 0, 99);
        f.Number("sightRadius", &s.sightRadius, Bound::AboveZero, " of map units");
        f.Number("defaultAttackCD", &s.defaultAttackCD, Bound::AboveZero, " of seconds");
        f.Number("cameraHalfHeight", &s.cameraHalfHeight, Bound::AboveZero, " of map units");
    });
    if (ok) *settings = std::move(s);
    return ok;
}

}  // namespace scene
