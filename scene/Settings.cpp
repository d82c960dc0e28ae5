#include "scene/Settings.h"

#include <utility>

#include "scene/Content.h"
#include "scene/Fields.h"

namespace scene {
namespace {

using Bound = ContentChecker::Bound;

std::vector<ContentChecker::FieldRule> LogRules(ContentChecker& c, LogLook* log) {
    // Sizes that fix the bubbles' layout must be positive; margins and steps may be 0.
    auto size = [&c](float* out) { return c.Number(out, Bound::AboveZero, " of layout units"); };
    auto margin = [&c](float* out) { return c.Number(out, Bound::AtLeastZero, " of layout units"); };
    return {
        {"stepVertical", margin(&log->stepVertical)}, {"stepHorizontal", margin(&log->stepHorizontal)},
        {"maxTextWidth", size(&log->maxTextWidth)},   {"fontSize", size(&log->fontSize)},
        {"lineHeight", size(&log->lineHeight)},       {"paddingX", margin(&log->paddingX)},
        {"paddingY", margin(&log->paddingY)},         {"minWidth", margin(&log->minWidth)},
        {"minHeight", margin(&log->minHeight)},
    };
}

// Start values may only name fields of the village store.
std::string StoreField(const std::string& name) {
    for (const auto& f : GoodsNumbers())
        if (name == f.name) return "";
    return "not a field of the village store";
}

}  // namespace

bool ParseSettings(const std::string& text, Settings* settings, std::string* error) {
    ContentChecker c(kSettingsFile, error);
    Settings s;
    std::string notes;
    auto anyId = [](const std::string&) { return std::string(); };
    const bool ok = c.Read(
        text,
        c.ObjectOf({
            {"notes", c.Text(&notes), true},
            {"fireTime", c.Number(&s.fireTime, Bound::AboveZero, " of seconds")},
            {"eventTime", c.Number(&s.eventTime, Bound::AboveZero, " of seconds")},
            // Whether each names a button is for the wiring to say: it knows the buttons.
            {"cooldowns",
             c.NumbersByName(&s.cooldowns, "button ids", anyId, Bound::AboveZero, " of seconds")},
            {"log", c.ObjectOf(LogRules(c, &s.log))},
            {"start", c.NumbersByName(&s.start, "village store fields", StoreField, Bound::AtLeastZero, "")},
            {"developerNumber", c.Number(&s.developerNumber)},
            // 99 and above meet an enemy at every check, so nothing above 99 means more.
            {"chanceMeetingEnemy", c.Whole(&s.chanceMeetingEnemy, 0, 99)},
            {"sightRadius", c.Number(&s.sightRadius, Bound::AboveZero, " of map units")},
            {"defaultAttackCD", c.Number(&s.defaultAttackCD, Bound::AboveZero, " of seconds")},
            {"cameraHalfHeight", c.Number(&s.cameraHalfHeight, Bound::AboveZero, " of map units")},
        }));
    if (ok) *settings = std::move(s);
    return ok;
}

}  // namespace scene
