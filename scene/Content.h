#pragma once
// The checker of our content files (content/settings.json, content/map.json …):
// reads a JSON document into the scene's structs field by field, and stops at the
// first problem with "content/<file>: <item>.<field>: <what>" for an unknown,
// missing, mistyped or impossible field. Objects nest, and lists of objects name
// their elements by index ("places[2].name").
//
// An object's fields are named in a field list: a function (or lambda) that calls
// one ContentFields method per field, in order. The checker runs it twice: first to
// learn the names (nothing is read), so that an unknown or missing field is found
// before any value is read, then to read them. A field list therefore does nothing
// but name its fields.
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/Json.h"

namespace scene {

class ContentFields;

class ContentChecker {
public:
    using Json = host::Json;

    enum class Bound { Any, AtLeastZero, AboveZero };

    // `file`: as the message names it, e.g. "content/settings.json".
    ContentChecker(std::string file, std::string* error) : file_(std::move(file)), error_(error) {}

    // Parses `text` and reads the whole document, an object, with the field list `fields`.
    template <class FieldList>
    bool Read(const std::string& text, const FieldList& fields) {
        const Json doc = Parse(text);
        return ok_ && ReadParsed(doc, fields);
    }
    // The same in two halves, which may run apart: the text parsed (a text that is
    // not JSON is the first problem), then the document read.
    Json Parse(const std::string& text);
    template <class FieldList>
    bool ReadParsed(const Json& doc, const FieldList& fields) {
        return Object(doc, "", fields);
    }

    // Records the first problem; always false.
    bool Fail(const std::string& item, const std::string& what);
    // No problem found so far.
    bool ok() const { return ok_; }

    // An object found at `item`: every required field there, no field it does not
    // know, each read as `fields` says.
    template <class FieldList>
    bool Object(const Json& value, const std::string& item, const FieldList& fields);

    // The readers of one value found at `item` (its path in the file); false after a Fail.
    // A finite number; `unit` goes into the message ("must be a number of seconds > 0").
    bool Number(const Json& value, const std::string& item, float* out, Bound bound, const char* unit);
    // A finite number from `least` to `most`, both included.
    bool NumberIn(const Json& value, const std::string& item, float* out, float least, float most,
                  const char* unit);
    // A whole number from `least` to `most`, both included.
    bool Whole(const Json& value, const std::string& item, int* out, int least, int most);
    bool Flag(const Json& value, const std::string& item, bool* out);
    bool Text(const Json& value, const std::string& item, std::string* out);
    // One of a fixed list of words; *index gets its place in the list.
    bool Choice(const Json& value, const std::string& item, int* index, std::span<const char* const> words);
    // Says what is wrong with a key of an object of names (empty: fine).
    using KeyCheck = std::string (*)(const std::string& key);
    // An object whose keys are names, each checked by `key`, and whose values are numbers.
    bool NumbersByName(const Json& value, const std::string& item, std::map<std::string, float>* out,
                       const char* whatItHolds, KeyCheck key, Bound bound, const char* unit);
    // A list, of `count` elements (false after a Fail when it is not a list).
    bool List(const Json& value, const std::string& item, std::size_t* count);

    // How an element of a list is named in messages. With `nameKey`, an element that
    // has that field as a string is named by it too: `places[3] (id "well")`.
    static std::string ElementName(const std::string& list, std::size_t index, const Json& element,
                                   const char* nameKey);

    static std::string Join(const std::string& item, const std::string& key) {
        return item.empty() ? key : item + "." + key;
    }

private:
    std::string file_;
    std::string* error_;
    bool ok_ = true;
};

// The fields of one object, as a field list names them (see above).
class ContentFields {
public:
    enum Presence { Required, Optional };

    ContentFields(ContentChecker& checker, const ContentChecker::Json& value, const std::string& item)
        : checker_(checker), value_(value), item_(item) {}

    // After the first run of the field list: the value is an object, it has every
    // required field and none that the list does not name. Then the second run reads.
    bool StartReading();

    // The field's value when it is to be read now: in the reading run, when it is
    // there and nothing has failed yet; else null. For fields of a shape of their own.
    const ContentChecker::Json* Take(const char* name, Presence presence);
    // The field's path in the file, for messages. Written into one buffer, which
    // holds it until the next call: a reader takes it as it stands, a nested object
    // a copy of its own.
    const std::string& Item(const char* name) const {
        path_.assign(item_);
        if (!item_.empty()) path_ += '.';
        return path_ += name;
    }
    ContentChecker& checker() { return checker_; }

    using Bound = ContentChecker::Bound;
    void Number(const char* name, float* out, Bound bound = Bound::Any, const char* unit = "",
                Presence presence = Required) {
        if (auto* v = Take(name, presence)) checker_.Number(*v, Item(name), out, bound, unit);
    }
    void NumberIn(const char* name, float* out, float least, float most, const char* unit = "") {
        if (auto* v = Take(name, Required)) checker_.NumberIn(*v, Item(name), out, least, most, unit);
    }
    void Whole(const char* name, int* out, int least, int most) {
        if (auto* v = Take(name, Required)) checker_.Whole(*v, Item(name), out, least, most);
    }
    void Flag(const char* name, bool* out, Presence presence = Required) {
        if (auto* v = Take(name, presence)) checker_.Flag(*v, Item(name), out);
    }
    void Text(const char* name, std::string* out, Presence presence = Required) {
        if (auto* v = Take(name, presence)) checker_.Text(*v, Item(name), out);
    }
    // One of `words`, kept as the word itself.
    void Word(const char* name, std::string* out, std::span<const char* const> words,
              Presence presence = Required);
    // One of `words`, kept as the enumerator at its place in the list.
    template <class Enum>
    void Choice(const char* name, Enum* out, std::span<const char* const> words) {
        int index = 0;
        if (auto* v = Take(name, Required); v && checker_.Choice(*v, Item(name), &index, words))
            *out = static_cast<Enum>(index);
    }
    void NumbersByName(const char* name, std::map<std::string, float>* out, const char* whatItHolds,
                       ContentChecker::KeyCheck key, Bound bound, const char* unit) {
        if (auto* v = Take(name, Required))
            checker_.NumbersByName(*v, Item(name), out, whatItHolds, key, bound, unit);
    }
    // A nested object, read by its own field list.
    template <class FieldList>
    void Object(const char* name, const FieldList& fields) {
        if (auto* v = Take(name, Required)) checker_.Object(*v, std::string(Item(name)), fields);
    }
    // An optional nested object: when it is there, `out` holds a value read by
    // `fields`, a field list of (ContentFields&, T&).
    template <class T, class FieldList>
    void Object(const char* name, std::optional<T>* out, const FieldList& fields) {
        if (auto* v = Take(name, Optional)) {
            T& read = out->emplace();
            checker_.Object(*v, std::string(Item(name)), [&](ContentFields& f) { fields(f, read); });
        }
    }
    // A list of objects, each read into a new element by `fields`, a field list of
    // (ContentFields&, T&); `nameKey` as in ContentChecker::ElementName.
    template <class T, class FieldList>
    void List(const char* name, std::vector<T>* out, const FieldList& fields, const char* nameKey = nullptr) {
        const ContentChecker::Json* v = Take(name, Required);
        std::size_t count = 0;
        if (!v || !checker_.List(*v, Item(name), &count)) return;
        out->assign(count, T{});
        for (std::size_t i = 0; i < count && checker_.ok(); ++i)
            checker_.Object((*v)[i], ContentChecker::ElementName(Item(name), i, (*v)[i], nameKey),
                            [&](ContentFields& f) { fields(f, (*out)[i]); });
    }

private:
    struct Known {
        const char* name;
        Presence presence;
    };

    // Room for the names of most field lists at once.
    static constexpr std::size_t kFieldsMostLists = 16;

    ContentChecker& checker_;
    const ContentChecker::Json& value_;
    const std::string& item_;
    bool reading_ = false;
    std::vector<Known> known_;
    mutable std::string path_;
};

template <class FieldList>
bool ContentChecker::Object(const Json& value, const std::string& item, const FieldList& fields) {
    ContentFields f(*this, value, item);
    fields(f);
    if (!f.StartReading()) return false;
    fields(f);
    return ok_;
}

}  // namespace scene
