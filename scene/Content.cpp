/*
 * Reads JSON text into caller-owned variables and reports the first thing wrong, with its path. A
 * field list first runs through Take, which only records names; StartReading then compares them
 * with the object's keys, and the second run hands values to the checker's readers. All nested
 * objects share one checker, so a failure at any depth turns ok_ false and stops further reading
 * everywhere. The readers write to their output only once the value has passed its checks.
 */
#include "scene/Content.h"

#include <cmath>

#include "host/FloatText.h"

namespace scene {

// Failure shows in ok(), not in the returned value, which is then just a default Json; Read tests
// ok_ before going on.
ContentChecker::Json ContentChecker::Parse(const std::string& text) {
    std::optional<Json> doc = Json::Parse(text);
    if (!doc) Fail("(top level)", "not valid JSON");
    return doc ? std::move(*doc) : Json();
}

// Nothing sets ok_ back to true, so a checker that has failed stays failed and later calls cannot
// replace the first message. With a null error_ the failure still counts, but its text is dropped.
bool ContentChecker::Fail(const std::string& item, const std::string& what) {
    if (ok_ && error_) *error_ = file_ + ": " + item + ": " + what;
    ok_ = false;
    return false;
}

namespace {

// The leading space lets the text follow the unit directly: "must be a number" + " of seconds" + "
// > 0". A unit therefore has to bring its own leading space.
const char* BoundText(ContentChecker::Bound bound) {
    switch (bound) {
        case ContentChecker::Bound::AboveZero:
            return " > 0";
        case ContentChecker::Bound::AtLeastZero:
            return " >= 0";
        case ContentChecker::Bound::Any:
            break;
    }
    return "";
}

bool IsFiniteNumber(const ContentChecker::Json& value) {
    return value.IsNumber() && std::isfinite(value.AsDouble());
}

}  // namespace

// The rules below are written out only for a message: most values are fine.
bool ContentChecker::Number(const Json& value, const std::string& item, float* out, Bound bound,
                            const char* unit) {
    // The 0 only keeps AsDouble from being called on a non-number; the first test below rejects
    // such a value whatever the bound.
    const double v = IsFiniteNumber(value) ? value.AsDouble() : 0;
    if (!IsFiniteNumber(value) || (bound == Bound::AboveZero && v <= 0) ||
        (bound == Bound::AtLeastZero && v < 0))
        return Fail(item, std::string("must be a number") + unit + BoundText(bound));
    *out = static_cast<float>(v);
    return true;
}

bool ContentChecker::NumberIn(const Json& value, const std::string& item, float* out, float least, float most,
                              const char* unit) {
    const double v = IsFiniteNumber(value) ? value.AsDouble() : 0;
    if (!IsFiniteNumber(value) || v < least || v > most)
        return Fail(item, std::string("must be a number") + unit + " from " + host::FloatText(least) +
                              " to " + host::FloatText(most));
    *out = static_cast<float>(v);
    return true;
}

bool ContentChecker::Whole(const Json& value, const std::string& item, int* out, int least, int most) {
    const double v = IsFiniteNumber(value) ? value.AsDouble() : 0;
    // Comparing with floor accepts 3.0 and refuses 3.5, whose floor is 3. The range test has to
    // come before the cast, since converting a double outside int's range is undefined.
    if (!IsFiniteNumber(value) || v != std::floor(v) || v < least || v > most)
        return Fail(item,
                    "must be a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    *out = static_cast<int>(v);
    return true;
}

bool ContentChecker::Flag(const Json& value, const std::string& item, bool* out) {
    if (!value.IsBool()) return Fail(item, "must be true or false");
    *out = value.AsBool();
    return true;
}

bool ContentChecker::Text(const Json& value, const std::string& item, std::string* out) {
    if (!value.IsString()) return Fail(item, "must be a string");
    *out = value.AsString();
    return true;
}

bool ContentChecker::Choice(const Json& value, const std::string& item, int* index,
                            std::span<const char* const> words) {
    // A value that is not a string skips the search and gets the same message as an unknown word.
    if (value.IsString())
        for (std::size_t i = 0; i < words.size(); ++i)
            if (value.AsString() == words[i]) {
                *index = static_cast<int>(i);
                return true;
            }
    std::string list;
    for (const char* w : words) list += (list.empty() ? "" : ", ") + std::string(w);
    return Fail(item, "must be one of " + list);
}

bool ContentChecker::NumbersByName(const Json& value, const std::string& item,
                                   std::map<std::string, float>* out, const char* whatItHolds, KeyCheck key,
                                   Bound bound, const char* unit) {
    if (!value.IsObject()) return Fail(item, std::string("must be an object of ") + whatItHolds);
    for (const auto& [name, number] : value.Members()) {
        const std::string wrong = key(name);
        if (!wrong.empty()) return Fail(Join(item, name), wrong);
        float read = 0;
        // Number has already recorded the problem. Entries read before it stay in the map, which
        // is not cleared at the start either.
        if (!Number(number, Join(item, name), &read, bound, unit)) return false;
        (*out)[name] = read;
    }
    return true;
}

bool ContentChecker::List(const Json& value, const std::string& item, std::size_t* count) {
    if (!value.IsArray()) return Fail(item, "must be a list");
    *count = value.size();
    return true;
}

std::string ContentChecker::ElementName(const std::string& list, std::size_t index, const Json& element,
                                        const char* nameKey) {
    std::string name = list + "[" + std::to_string(index) + "]";
    // A missing or non-string name just leaves the index form; this function reports no problem
    // itself.
    if (const Json* named = nameKey ? element.Find(nameKey) : nullptr; named && named->IsString())
        name += std::string(" (") + nameKey + " \"" + named->AsString() + "\")";
    return name;
}

// Unknown keys are looked for before missing ones, so a misspelt required field, "nmae" for
// "name", is reported under the spelling found in the file.
bool ContentFields::StartReading() {
    if (!value_.IsObject()) return checker_.Fail(item_.empty() ? "(top level)" : item_, "must be an object");
    for (const auto& [key, ignored] : value_.Members()) {
        bool known = false;
        // The first letters tell most names apart without a whole comparison.
        for (const Known& k : known_) known = known || (key[0] == k.name[0] && key == k.name);
        if (!known) return checker_.Fail(ContentChecker::Join(item_, key), "unknown field");
    }
    for (const Known& k : known_)
        if (k.presence == Required && !value_.Contains(k.name))
            return checker_.Fail(Item(k.name), "missing field");
    // From here Take hands out values instead of recording names, so this must follow both checks.
    reading_ = true;
    return true;
}

const ContentChecker::Json* ContentFields::Take(const char* name, Presence presence) {
    if (!reading_) {
        if (known_.empty()) known_.reserve(kFieldsMostLists);
        // Only the pointer is kept, so the name must live at least until StartReading has used it.
        known_.push_back({name, presence});
        return nullptr;
    }
    // The field list runs to its end even after a failure; null here makes its remaining fields do
    // nothing.
    if (!checker_.ok()) return nullptr;
    // Null now means an absent optional field, whose output keeps the value it had.
    return value_.Find(name);
}

void ContentFields::Word(const char* name, std::string* out, std::span<const char* const> words,
                         Presence presence) {
    int index = 0;
    if (auto* v = Take(name, presence); v && checker_.Choice(*v, Item(name), &index, words))
        *out = words[index];
}

}  // namespace scene
