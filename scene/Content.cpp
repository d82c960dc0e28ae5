#include "scene/Content.h"

#include <cmath>

#include "host/FloatText.h"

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

ContentChecker::Reader ContentChecker::NumberIn(float* out, float least, float most, const char* unit) {
    return [this, out, least, most, unit](const Json& value, const std::string& item) {
        const std::string rule = std::string("must be a number") + unit + " from " + host::FloatText(least) +
                                 " to " + host::FloatText(most);
        if (!value.is_number() || !std::isfinite(value.get<double>())) return Fail(item, rule);
        const double v = value.get<double>();
        if (v < least || v > most) return Fail(item, rule);
        *out = static_cast<float>(v);
        return true;
    };
}

ContentChecker::Reader ContentChecker::Whole(int* out, int least, int most) {
    return [this, out, least, most](const Json& value, const std::string& item) {
        const std::string rule =
            "must be a whole number from " + std::to_string(least) + " to " + std::to_string(most);
        if (!value.is_number() || !std::isfinite(value.get<double>())) return Fail(item, rule);
        const double v = value.get<double>();
        if (v != std::floor(v) || v < least || v > most) return Fail(item, rule);
        *out = static_cast<int>(v);
        return true;
    };
}

ContentChecker::Reader ContentChecker::Flag(bool* out) {
    return [this, out](const Json& value, const std::string& item) {
        if (!value.is_boolean()) return Fail(item, "must be true or false");
        *out = value.get<bool>();
        return true;
    };
}

ContentChecker::Reader ContentChecker::Choice(int* index, std::vector<std::string> words) {
    return [this, index, words = std::move(words)](const Json& value, const std::string& item) {
        std::string list;
        for (const std::string& w : words) list += (list.empty() ? "" : ", ") + w;
        if (value.is_string())
            for (std::size_t i = 0; i < words.size(); ++i)
                if (value.get_ref<const std::string&>() == words[i]) {
                    *index = static_cast<int>(i);
                    return true;
                }
        return Fail(item, "must be one of " + list);
    };
}

std::string ContentChecker::ElementName(const std::string& list, std::size_t index, const Json& element,
                                        const char* nameKey) {
    std::string name = list + "[" + std::to_string(index) + "]";
    if (nameKey && element.is_object()) {
        auto it = element.find(nameKey);
        if (it != element.end() && it->is_string())
            name += std::string(" (") + nameKey + " \"" + it->get<std::string>() + "\")";
    }
    return name;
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
