#pragma once
// The save store's codecs: for each type a value can have, how it is written into a
// save, checked and read back from one, shown by key and parsed from text. Only
// SaveStore.cpp includes this: its names are the store's own.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "host/Collider2D.h"
#include "host/Crc32.h"
#include "host/DecimalText.h"
#include "host/FloatText.h"
#include "host/Json.h"
#include "host/Math.h"
#include "host/Object.h"
#include "host/Ui.h"

namespace host {
namespace {

constexpr const char* kGameName = "emberwaste";
constexpr int kVersion = 1;
constexpr std::size_t kMaxStringBytes = 64u << 10;
// A save nests three levels deep (a position's array in the values). Far deeper
// nesting is hostile: copying or writing such a document recurses once per level
// and would overflow the stack.
constexpr int kMaxNesting = 32;

// Floats go through their shortest text so that the save reads "0.1", not
// "0.10000000149011612"; the text reads back as the same float.
Json FloatToJson(float v) {
    double shortest = 0;
    if (!std::isfinite(v) || !DecimalToDouble(FloatText(v), &shortest)) return nullptr;
    return shortest;
}

// What a save writes for a value: an infinite float as the largest float of its
// sign, the nearest a save can hold (the load then brings it within its sense),
// rather than leaving the value out. NaN has no nearest value: it is left out and
// the value keeps its default at the next load.
template <class T>
const T& Saveable(const T& v) {
    return v;
}
float Saveable(float v) {
    if (!std::isinf(v)) return v;
    return v > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
}
Vec3 Saveable(const Vec3& p) {
    return {Saveable(p.x), Saveable(p.y), Saveable(p.z)};
}
// A list cannot leave one element out without moving the rest: a NaN in it is saved
// as 0, a new float's value, so that the list and the save around it still load.
std::vector<float> Saveable(const std::vector<float>& list) {
    std::vector<float> saveable;
    saveable.reserve(list.size());
    for (float v : list) saveable.push_back(std::isnan(v) ? 0.0f : Saveable(v));
    return saveable;
}

// Game strings are ours, but a stray invalid byte must not stop a save: Dump writes
// U+FFFD in its place.
std::uint32_t ChecksumOf(const Json& document) {
    std::string text = "{";
    for (const auto& [key, value] : document.Members()) {
        if (key == "crc32") continue;
        if (text.size() > 1) text += ',';
        Json::DumpString(key, &text);
        text += ':';
        value.DumpTo(&text);
    }
    text += '}';
    return Crc32(text);
}

// Why a document or a typed-in value cannot be used, in words for whoever gave it;
// empty when it can.
using Problem = std::string;

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool IsNumberText(const std::string& s, bool allowFraction) {
    if (s.empty()) return false;
    for (char c : s) {
        bool digit = c >= '0' && c <= '9';
        bool sign = c == '-' || c == '+';
        bool fraction = c == '.' || c == 'e' || c == 'E';
        if (!digit && !sign && !(allowFraction && fraction)) return false;
    }
    return true;
}

// A finite float written out in full ("2.5", "-3", "1e3"), or nothing.
std::optional<float> ParseFloat(const std::string& text) {
    float f = 0;
    if (!IsNumberText(text, true) || !DecimalToFloat(text, &f) || !std::isfinite(f)) return std::nullopt;
    return f;
}

// Bringing a value within its sense: true when it had to be changed.
float FloatBound(double bound) {
    const double most = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(bound, -most, most));
}

bool Fit(float& v, const Sense& sense) {
    float fitted = sense.whole ? std::floor(v) : v;
    fitted = std::min(std::max(fitted, FloatBound(sense.min)), FloatBound(sense.max));
    const bool changed = fitted != v;
    v = fitted;
    return changed;
}

bool Fit(int& v, const Sense& sense) {
    const double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    const int lo = static_cast<int>(std::clamp(std::ceil(sense.min), lowest, highest));
    const int hi = static_cast<int>(std::clamp(std::floor(sense.max), lowest, highest));
    const int fitted = std::min(std::max(v, lo), hi);
    const bool changed = fitted != v;
    v = fitted;
    return changed;
}

// Cut after the last whole UTF-8 character that fits.
bool Fit(std::string& v, const Sense& sense) {
    if (v.size() <= sense.maxBytes) return false;
    std::size_t end = sense.maxBytes;
    while (end > 0 && (static_cast<unsigned char>(v[end]) & 0xC0) == 0x80) --end;
    v.resize(end);
    return true;
}

// A sense's bound as the messages show it. Not printf: the page's download would
// pay for all of it, for these few words.
std::string BoundText(double bound) {
    if (std::isinf(bound)) return bound > 0 ? "inf" : "-inf";
    constexpr double kWholeLimit = 9007199254740992.0;  // 2^53: every whole double below is exact
    if (bound == std::floor(bound) && std::fabs(bound) < kWholeLimit)
        return std::to_string(static_cast<long long>(bound));
    return FloatText(static_cast<float>(bound));
}

std::string RangeText(const Sense& sense) {
    return " (from " + BoundText(sense.min) + " to " + BoundText(sense.max) + (sense.whole ? ", whole" : "") +
           ")";
}

// A value typed in for Set is taken only when it already makes sense.
template <class N>
Problem Refused(N typed, const Sense& sense, const std::string& text) {
    if (Fit(typed, sense)) return "out of range: " + text + RangeText(sense);
    return {};
}

// A save holds UTF-8 of at most kMaxStringBytes: a typed-in text that a save
// could not hold as it is is refused, as the load would refuse it.
Problem RefusedText(std::string typed, const Sense& sense) {
    if (!IsUtf8(typed)) return "not UTF-8 text";
    if (typed.size() > kMaxStringBytes)
        return "too long: " + std::to_string(typed.size()) + " bytes (at most " +
               std::to_string(kMaxStringBytes) + ")";
    if (Fit(typed, sense))
        return "too long: " + std::to_string(typed.size()) + "+ bytes (at most " +
               std::to_string(sense.maxBytes) + ")";
    return {};
}

// How one stored type is written to a save and read back (Check first, then Read,
// so that a document is checked whole before anything is applied), shown by Get
// and typed in through Set. Check is about form: a value of the wrong type, or
// beyond what the type holds, makes the save unusable. Read then brings a value
// of the right form within its sense and says whether it had to; Parse refuses a
// typed-in value outside it. Write gives null for a value JSON cannot hold: a
// save leaves it out, so that it keeps its default.
template <class T>
struct Codec;

template <>
struct Codec<float> {
    static constexpr const char* kWhat = "numbers";
    static Json Write(float v) { return FloatToJson(v); }
    static Problem Check(const Json& saved) {
        if (!saved.IsNumber()) return "数值类型不对";
        double d = saved.AsDouble();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return "数值超出范围";
        return {};
    }
    static bool Read(const Json& saved, float& v, const Sense& sense) {
        v = static_cast<float>(saved.AsDouble());
        return Fit(v, sense);
    }
    static std::string Show(float v) { return FloatText(v); }
    static Problem Parse(const std::string& text, float& v, const Sense& sense) {
        std::optional<float> f = ParseFloat(text);
        if (!f) return "not a number: " + text;
        if (Problem p = Refused(*f, sense, text); !p.empty()) return p;
        v = *f;
        return {};
    }
};

template <>
struct Codec<int> {
    static Json Write(int v) { return v; }
    static Problem Check(const Json& saved) {
        if (saved.IsUnsigned()) {
            if (saved.AsUint64() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return "整数超出范围";
        } else if (saved.IsInteger()) {
            std::int64_t n = saved.AsInt64();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return "整数超出范围";
        } else {
            return "整数类型不对";
        }
        return {};
    }
    static bool Read(const Json& saved, int& v, const Sense& sense) {
        v = static_cast<int>(saved.AsInt64());
        return Fit(v, sense);
    }
    static std::string Show(int v) { return std::to_string(v); }
    static Problem Parse(const std::string& text, int& v, const Sense& sense) {
        char* end = nullptr;
        errno = 0;
        long long n = IsNumberText(text, false) ? std::strtoll(text.c_str(), &end, 10) : 0;
        if (!end || *end != '\0' || errno == ERANGE || n < std::numeric_limits<int>::min() ||
            n > std::numeric_limits<int>::max())
            return "not a whole number: " + text;
        if (Problem p = Refused(static_cast<int>(n), sense, text); !p.empty()) return p;
        v = static_cast<int>(n);
        return {};
    }
};

template <>
struct Codec<bool> {
    static Json Write(bool v) { return v; }
    static Problem Check(const Json& saved) { return saved.IsBool() ? "" : "开关类型不对"; }
    static bool Read(const Json& saved, bool& v, const Sense&) {
        v = saved.AsBool();
        return false;
    }
    static std::string Show(bool v) { return v ? "true" : "false"; }
    static Problem Parse(const std::string& text, bool& v, const Sense&) {
        if (text == "true" || text == "1") {
            v = true;
        } else if (text == "false" || text == "0") {
            v = false;
        } else {
            return "not true or false: " + text;
        }
        return {};
    }
};

template <>
struct Codec<std::string> {
    static constexpr const char* kWhat = "texts";
    static Json Write(const std::string& v) { return v; }
    static Problem Check(const Json& saved) {
        if (!saved.IsString()) return "文字类型不对";
        if (saved.AsString().size() > kMaxStringBytes) return "文字过长";
        return {};
    }
    static bool Read(const Json& saved, std::string& v, const Sense& sense) {
        v = saved.AsString();
        return Fit(v, sense);
    }
    static std::string Show(const std::string& v) { return v; }
    static Problem Parse(const std::string& text, std::string& v, const Sense& sense) {
        if (Problem p = RefusedText(text, sense); !p.empty()) return p;
        v = text;
        return {};
    }
};

// A label's text is a string that reaches the label through SetText.
template <>
struct Codec<ui::Text> {
    static Json Write(const ui::Text& label) { return label.text(); }
    static Problem Check(const Json& saved) { return Codec<std::string>::Check(saved); }
    static bool Read(const Json& saved, ui::Text& label, const Sense& sense) {
        std::string text;
        const bool fitted = Codec<std::string>::Read(saved, text, sense);
        label.SetText(text);
        return fitted;
    }
    static std::string Show(const ui::Text& label) { return label.text(); }
    static Problem Parse(const std::string& text, ui::Text& label, const Sense& sense) {
        if (Problem p = RefusedText(text, sense); !p.empty()) return p;
        label.SetText(text);
        return {};
    }
};

// A position: [x, y, z] in a save, "x y z" (each as the default float text) by key.
// The sense holds for each coordinate.
template <>
struct Codec<Vec3> {
    static Json Write(const Vec3& p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return nullptr;
        return Json::NewArray({FloatToJson(p.x), FloatToJson(p.y), FloatToJson(p.z)});
    }
    static Problem Check(const Json& saved) {
        if (!saved.IsArray() || saved.size() != 3) return "位置类型不对";
        for (const Json& coordinate : saved.Elements())
            if (Problem p = Codec<float>::Check(coordinate); !p.empty()) return p;
        return {};
    }
    static bool Read(const Json& saved, Vec3& p, const Sense& sense) {
        const bool x = Codec<float>::Read(saved[0], p.x, sense);
        const bool y = Codec<float>::Read(saved[1], p.y, sense);
        const bool z = Codec<float>::Read(saved[2], p.z, sense);
        return x || y || z;
    }
    static std::string Show(const Vec3& p) {
        return FloatText(p.x) + " " + FloatText(p.y) + " " + FloatText(p.z);
    }
    static Problem Parse(const std::string& text, Vec3& p, const Sense& sense) {
        const std::size_t first = text.find(' ');
        const std::size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
        std::optional<float> x, y, z;
        if (second != std::string::npos) {
            x = ParseFloat(text.substr(0, first));
            y = ParseFloat(text.substr(first + 1, second - first - 1));
            z = ParseFloat(text.substr(second + 1));
        }
        if (!x || !y || !z) return "not a position (x y z): " + text;
        for (float coordinate : {*x, *y, *z})
            if (Problem problem = Refused(coordinate, sense, text); !problem.empty()) return problem;
        p = {*x, *y, *z};
        return {};
    }
};

// An object's own position: a position that reaches the object through SetPosition,
// so that its colliders and the renderer see the move.
template <>
struct Codec<Object> {
    static Json Write(const Object& o) { return Codec<Vec3>::Write(o.position()); }
    static Problem Check(const Json& saved) { return Codec<Vec3>::Check(saved); }
    static bool Read(const Json& saved, Object& o, const Sense& sense) {
        Vec3 p;
        const bool fitted = Codec<Vec3>::Read(saved, p, sense);
        o.SetPosition(p);
        return fitted;
    }
    static std::string Show(const Object& o) { return Codec<Vec3>::Show(o.position()); }
    static Problem Parse(const std::string& text, Object& o, const Sense& sense) {
        Vec3 p;
        if (Problem why = Codec<Vec3>::Parse(text, p, sense); !why.empty()) return why;
        o.SetPosition(p);
        return {};
    }
};

// A colour: [r, g, b, a] in a save, "r g b a" by key, every channel from 0 to 1.
struct ColorCodec {
    static Json Write(const Color& c) {
        return Json::NewArray({FloatToJson(c.r), FloatToJson(c.g), FloatToJson(c.b), FloatToJson(c.a)});
    }
    static bool InRange(double v) { return std::isfinite(v) && v >= 0 && v <= 1; }
    static Problem Check(const Json& saved) {
        if (!saved.IsArray() || saved.size() != 4) return "颜色类型不对";
        for (const Json& channel : saved.Elements())
            if (!channel.IsNumber() || !InRange(channel.AsDouble())) return "颜色超出范围";
        return {};
    }
    static Color Read(const Json& saved) {
        return {static_cast<float>(saved[0].AsDouble()), static_cast<float>(saved[1].AsDouble()),
                static_cast<float>(saved[2].AsDouble()), static_cast<float>(saved[3].AsDouble())};
    }
    static std::string Show(const Color& c) {
        return FloatText(c.r) + " " + FloatText(c.g) + " " + FloatText(c.b) + " " + FloatText(c.a);
    }
    static Problem Parse(const std::string& text, Color& c) {
        float channels[4];
        std::size_t at = 0;
        for (int i = 0; i < 4; ++i) {
            const std::size_t space = i < 3 ? text.find(' ', at) : text.size();
            std::optional<float> v =
                space == std::string::npos ? std::nullopt : ParseFloat(text.substr(at, space - at));
            if (!v || !InRange(*v)) return "not a colour (r g b a, each 0 to 1): " + text;
            channels[i] = *v;
            at = space + 1;
        }
        c = {channels[0], channels[1], channels[2], channels[3]};
        return {};
    }
};

// Images and sprites keep their colour, set through SetColor so that the renderer sees it.
template <class Node>
struct NodeColorCodec {
    static Json Write(const Node& n) { return ColorCodec::Write(n.color()); }
    static Problem Check(const Json& saved) { return ColorCodec::Check(saved); }
    // A colour's channels are checked whole (0 to 1): no sense of its own.
    static bool Read(const Json& saved, Node& n, const Sense&) {
        n.SetColor(ColorCodec::Read(saved));
        return false;
    }
    static std::string Show(const Node& n) { return ColorCodec::Show(n.color()); }
    static Problem Parse(const std::string& text, Node& n, const Sense&) {
        Color c;
        if (Problem why = ColorCodec::Parse(text, c); !why.empty()) return why;
        n.SetColor(c);
        return {};
    }
};
template <>
struct Codec<ui::Image> : NodeColorCodec<ui::Image> {};
template <>
struct Codec<ui::Sprite> : NodeColorCodec<ui::Sprite> {};

// A collider: {"enabled": bool} in a save, and a circle's "radius" too; by key
// "true" or "false", then a circle's radius. Its shape and a box's size are the scene's.
template <>
struct Codec<Collider2D> {
    // A sight or trigger far wider than the map is a damaged save.
    static constexpr double kMaxRadius = 1000;
    static bool IsCircle(const Collider2D& c) { return c.shape() == Collider2D::Shape::Circle; }
    static bool RadiusInRange(double r) { return std::isfinite(r) && r > 0 && r <= kMaxRadius; }
    static Json Write(const Collider2D& c) {
        Json saved = Json::NewObject({{"enabled", c.enabled()}});
        if (IsCircle(c)) saved["radius"] = FloatToJson(c.radius());
        return saved;
    }
    static Problem Check(const Json& saved) {
        if (!saved.IsObject()) return "碰撞体类型不对";
        const Json* enabled = saved.Find("enabled");
        if (!enabled || !enabled->IsBool()) return "碰撞体类型不对";
        const Json* radius = saved.Find("radius");
        if (radius && (!radius->IsNumber() || !RadiusInRange(radius->AsDouble()))) return "半径超出范围";
        return {};
    }
    // The radius is checked whole (above 0, at most kMaxRadius): no sense of its own.
    static bool Read(const Json& saved, Collider2D& c, const Sense&) {
        c.SetEnabled(saved.Find("enabled")->AsBool());
        const Json* radius = saved.Find("radius");
        if (radius && IsCircle(c)) c.SetRadius(static_cast<float>(radius->AsDouble()));
        return false;
    }
    static std::string Show(const Collider2D& c) {
        std::string shown = c.enabled() ? "true" : "false";
        if (IsCircle(c)) shown += " " + FloatText(c.radius());
        return shown;
    }
    static Problem Parse(const std::string& text, Collider2D& c, const Sense& sense) {
        const std::size_t space = text.find(' ');
        bool enabled = false;
        if (Problem why = Codec<bool>::Parse(text.substr(0, space), enabled, sense); !why.empty()) return why;
        std::optional<float> radius;
        if (space != std::string::npos) {
            radius = ParseFloat(text.substr(space + 1));
            if (!IsCircle(c) || !radius || !RadiusInRange(*radius))
                return "not a collider (true or false, then a circle's radius): " + text;
        }
        c.SetEnabled(enabled);
        if (radius) c.SetRadius(*radius);
        return {};
    }
};

// A list of numbers or of texts: a JSON array in a save and by key. The game's lists
// (the roster of a zone, the loot offered) are rebuilt at every fight: they are read
// and set by key, not saved.
constexpr std::size_t kMaxListLength = 4096;

template <class Element>
struct ListCodec {
    static Json Write(const std::vector<Element>& list) {
        Json saved = Json::NewArray();
        for (const Element& e : list) saved.PushBack(Codec<Element>::Write(e));
        return saved;
    }
    static Problem Check(const Json& saved) {
        if (!saved.IsArray() || saved.size() > kMaxListLength) return "列表类型不对";
        for (const Json& e : saved.Elements())
            if (Problem p = Codec<Element>::Check(e); !p.empty()) return p;
        return {};
    }
    // The sense holds for each element.
    static bool Read(const Json& saved, std::vector<Element>& list, const Sense& sense) {
        list.assign(saved.size(), Element{});
        bool fitted = false;
        for (std::size_t i = 0; i < saved.size(); ++i)
            fitted = Codec<Element>::Read(saved[i], list[i], sense) || fitted;
        return fitted;
    }
    static std::string Show(const std::vector<Element>& list) { return Write(list).Dump(); }
    static Problem Parse(const std::string& text, std::vector<Element>& list, const Sense& sense) {
        const std::optional<Json> parsed = text.size() <= kMaxStringBytes ? Json::Parse(text) : std::nullopt;
        if (!parsed || !Check(*parsed).empty())
            return "not a list (a JSON array of " + std::string(Codec<Element>::kWhat) + "): " + text;
        std::vector<Element> typed;
        if (Read(*parsed, typed, sense)) return "out of range: " + text + RangeText(sense);
        list = std::move(typed);
        return {};
    }
};
template <>
struct Codec<std::vector<float>> : ListCodec<float> {};
template <>
struct Codec<std::vector<std::string>> : ListCodec<std::string> {};

// Shown states, four to a hex digit, the first object in the digit's highest bit.
template <>
struct Codec<ShownList> {
    static constexpr const char* kDigits = "0123456789abcdef";
    static std::size_t Length(const ShownList& list) { return (list.objects.size() + 3) / 4; }
    static int DigitValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    }
    static std::string Text(const ShownList& list) {
        std::string text(Length(list), '0');
        for (std::size_t i = 0; i < list.objects.size(); ++i)
            if (list.objects[i]->activeSelf()) {
                char& digit = text[i / 4];
                digit = kDigits[DigitValue(digit) | (8 >> (i % 4))];
            }
        return text;
    }
    static Problem CheckText(const std::string& text) {
        if (text.size() > kMaxStringBytes) return "文字过长";
        for (char c : text)
            if (DigitValue(c) < 0) return "显示状态类型不对";
        return {};
    }
    // A text of another length belongs to another map: the objects keep their state.
    static void Apply(const std::string& text, ShownList& list) {
        if (text.size() != Length(list)) return;
        for (std::size_t i = 0; i < list.objects.size(); ++i)
            list.objects[i]->SetActive((DigitValue(text[i / 4]) & (8 >> (i % 4))) != 0);
    }
    static Json Write(const ShownList& list) { return Text(list); }
    static Problem Check(const Json& saved) {
        if (!saved.IsString()) return "显示状态类型不对";
        return CheckText(saved.AsString());
    }
    static bool Read(const Json& saved, ShownList& list, const Sense&) {
        Apply(saved.AsString(), list);
        return false;
    }
    static std::string Show(const ShownList& list) { return Text(list); }
    static Problem Parse(const std::string& text, ShownList& list, const Sense&) {
        if (!CheckText(text).empty() || text.size() != Length(list))
            return "not " + std::to_string(Length(list)) + " hex digits of shown states: " + text;
        Apply(text, list);
        return {};
    }
};

// Whether a value lies within its sense as it stands; what has no sense of its
// own (switches, colours, colliders, shown lists) always does.
template <class T>
bool Within(const T&, const Sense&) {
    return true;
}
bool Within(float v, const Sense& sense) {
    return std::isfinite(v) && !Fit(v, sense);
}
bool Within(int v, const Sense& sense) {
    return !Fit(v, sense);
}
bool Within(const std::string& v, const Sense& sense) {
    return v.size() <= sense.maxBytes;
}
bool Within(const ui::Text& label, const Sense& sense) {
    return Within(label.text(), sense);
}
bool Within(const Vec3& p, const Sense& sense) {
    return Within(p.x, sense) && Within(p.y, sense) && Within(p.z, sense);
}
bool Within(const Object& o, const Sense& sense) {
    return Within(o.position(), sense);
}
template <class Element>
bool Within(const std::vector<Element>& list, const Sense& sense) {
    return std::all_of(list.begin(), list.end(), [&](const Element& e) { return Within(e, sense); });
}

}  // namespace
}  // namespace host
