#pragma once
// The checker of our content files (content/settings.json, content/map.json …):
// reads a JSON document into the scene's structs by rules given per field, and
// stops at the first problem with "content/<file>: <item>.<field>: <what>" for an
// unknown, missing, mistyped or impossible field. Objects nest, and lists of
// objects name their elements by index ("places[2].name").
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace scene {

class ContentChecker {
public:
    using Json = nlohmann::json;
    // Reads one value found at `item` (its path in the file); false after a Fail.
    using Reader = std::function<bool(const Json& value, const std::string& item)>;

    struct FieldRule {
        const char* name;
        Reader read;
        bool optional = false;
    };

    enum class Bound { Any, AtLeastZero, AboveZero };

    // `file`: as the message names it, e.g. "content/settings.json".
    ContentChecker(std::string file, std::string* error) : file_(std::move(file)), error_(error) {}

    // Parses `text` and reads the whole document with `top`.
    bool Read(const std::string& text, const Reader& top);
    // Records the first problem; always false.
    bool Fail(const std::string& item, const std::string& what);

    // An object with every required field, no field it does not know, each read by its rule.
    bool Object(const Json& value, const std::string& item, const std::vector<FieldRule>& fields);
    Reader ObjectOf(std::vector<FieldRule> fields);
    // A finite number; `unit` goes into the message ("must be a number of seconds > 0").
    Reader Number(float* out, Bound bound = Bound::Any, const char* unit = "");
    // A finite number from `least` to `most`, both included.
    Reader NumberIn(float* out, float least, float most, const char* unit = "");
    // A whole number from `least` to `most`, both included.
    Reader Whole(int* out, int least, int most);
    Reader Flag(bool* out);
    Reader Text(std::string* out);
    // One of a fixed list of words; *index gets its place in the list.
    Reader Choice(int* index, std::vector<std::string> words);
    // An object whose keys are names: `key` says what is wrong with one (empty: fine),
    // each value a number.
    Reader NumbersByName(std::map<std::string, float>* out, const char* whatItHolds,
                         std::function<std::string(const std::string&)> key, Bound bound, const char* unit);
    // A list of objects, each read into a new element by the rules `fieldsOf` gives for it.
    // With `nameKey`, an element that has that field as a string is named by it too:
    // `places[3] (id "well")`.
    template <class T>
    Reader ListOf(std::vector<T>* out, std::function<std::vector<FieldRule>(T&)> fieldsOf,
                  const char* nameKey = nullptr) {
        return [this, out, fieldsOf, nameKey](const Json& value, const std::string& item) {
            if (!value.is_array()) return Fail(item, "must be a list");
            out->assign(value.size(), T{});
            for (std::size_t i = 0; i < value.size(); ++i)
                if (!Object(value[i], ElementName(item, i, value[i], nameKey), fieldsOf((*out)[i])))
                    return false;
            return true;
        };
    }
    // How an element of a list is named in messages.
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

}  // namespace scene
