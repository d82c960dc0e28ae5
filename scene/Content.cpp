#include "scene/Content.h"

#include <cmath>

namespace scene {

bool ContentChecker::Read(const std::string& text, const Reader& top) {
    // No exceptions: the page is built without them, and the text is from outside.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Fail("(top level)", "not valid JSON");
    return top(doc, "") && ok_;
}

bool ContentChecker::Fail(const std::string& item, const std::string& what) {
    if (ok_ && error_) *error_ = file_ + ": " + item + ": " + what;
    ok_ = false;
    return false;
}

bool ContentChecker::Object(const Json& value, const std::string& item,
                            const std::vector<FieldRule>& fields) {
    if (!value.is_object()) return Fail(item.empty() ? "(top level)" : item, "must be an object");
    for (const auto& [key, ignored] : value.items()) {
        bool known = false;
        for (const FieldRule& f : fields) known = known || key == f.name;
        if (!known) return Fail(Join(item, key), "unknown field");
    }
    for (const FieldRule& f : fields)
        if (!f.optional && !value.contains(f.name)) return Fail(Join(item, f.name), "missing field");
    for (const FieldRule& f : fields)
        if (value.contains(f.name) && !f.read(value[f.name], Join(item, f.name))) return false;
    return true;
}

ContentChecker::Reader ContentChecker::ObjectOf(std::vector<FieldRule> fields) {
    return [this, fields = std::move(fields)](const Json& value, const std::string& item) {
        return Object(value, item, fields);
    };
}

ContentChecker::Reader ContentChecker::Number(float* out, Bound bound, const char* unit) {
    return [this, out, bound, unit](const Json& value, const std::string& item) {
        const char* limit = bound == Bound::AboveZero ? " > 0" : bound == Bound::AtLeastZero ? " >= 0" : "";
        const std::string rule = std::string("must be a number") + unit + limit;
        if (!value.is_number() || !std::isfinite(value.get<double>())) return Fail(item, rule);
        const double v = value.get<double>();
        if ((bound == Bound::AboveZero && v <= 0) || (bound == Bound::AtLeastZero && v < 0))
            return Fail(item, rule);
        *out = static_cast<float>(v);
        return true;
    };
}

ContentChecker::Reader ContentChecker::Text(std::string* out) {
    return [this, out](const Json& value, const std::string& item) {
        if (!value.is_string()) return Fail(item, "must be a string");
        *out = value.get<std::string>();
        return true;
    };
}

ContentChecker::Reader ContentChecker::NumbersByName(std::map<std::string, float>* out,
                                                     const char* whatItHolds,
                                                     std::function<std::string(const std::string&)> key,
                                                     Bound bound, const char* unit) {
    return [=, this](const Json& value, const std::string& item) {
        if (!value.is_object()) return Fail(item, std::string("must be an object of ") + whatItHolds);
        for (const auto& [name, number] : value.items()) {
            const std::string wrong = key(name);
            if (!wrong.empty()) return Fail(Join(item, name), wrong);
            float read = 0;
            if (!Number(&read, bound, unit)(number, Join(item, name))) return false;
            (*out)[name] = read;
        }
        return true;
    };
}

}  // namespace scene
