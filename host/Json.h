#pragma once
// JSON values: what saves, content files and the page's answers are made of. A small
// reader and writer of our own, because the page's download pays for every byte of
// code, and a general JSON library is several times the size of what the game uses.
//
// It reads and writes exactly as nlohmann/json (the library the game used before)
// does with its defaults, so that a save keeps its checksum across the change: the
// same documents are refused, numbers are whole (signed or unsigned) or floating as
// there, objects keep their keys sorted (the last of two equal keys wins), and the
// text written is the same byte for byte, floating numbers included. Writing never
// fails: a string that is not UTF-8 is written with U+FFFD in place of each broken
// sequence.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {

// Whether a text is well-formed UTF-8, as a JSON reader takes it.
bool IsUtf8(std::string_view text);

class Json {
public:
    enum class Type { Null, Bool, Integer, Unsigned, Float, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    // Documents nested deeper than this are refused: reading and writing recurse
    // once per level, and the page's stack is small.
    static constexpr int kMostNesting = 512;

    Json() = default;  // null
    Json(std::nullptr_t) {}
    Json(bool b) : type_(Type::Bool), bool_(b) {}
    // Whole numbers are signed or unsigned by their C++ type, as nlohmann/json keeps them.
    template <class Whole,
              std::enable_if_t<std::is_integral_v<Whole> && !std::is_same_v<Whole, bool>, int> = 0>
    Json(Whole n) {
        if constexpr (std::is_signed_v<Whole>) {
            type_ = Type::Integer;
            integer_ = n;
        } else {
            type_ = Type::Unsigned;
            unsigned_ = n;
        }
    }
    Json(double d) : type_(Type::Float), float_(d) {}
    Json(float f) : Json(static_cast<double>(f)) {}
    Json(const char* s) : type_(Type::String), string_(s) {}
    Json(std::string s) : type_(Type::String), string_(std::move(s)) {}

    static Json NewArray(std::initializer_list<Json> elements = {});
    // Members given twice keep the last, as in a document.
    static Json NewObject(std::initializer_list<Member> members = {});
    // The same from members in any order, taken over.
    static Json ObjectOf(std::vector<Member> members);

    Type type() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsNumber() const { return IsInteger() || type_ == Type::Float; }
    // A whole number, signed or unsigned.
    bool IsInteger() const { return type_ == Type::Integer || type_ == Type::Unsigned; }
    // A whole number read without a sign, or made from an unsigned type.
    bool IsUnsigned() const { return type_ == Type::Unsigned; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    // The value as the type asked for; a number as another number type is converted
    // as C++ converts it. Asking a value of another kind gives false, 0 or "".
    bool AsBool() const { return bool_; }
    double AsDouble() const { return As<double>(); }
    float AsFloat() const { return As<float>(); }
    std::int64_t AsInt64() const { return As<std::int64_t>(); }
    std::uint64_t AsUint64() const { return As<std::uint64_t>(); }
    const std::string& AsString() const { return string_; }

    // An array's elements, or an object's members: how many there are.
    std::size_t size() const { return type_ == Type::Object ? members_.size() : elements_.size(); }
    bool empty() const { return size() == 0; }
    // An array's elements.
    const std::vector<Json>& Elements() const { return elements_; }
    const Json& operator[](std::size_t index) const { return elements_[index]; }
    // Adds an element; anything but an array becomes an empty array first.
    void PushBack(Json element);

    // An object's members, sorted by key.
    const std::vector<Member>& Members() const { return members_; }
    // The member under `key`, or null when there is none (or this is not an object).
    const Json* Find(const char* key) const { return Find(key, std::strlen(key)); }
    const Json* Find(const std::string& key) const { return Find(key.data(), key.size()); }
    bool Contains(const char* key) const { return Find(key) != nullptr; }
    // The member under `key`, made (null) when there is none; anything but an object
    // becomes an empty object first.
    Json& operator[](const char* key) { return MemberAt(key, std::strlen(key)); }
    Json& operator[](const std::string& key) { return MemberAt(key.data(), key.size()); }
    void Erase(const char* key);

    // The document in `text`, or nothing when it is not JSON.
    static std::optional<Json> Parse(std::string_view text);
    // The value as JSON text on one line, without spaces.
    std::string Dump() const;
    void DumpTo(std::string* out) const;
    // A string as Dump writes it, quoted and escaped, for text written piece by piece.
    static void DumpString(std::string_view s, std::string* out);

private:
    // A float read as a whole number is cut towards zero and held within the
    // number's range: a plain cast of a float beyond it is undefined.
    template <class Number>
    static Number FloatAs(double v) {
        if constexpr (std::is_integral_v<Number>) {
            if (std::isnan(v)) return Number{};
            if (v <= static_cast<double>(std::numeric_limits<Number>::lowest()))
                return std::numeric_limits<Number>::lowest();
            if (v >= static_cast<double>(std::numeric_limits<Number>::max()))
                return std::numeric_limits<Number>::max();
        }
        return static_cast<Number>(v);
    }
    template <class Number>
    Number As() const {
        switch (type_) {
            case Type::Integer:
                return static_cast<Number>(integer_);
            case Type::Unsigned:
                return static_cast<Number>(unsigned_);
            case Type::Float:
                return FloatAs<Number>(float_);
            default:
                return Number{};
        }
    }
    // Keys go by pointer and length: a string view passed by value costs every call
    // a copy on the stack in WebAssembly.
    const Json* Find(const char* key, std::size_t size) const;
    Json& MemberAt(const char* key, std::size_t size);
    // Where `key` is or would go among the sorted members.
    std::vector<Member>::const_iterator LowerBound(std::string_view key) const;

    Type type_ = Type::Null;
    bool bool_ = false;
    std::int64_t integer_ = 0;
    std::uint64_t unsigned_ = 0;
    double float_ = 0;
    std::string string_;
    std::vector<Json> elements_;
    std::vector<Member> members_;
};

}  // namespace host
