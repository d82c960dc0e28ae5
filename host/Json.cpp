/*
 * Turns JSON text into a tree of Json values and back. Json::Parse hands the text to a Reader, a
 * recursive descent parser whose single cursor moves forward; a failure at any depth returns false
 * up the whole chain and no tree comes out. Dump walks the tree the other way, with DumpTo
 * appending each piece to one shared string. Both directions check strings with SequenceLength,
 * but reading refuses broken UTF-8 while writing replaces it. An object's members stay sorted by
 * key with no key twice, which the binary searches in Find, MemberAt and Erase rely on.
 */
#include "host/Json.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
// Floating numbers are written by nlohmann/json's own routine (its shortest
// round-trip digits and its layout, "1.0", "0.1", "1e+20"), so that they read
// exactly as before; only this small part of the library is compiled in.
#include <nlohmann/detail/conversions/to_chars.hpp>

#include "host/DecimalText.h"

namespace host {

namespace {

// UTF-8 ---------------------------------------------------------------------------

// How many bytes of a well-formed UTF-8 sequence start at s[at]: 1 to 4, or 0 when
// none does. *fine gets how many bytes from s[at] could still begin one: where a
// broken sequence ends, so that the byte that broke it is looked at again.
std::size_t SequenceLength(std::string_view s, std::size_t at, std::size_t* fine) {
    // Plain char may be signed, so bytes from 0x80 up would compare as negative numbers without
    // this cast.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    *fine = 0;
    if (lead < 0x80) return *fine = 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        // A continuation byte, 0xC0, 0xC1 or anything from 0xF5 up cannot begin a sequence, so
        // *fine stays 0 and the caller must step over the byte itself.
        return 0;
    }
    *fine = 1;
    for (std::size_t i = 1; i < length; ++i) {
        // The text ends inside the sequence. *fine already counts the good bytes: E2 82 at the end
        // of the text returns 0 with *fine at 2.
        if (at + i >= s.size()) return 0;
        const unsigned char c = byte(at + i);
        // Just the second byte has a narrowed range. ED A0 80, a surrogate, stops here with *fine
        // at 1, because A0 is above the high of 9F.
        const bool inRange = i == 1 ? c >= low && c <= high : c >= 0x80 && c <= 0xBF;
        if (!inRange) return 0;
        ++*fine;
    }
    return length;
}

// The lead byte carries the length mark and the top bits, and each later byte six more bits.
// U+20AC takes the three-byte branch and becomes E2 82 AC. There is no check for surrogates or for
// values above U+10FFFF here: Escape rules them out before it calls.
void AppendUtf8(std::uint32_t codepoint, std::string* out) {
    if (codepoint < 0x80) {
        out->push_back(static_cast<char>(codepoint));
    } else if (codepoint < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (codepoint >> 6)));
        out->push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    } else if (codepoint < 0x10000) {
        out->push_back(static_cast<char>(0xE0 | (codepoint >> 12)));
        out->push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (codepoint >> 18)));
        out->push_back(static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    }
}

// Reading -------------------------------------------------------------------------

class Reader {
public:
    // Keeps a view and copies nothing, so the text must outlive the Reader.
    explicit Reader(std::string_view text) : text_(text) {}

    // Exactly one value with optional white space around it. Anything left after it fails the
    // parse, which is also how "01" is refused: Number stops after the 0 and the 1 is still there.
    bool Document(Json* out) {
        // A byte order mark may open the text, but only a whole one.
        if (Peek() == '\xEF') {
            if (text_.substr(0, 3) != "\xEF\xBB\xBF") return false;
            at_ = 3;
        }
        if (!Value(out, 0)) return false;
        SkipSpace();
        return AtEnd();
    }

private:
    // A zero byte outside a string ends the text, as it ends a C string.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    // True at the real end and at a zero byte alike, since Peek gives '\0' for both.
    bool AtEnd() const { return Peek() == '\0'; }
    // Steps forward on a match and otherwise leaves the cursor alone, so callers can try one
    // character after another.
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    void SkipSpace() {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') ++at_;
    }
    // Compares without moving first. Near the end substr gives a shorter piece, which simply does
    // not match.
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // The first character settles the kind of value, with no going back. The depth counts the
    // arrays and objects already open around this value. *out may be filled in even when the
    // result is false, so a caller must not use it then.
    bool Value(Json* out, int depth) {
        SkipSpace();
        switch (Peek()) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string s;
                if (!String(&s)) return false;
                *out = Json(std::move(s));
                return true;
            }
            case 't':
                *out = Json(true);
                return Word("true");
            case 'f':
                *out = Json(false);
                return Word("false");
            case 'n':
                *out = Json();
                return Word("null");
            default:
                // Everything else lands here, the end of the text included; Number refuses
                // whatever does not start like a number.
                return Number(out);
        }
    }

    bool Array(Json* out, int depth) {
        if (depth > Json::kMostNesting) return false;
        ++at_;  // [
        *out = Json::NewArray();
        SkipSpace();
        // The empty array is settled before the loop because the loop demands a value after each
        // comma, which makes "[1,]" fail.
        if (Take(']')) return true;
        do {
            Json element;
            if (!Value(&element, depth)) return false;
            out->PushBack(std::move(element));
            SkipSpace();
        } while (Take(','));
        return Take(']');
    }

    // Members are gathered in the order of the text, repeated keys too, and ObjectOf sorts them
    // and drops the repeats once at the end. That saves a sorted insert for each member.
    bool Object(Json* out, int depth) {
        if (depth > Json::kMostNesting) return false;
        ++at_;  // {
        std::vector<Json::Member> members;
        members.reserve(8);
        SkipSpace();
        if (!Take('}')) {
            do {
                SkipSpace();
                // The reference holds while the value is parsed: a nested object fills a vector of
                // its own, and this one grows again only at the next turn.
                Json::Member& m = members.emplace_back();
                if (Peek() != '"' || !String(&m.first)) return false;
                SkipSpace();
                if (!Take(':')) return false;
                if (!Value(&m.second, depth)) return false;
                SkipSpace();
            } while (Take(','));
            if (!Take('}')) return false;
        }
        *out = Json::ObjectOf(std::move(members));
        return true;
    }

    // Four hex digits after "\u".
    bool Hex4(std::uint32_t* out) {
        // Checked once up front, since the loop reads text_ directly rather than through Peek.
        if (at_ + 4 > text_.size()) return false;
        *out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) return false;
            *out = *out * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // The character that `\c` stands for, or 0 for one that is not a simple escape.
    static char SimpleEscape(char c) {
        switch (c) {
            case '"':
            case '\\':
            case '/':
                return c;
            case 'b':
                return '\b';
            case 'f':
                return '\f';
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 't':
                return '\t';
            default:
                return 0;
        }
    }

    // An escape after the backslash: a character, or a code point in one or two \u.
    bool Escape(std::string* out) {
        if (at_ >= text_.size()) return false;
        const char c = text_[at_++];
        if (const char simple = SimpleEscape(c)) {
            out->push_back(simple);
            return true;
        }
        std::uint32_t codepoint = 0;
        if (c != 'u' || !Hex4(&codepoint)) return false;
        if (codepoint >= 0xDC00 && codepoint <= 0xDFFF) return false;  // a second half alone
        if (codepoint >= 0xD800 && codepoint <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!Word("\\u") || !Hex4(&low) || low < 0xDC00 || low > 0xDFFF) return false;
            codepoint = 0x10000 + ((codepoint - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(codepoint, out);
        return true;
    }

    // Characters that stand for themselves are copied a run at a time.
    bool String(std::string* out) {
        ++at_;  // "
        // Where the text not yet copied begins. Plain and multi-byte characters just move at_ past
        // it; the run is copied when a quote or a backslash ends it.
        std::size_t run = at_;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                ++at_;
                continue;
            }
            if (c >= 0x80) {
                // Not used here: a broken sequence fails the whole parse, so there is no place to
                // resume from.
                std::size_t fine = 0;
                const std::size_t length = SequenceLength(text_, at_, &fine);
                if (length == 0) return false;
                at_ += length;
                continue;
            }
            out->append(text_.substr(run, at_ - run));
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c != '\\') return false;  // control characters are escaped
            ++at_;
            if (!Escape(out)) return false;
            // The escape has written its own character, so the next run starts after it; otherwise
            // its source text would be copied as well.
            run = at_;
        }
        // The text ended before the closing quote.
        return false;
    }

    // False when there is not even one digit, which refuses "-", "1." and "1e".
    bool Digits() {
        const std::size_t start = at_;
        while (Peek() >= '0' && Peek() <= '9') ++at_;
        return at_ > start;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? : whole when it has neither a
    // fraction nor an exponent and fits 64 bits, else floating, and then finite.
    bool Number(Json* out) {
        const std::size_t start = at_;
        const bool negative = Take('-');
        // A leading 0 stands alone, so Digits is tried only when the first digit is another one.
        if (!Take('0') && !Digits()) return false;
        bool whole = true;
        if (Take('.')) {
            whole = false;
            if (!Digits()) return false;
        }
        if (Take('e') || Take('E')) {
            whole = false;
            // At most one sign: a minus is tried only when there was no plus.
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        // The C functions need a zero at the end, which a view into the middle of the text does
        // not have.
        const std::string token(text_.substr(start, at_ - start));
        if (whole) {
            // strtoll and strtoull set errno on overflow but never clear it, so an old error would
            // look like one of this number.
            errno = 0;
            if (negative) {
                const long long n = std::strtoll(token.c_str(), nullptr, 10);
                if (errno == 0) *out = Json(static_cast<std::int64_t>(n));
            } else {
                const unsigned long long n = std::strtoull(token.c_str(), nullptr, 10);
                if (errno == 0) *out = Json(static_cast<std::uint64_t>(n));
            }
            // Negative whole numbers become signed and the others unsigned. One that does not fit,
            // such as 18446744073709551616 (2 to the 64th), falls through and is read as floating.
            if (errno == 0) return true;
        }
        double d = 0;
        if (!DecimalToDouble(token, &d) || !std::isfinite(d)) return false;
        *out = Json(d);
        return true;
    }

    // The cursor below never passes the end of this view. Word depends on that, as substr throws
    // for a start beyond the end.
    std::string_view text_;
    std::size_t at_ = 0;
};

// Writing -------------------------------------------------------------------------

// A byte that stands for itself in a JSON text: printable ASCII but the quote and
// the backslash.
bool Plain(char c) {
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

// The output is valid UTF-8 whatever the input holds. Each turn takes a plain run, a broken
// sequence or one character, and moves on by at least one byte.
void WriteString(std::string_view s, std::string* out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out->push_back('"');
    std::size_t at = 0;
    while (at < s.size()) {
        // Keys and most values are plain ASCII: a run of it goes in at once.
        std::size_t plainEnd = at;
        while (plainEnd < s.size() && Plain(s[plainEnd])) ++plainEnd;
        if (plainEnd > at) {
            out->append(s.substr(at, plainEnd - at));
            at = plainEnd;
            continue;
        }
        std::size_t fine = 0;
        const std::size_t length = SequenceLength(s, at, &fine);
        if (length == 0) {
            out->append("\xEF\xBF\xBD");  // U+FFFD for the broken sequence
            // At least one byte, or a stray byte with fine at 0 would loop forever. ED A0 80 gives
            // three replacement characters, one for each byte.
            at += std::max<std::size_t>(fine, 1);
            continue;
        }
        const char c = s[at];
        const char* escaped = nullptr;
        switch (c) {
            case '"':
                escaped = "\\\"";
                break;
            case '\\':
                escaped = "\\\\";
                break;
            case '\b':
                escaped = "\\b";
                break;
            case '\f':
                escaped = "\\f";
                break;
            case '\n':
                escaped = "\\n";
                break;
            case '\r':
                escaped = "\\r";
                break;
            case '\t':
                escaped = "\\t";
                break;
            default:
                break;
        }
        if (escaped) {
            out->append(escaped);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out->append("\\u00");
            out->push_back(kHex[c >> 4]);
            out->push_back(kHex[c & 0xF]);
        } else {
            out->append(s.substr(at, length));
        }
        at += length;
    }
    out->push_back('"');
}

// JSON has no infinity or NaN, so they become null and read back as null. A finite number is
// written with a fraction or an exponent, so Number reads it back as floating, not whole.
void WriteFloat(double d, std::string* out) {
    if (!std::isfinite(d)) {
        out->append("null");
        return;
    }
    char buffer[64];
    // The routine puts no zero at the end, so the length comes from the pointer it returns. The
    // longest results, such as -1.7976931348623157e+308 with 24 characters, fit the buffer easily.
    const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, d);
    out->append(buffer, static_cast<std::size_t>(end - buffer));
}

}  // namespace

// Empty text passes. Unlike WriteString, this stops at the first broken sequence.
bool IsUtf8(std::string_view text) {
    std::size_t fine = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(text, at, &fine);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

Json Json::NewArray(std::initializer_list<Json> elements) {
    Json j;
    j.type_ = Type::Array;
    j.elements_.assign(elements);
    return j;
}

Json Json::NewObject(std::initializer_list<Member> members) {
    Json j;
    // Set before the loop so that an empty list still gives an object rather than null.
    j.type_ = Type::Object;
    for (const Member& m : members) j[m.first] = m.second;
    return j;
}

// Takes members in any order and establishes the sorted, unique order the lookups need.
Json Json::ObjectOf(std::vector<Member> members) {
    Json j;
    j.type_ = Type::Object;
    // The members' places sorted by key, equal keys in their order (an insertion
    // sort: objects are small), then each member moved once, the last of equal keys kept.
    std::vector<std::uint32_t> order(members.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        std::uint32_t at = i;
        // The strict comparison keeps equal keys in their order. Keys b, a, b give the places 1,
        // 0, 2.
        for (; at > 0 && members[i].first < members[order[at - 1]].first; --at) order[at] = order[at - 1];
        order[at] = i;
    }
    j.members_.reserve(members.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        Member& m = members[order[i]];
        // Looks ahead rather than back, because members already passed may have been moved from.
        // With places 1, 0, 2 above, a is kept, the first b is skipped and the last b is kept.
        if (i + 1 < order.size() && members[order[i + 1]].first == m.first) continue;
        j.members_.push_back(std::move(m));
    }
    return j;
}

// A value that is not an array is replaced by an empty one first, and what it held is lost.
void Json::PushBack(Json element) {
    if (type_ != Type::Array) *this = NewArray();
    elements_.push_back(std::move(element));
}

// The first member whose key is not less than the one asked for, or the end. Callers must still
// compare the key, as it may be the next larger one.
std::vector<Json::Member>::const_iterator Json::LowerBound(std::string_view key) const {
    return std::lower_bound(members_.begin(), members_.end(), key,
                            [](const Member& m, std::string_view k) { return m.first < k; });
}

// Null both for a missing key and for a value that is not an object. The pointer holds only until
// members are added or erased.
const Json* Json::Find(const char* data, std::size_t size) const {
    const std::string_view key(data, size);
    if (type_ != Type::Object) return nullptr;
    auto it = LowerBound(key);
    return it != members_.end() && it->first == key ? &it->second : nullptr;
}

// Finds the member or adds a null one in its sorted place. A value that is not an object becomes
// an empty object first, losing what it held. The reference may dangle once another member is
// added, since the vector can move its contents.
Json& Json::MemberAt(const char* data, std::size_t size) {
    const std::string_view key(data, size);
    if (type_ != Type::Object) *this = NewObject();
    // Objects are mostly built in the order of their keys: a key after the last
    // one goes at the end without a search.
    const bool last = members_.empty() || members_.back().first < key;
    auto it = last ? members_.end() : members_.begin() + (LowerBound(key) - members_.cbegin());
    if (it == members_.end() || it->first != key) it = members_.insert(it, Member(std::string(key), Json()));
    return it->second;
}

// Does nothing when the key is missing, and leaves a value that is not an object as it is, where
// MemberAt would turn it into one.
void Json::Erase(const char* name) {
    const std::string_view key(name);
    if (type_ != Type::Object) return;
    auto it = LowerBound(key);
    if (it != members_.end() && it->first == key) members_.erase(it);
}

// Empty means the text was refused; the text "null" gives a Json holding null instead.
std::optional<Json> Json::Parse(std::string_view text) {
    Json doc;
    if (!Reader(text).Document(&doc)) return std::nullopt;
    return doc;
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(&out);
    return out;
}

void Json::DumpString(std::string_view s, std::string* out) {
    WriteString(s, out);
}

// Writes no white space, and members come out in key order, not in the order they were added or
// read. Nested values append to the same string, so no level builds a text of its own.
void Json::DumpTo(std::string* out) const {
    switch (type_) {
        case Type::Null:
            out->append("null");
            break;
        case Type::Bool:
            out->append(bool_ ? "true" : "false");
            break;
        case Type::Integer:
            out->append(std::to_string(integer_));
            break;
        case Type::Unsigned:
            out->append(std::to_string(unsigned_));
            break;
        case Type::Float:
            WriteFloat(float_, out);
            break;
        case Type::String:
            WriteString(string_, out);
            break;
        case Type::Array:
            out->push_back('[');
            for (std::size_t i = 0; i < elements_.size(); ++i) {
                if (i > 0) out->push_back(',');
                elements_[i].DumpTo(out);
            }
            out->push_back(']');
            break;
        case Type::Object:
            out->push_back('{');
            for (std::size_t i = 0; i < members_.size(); ++i) {
                if (i > 0) out->push_back(',');
                WriteString(members_[i].first, out);
                out->push_back(':');
                members_[i].second.DumpTo(out);
            }
            out->push_back('}');
            break;
    }
}

}  // namespace host
