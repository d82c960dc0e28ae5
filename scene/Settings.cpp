#include "scene/Settings.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "scene/Fields.h"

namespace scene {
namespace {

using nlohmann::json;

// Collects the first problem found, with the item it concerns.
class Checker {
public:
    explicit Checker(std::string* error) : error_(error) {}

    bool ok() const { return ok_; }
    bool Fail(const std::string& item, const std::string& what) {
        if (ok_ && error_) *error_ = std::string(kSettingsFile) + ": " + item + ": " + what;
        ok_ = false;
        return false;
    }

    // Only the listed fields, and all of them, except the optional ones.
    bool Fields(const json& object, const std::string& item, const std::vector<std::string>& required,
                const std::set<std::string>& optional = {}) {
        if (!object.is_object()) return Fail(item.empty() ? "(top level)" : item, "must be an object");
        for (const auto& [key, value] : object.items()) {
            bool known = optional.count(key) > 0;
            for (const auto& r : required) known = known || r == key;
            if (!known) return Fail(Join(item, key), "unknown field");
        }
        for (const auto& r : required)
            if (!object.contains(r)) return Fail(Join(item, r), "missing field");
        return true;
    }

    // A finite number; with `positive`, above zero, else zero or more.
    bool Number(const json& value, const std::string& item, bool positive, const char* unit, float* out) {
        const std::string rule = std::string("must be a number") + unit + (positive ? " > 0" : " >= 0");
        if (!value.is_number() || !std::isfinite(value.get<double>())) return Fail(item, rule);
        const double v = value.get<double>();
        if (positive ? v <= 0 : v < 0) return Fail(item, rule);
        *out = static_cast<float>(v);
        return true;
    }

    static std::string Join(const std::string& item, const std::string& key) {
        return item.empty() ? key : item + "." + key;
    }

private:
    std::string* error_;
    bool ok_ = true;
};

bool ReadLog(Checker& c, const json& log, LogLook* out) {
    const std::pair<const char*, float LogLook::*> fields[] = {
        {"stepVertical", &LogLook::stepVertical}, {"stepHorizontal", &LogLook::stepHorizontal},
        {"maxTextWidth", &LogLook::maxTextWidth}, {"fontSize", &LogLook::fontSize},
        {"lineHeight", &LogLook::lineHeight},     {"paddingX", &LogLook::paddingX},
        {"paddingY", &LogLook::paddingY},         {"minWidth", &LogLook::minWidth},
        {"minHeight", &LogLook::minHeight},
    };
    std::vector<std::string> names;
    for (const auto& f : fields) names.push_back(f.first);
    if (!c.Fields(log, "log", names)) return false;
    // Sizes that fix the bubbles' layout must be positive; margins and steps may be 0.
    const std::set<std::string> positive = {"maxTextWidth", "fontSize", "lineHeight"};
    for (const auto& [name, member] : fields)
        if (!c.Number(log[name], std::string("log.") + name, positive.count(name) > 0, " of layout units",
                      &(out->*member)))
            return false;
    return true;
}

bool ReadCooldowns(Checker& c, const json& cooldowns, std::map<std::string, float>* out) {
    if (!cooldowns.is_object()) return c.Fail("cooldowns", "must be an object of button ids");
    for (const auto& [id, value] : cooldowns.items()) {
        float seconds = 0;
        if (!c.Number(value, "cooldowns." + id, true, " of seconds", &seconds)) return false;
        (*out)[id] = seconds;
    }
    return true;
}

bool ReadStart(Checker& c, const json& start, std::map<std::string, float>* out) {
    if (!start.is_object()) return c.Fail("start", "must be an object of village store fields");
    for (const auto& [name, value] : start.items()) {
        bool known = false;
        for (const auto& f : kGoodsNumbers) known = known || name == f.name;
        if (!known) return c.Fail("start." + name, "not a field of the village store");
        float number = 0;
        if (!c.Number(value, "start." + name, false, "", &number)) return false;
        (*out)[name] = number;
    }
    return true;
}

}  // namespace

bool ParseSettings(const std::string& text, Settings* settings, std::string* error) {
    Checker c(error);
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return c.Fail("(top level)", "not valid JSON");
    if (!c.Fields(doc, "", {"fireTime", "eventTime", "cooldowns", "log", "start", "developerNumber"},
                  {"notes"}))
        return false;
    if (doc.contains("notes") && !doc["notes"].is_string()) return c.Fail("notes", "must be a string");
    Settings s;
    if (!c.Number(doc["fireTime"], "fireTime", true, " of seconds", &s.fireTime)) return false;
    if (!c.Number(doc["eventTime"], "eventTime", true, " of seconds", &s.eventTime)) return false;
    if (!ReadCooldowns(c, doc["cooldowns"], &s.cooldowns)) return false;
    if (!ReadLog(c, doc["log"], &s.log)) return false;
    if (!ReadStart(c, doc["start"], &s.start)) return false;
    if (!doc["developerNumber"].is_number() || !std::isfinite(doc["developerNumber"].get<double>()))
        return c.Fail("developerNumber", "must be a number");
    s.developerNumber = doc["developerNumber"].get<float>();
    *settings = std::move(s);
    return true;
}

}  // namespace scene
