#include "host/SaveStore.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "host/Crc32.h"
#include "host/FloatText.h"
#include "host/Object.h"
#include "host/Ui.h"

namespace host {

using json = nlohmann::json;

namespace {

// What a state key is bound to.
struct Slot {
    std::variant<float*, int*, bool*, std::string*, ui::Text*> target;
    Persist persist;
};

}  // namespace

struct SaveStore::Value : Slot {};

namespace {

constexpr const char* kGameName = "emberwaste";
constexpr int kVersion = 1;
constexpr std::size_t kMaxDocumentBytes = 4u << 20;
constexpr std::size_t kMaxStringBytes = 64u << 10;
// A save nests two levels deep. Far deeper nesting is hostile: copying or writing
// such a document recurses once per level and would overflow the stack.
constexpr int kMaxNesting = 32;

// Game strings are ours, but a stray invalid byte must not stop a save.
std::string Dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Floats go through their shortest text so that the save reads "0.1", not
// "0.10000000149011612"; the text reads back as the same float.
json FloatToJson(float v) {
    if (!std::isfinite(v)) return nullptr;
    return std::strtod(FloatText(v).c_str(), nullptr);
}

std::uint32_t ChecksumOf(json document) {
    document.erase("crc32");
    return Crc32(Dump(document));
}

// Why a document cannot be used, in words for the player; empty when it can.
using Problem = std::string;

Problem CheckValue(const json& v, const Slot& slot) {
    return std::visit(
        [&](auto* target) -> Problem {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, float>) {
                if (!v.is_number()) return "数值类型不对";
                double d = v.get<double>();
                if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
                    return "数值超出范围";
            } else if constexpr (std::is_same_v<T, int>) {
                if (v.is_number_unsigned()) {
                    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                        return "整数超出范围";
                } else if (v.is_number_integer()) {
                    std::int64_t n = v.get<std::int64_t>();
                    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                        return "整数超出范围";
                } else {
                    return "整数类型不对";
                }
            } else if constexpr (std::is_same_v<T, bool>) {
                if (!v.is_boolean()) return "开关类型不对";
            } else {
                if (!v.is_string()) return "文字类型不对";
                if (v.get_ref<const std::string&>().size() > kMaxStringBytes) return "文字过长";
            }
            return {};
        },
        slot.target);
}

void ApplyValue(const json& v, const Slot& slot) {
    std::visit(
        [&](auto* target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, float>)
                *target = static_cast<float>(v.get<double>());
            else if constexpr (std::is_same_v<T, int>)
                *target = static_cast<int>(v.get<std::int64_t>());
            else if constexpr (std::is_same_v<T, bool>)
                *target = v.get<bool>();
            else if constexpr (std::is_same_v<T, ui::Text>)
                target->SetText(v.get_ref<const std::string&>());
            else
                *target = v.get<std::string>();
        },
        slot.target);
}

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

}  // namespace

// Registration ----------------------------------------------------------------

void SaveStore::RegisterFloat(const std::string& key, float* value, Persist p) {
    values_[key] = std::make_shared<Value>(Value{{value, p}});
}

void SaveStore::RegisterInt(const std::string& key, int* value, Persist p) {
    values_[key] = std::make_shared<Value>(Value{{value, p}});
}

void SaveStore::RegisterBool(const std::string& key, bool* value, Persist p) {
    values_[key] = std::make_shared<Value>(Value{{value, p}});
}

void SaveStore::RegisterString(const std::string& key, std::string* value, Persist p) {
    values_[key] = std::make_shared<Value>(Value{{value, p}});
}

void SaveStore::RegisterText(const std::string& key, ui::Text* label, Persist p) {
    values_[key] = std::make_shared<Value>(Value{{label, p}});
}

void SaveStore::RegisterShown(Object* object) {
    shown_[object->id()] = object;
}

void SaveStore::RegisterInteractable(ui::Button* button) {
    interactable_[button->id()] = button;
}

void SaveStore::SetBackend(std::unique_ptr<SaveBackend> backend) {
    backend_ = std::move(backend);
}

// Documents --------------------------------------------------------------------

std::string SaveStore::Export() const {
    json values = json::object();
    for (const auto& [key, slot] : values_) {
        if (slot->persist == Persist::No) continue;
        // Named in the capture: clang 14 (the wasm toolchain) cannot capture a structured binding.
        std::visit(
            [&, &key = key](auto* target) {
                using T = std::remove_pointer_t<decltype(target)>;
                if constexpr (std::is_same_v<T, float>) {
                    // Not representable in JSON: left out, so the value keeps its default.
                    if (std::isfinite(*target)) values[key] = FloatToJson(*target);
                } else if constexpr (std::is_same_v<T, ui::Text>) {
                    values[key] = target->text();
                } else {
                    values[key] = *target;
                }
            },
            slot->target);
    }
    json shown = json::object();
    for (const auto& [id, object] : shown_) shown[id] = object->activeSelf();
    json interactable = json::object();
    for (const auto& [id, button] : interactable_) interactable[id] = button->interactable();

    json document = {{"game", kGameName},
                     {"version", kVersion},
                     {"values", std::move(values)},
                     {"shown", std::move(shown)},
                     {"interactable", std::move(interactable)}};
    document["crc32"] = ChecksumOf(document);
    return Dump(document);
}

namespace {

// Checks everything a document says against what is registered, before any of
// it is applied: a save is either taken whole or not at all.
template <class Values, class Shown, class Interactable>
Problem Validate(const json& document, const Values& values, const Shown& shown,
                 const Interactable& interactable) {
    if (!document.is_object()) return "不是有效的存档";
    auto game = document.find("game");
    if (game == document.end() || !game->is_string() || game->get_ref<const std::string&>() != kGameName)
        return "不是本游戏的存档";
    auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer()) return "存档版本不明";
    if (version->get<std::int64_t>() != kVersion)
        return version->get<std::int64_t>() > kVersion ? "存档来自更新的版本" : "存档版本不明";
    auto crc = document.find("crc32");
    if (crc == document.end() || !crc->is_number_unsigned() ||
        crc->get<std::uint64_t>() != ChecksumOf(document))
        return "存档校验不符，可能已经损坏";

    for (const char* member : {"values", "shown", "interactable"}) {
        auto it = document.find(member);
        if (it != document.end() && !it->is_object()) return "存档结构有误";
    }
    if (auto it = document.find("values"); it != document.end()) {
        for (const auto& [key, v] : it->items()) {
            auto slot = values.find(key);
            if (slot == values.end() || slot->second->persist == Persist::No) continue;
            if (Problem p = CheckValue(v, *slot->second); !p.empty()) return p + "：" + key;
        }
    }
    auto checkSwitches = [&](const char* member, auto& registered) -> Problem {
        auto it = document.find(member);
        if (it == document.end()) return {};
        for (const auto& [id, v] : it->items())
            if (registered.count(id) && !v.is_boolean()) return "开关类型不对：" + id;
        return {};
    };
    if (Problem p = checkSwitches("shown", shown); !p.empty()) return p;
    if (Problem p = checkSwitches("interactable", interactable); !p.empty()) return p;
    return {};
}

}  // namespace

bool SaveStore::Import(const std::string& document, std::string* error) {
    auto fail = [&](const Problem& p) {
        if (error) *error = p;
        return false;
    };
    if (document.size() > kMaxDocumentBytes) return fail("存档过大");
    if (NestsTooDeep(document)) return fail("存档结构有误");
    json parsed = json::parse(document, nullptr, false);
    if (parsed.is_discarded()) return fail("不是有效的存档");
    if (Problem p = Validate(parsed, values_, shown_, interactable_); !p.empty()) return fail(p);

    if (auto it = parsed.find("values"); it != parsed.end()) {
        for (const auto& [key, v] : it->items()) {
            auto slot = values_.find(key);
            if (slot != values_.end() && slot->second->persist == Persist::Yes) ApplyValue(v, *slot->second);
        }
    }
    if (auto it = parsed.find("shown"); it != parsed.end()) {
        for (const auto& [id, v] : it->items())
            if (auto o = shown_.find(id); o != shown_.end()) o->second->SetActive(v.get<bool>());
    }
    if (auto it = parsed.find("interactable"); it != parsed.end()) {
        for (const auto& [id, v] : it->items())
            if (auto b = interactable_.find(id); b != interactable_.end())
                b->second->SetInteractable(v.get<bool>());
    }
    if (error) error->clear();
    return true;
}

bool SaveStore::Save() {
    if (!backend_) return false;
    return backend_->Write(Export());
}

SaveStore::LoadResult SaveStore::Load(std::string* message) {
    if (message) message->clear();
    if (!backend_) return LoadResult::NoSave;
    std::optional<std::string> text = backend_->Read();
    if (!text) return LoadResult::NoSave;
    std::string problem;
    if (Import(*text, &problem)) return LoadResult::Loaded;
    backend_->KeepAside(*text);
    if (message) *message = "存档无法读取（" + problem + "），已另存一份备份，游戏从头开始。";
    return LoadResult::Broken;
}

// Access by key ------------------------------------------------------------------

bool SaveStore::Has(const std::string& key) const {
    return values_.count(key) > 0;
}

std::vector<std::string> SaveStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

std::optional<std::string> SaveStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return std::visit(
        [](auto* target) -> std::string {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, float>)
                return FloatText(*target);
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(*target);
            else if constexpr (std::is_same_v<T, bool>)
                return *target ? "true" : "false";
            else if constexpr (std::is_same_v<T, ui::Text>)
                return target->text();
            else
                return *target;
        },
        it->second->target);
}

bool SaveStore::Set(const std::string& key, const std::string& value, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    auto it = values_.find(key);
    if (it == values_.end()) return fail("unknown key: " + key);
    return std::visit(
        [&](auto* target) -> bool {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, float>) {
                char* end = nullptr;
                float f = IsNumberText(value, true) ? std::strtof(value.c_str(), &end) : 0;
                if (!end || *end != '\0' || !std::isfinite(f)) return fail("not a number: " + value);
                *target = f;
            } else if constexpr (std::is_same_v<T, int>) {
                char* end = nullptr;
                errno = 0;
                long long n = IsNumberText(value, false) ? std::strtoll(value.c_str(), &end, 10) : 0;
                if (!end || *end != '\0' || errno == ERANGE || n < std::numeric_limits<int>::min() ||
                    n > std::numeric_limits<int>::max())
                    return fail("not a whole number: " + value);
                *target = static_cast<int>(n);
            } else if constexpr (std::is_same_v<T, bool>) {
                if (value == "true" || value == "1")
                    *target = true;
                else if (value == "false" || value == "0")
                    *target = false;
                else
                    return fail("not true or false: " + value);
            } else if constexpr (std::is_same_v<T, ui::Text>) {
                target->SetText(value);
            } else {
                *target = value;
            }
            if (error) error->clear();
            return true;
        },
        it->second->target);
}

std::string SaveStore::StateJson() const {
    json state = json::object();
    for (const auto& [key, slot] : values_) {
        std::visit(
            [&, &key = key](auto* target) {
                using T = std::remove_pointer_t<decltype(target)>;
                if constexpr (std::is_same_v<T, float>)
                    state[key] = FloatToJson(*target);
                else if constexpr (std::is_same_v<T, ui::Text>)
                    state[key] = target->text();
                else
                    state[key] = *target;
            },
            slot->target);
    }
    return Dump(state);
}

}  // namespace host
