#include "host/SaveStore.h"

#include "host/SaveCodecs.h"

namespace host {

// A type's codec, behind plain functions of the value's address.
struct SaveStore::Ops {
    std::size_t size;  // of the value: what a Set writes
    // As the state shows it (null when JSON cannot hold it), and as a save writes it.
    Json (*write)(const void* target);
    Json (*writeForSave)(const void* target);
    Problem (*check)(const Json& saved);
    // True when the saved value had to be brought within the sense.
    bool (*read)(const Json& saved, void* target, const Sense& sense);
    std::string (*show)(const void* target);
    Problem (*parse)(const std::string& text, void* target, const Sense& sense);
    bool (*withinSense)(const void* target, const Sense& sense);
};

template <class T>
const SaveStore::Ops& SaveStore::OpsOf() {
    static constexpr Ops ops{
        sizeof(T),
        [](const void* t) { return Codec<T>::Write(*static_cast<const T*>(t)); },
        [](const void* t) { return Codec<T>::Write(Saveable(*static_cast<const T*>(t))); },
        [](const Json& saved) { return Codec<T>::Check(saved); },
        [](const Json& saved, void* t, const Sense& sense) {
            return Codec<T>::Read(saved, *static_cast<T*>(t), sense);
        },
        [](const void* t) { return Codec<T>::Show(*static_cast<const T*>(t)); },
        [](const std::string& text, void* t, const Sense& sense) {
            return Codec<T>::Parse(text, *static_cast<T*>(t), sense);
        },
        [](const void* t, const Sense& sense) { return Within(*static_cast<const T*>(t), sense); },
    };
    return ops;
}

SaveStore::SaveStore() = default;
SaveStore::~SaveStore() = default;

// Registration ----------------------------------------------------------------

template <class T>
void SaveStore::Register(const std::string& key, T* value, Persist p, const Sense& sense) {
    Add(key, Value{&OpsOf<T>(), value, p, sense});
}

// Out of Register, which is made once for every type: the list's work is written once.
void SaveStore::Add(const std::string& key, const Value& value) {
    values_.Put(key, value);
}

// The registrable types: one line for each codec.
template void SaveStore::Register(const std::string&, float*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, int*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, bool*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, std::string*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, ui::Text*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, Vec3*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, Object*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, ui::Image*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, ui::Sprite*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, Collider2D*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, ShownList*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, std::vector<float>*, Persist, const Sense&);
template void SaveStore::Register(const std::string&, std::vector<std::string>*, Persist, const Sense&);

bool SaveStore::SetSense(const std::string& key, const Sense& sense) {
    Value* slot = values_.Find(key);
    if (!slot) return false;
    slot->sense = sense;
    return true;
}

void SaveStore::SetEverySense(Sense (*senseOf)(std::string_view key)) {
    // The list need not be put in order for this: the game does so at the first
    // look at a key, mostly its first save, rather than during its start.
    values_.AsPut([senseOf](const std::string& key, Value& slot) { slot.sense = senseOf(key); });
}

void SaveStore::RegisterShown(Object* object) {
    shown_.Put(object->id(), object);
}

void SaveStore::RegisterInteractable(ui::Button* button) {
    interactable_.Put(button->id(), button);
}

void SaveStore::SetBackend(std::unique_ptr<SaveBackend> backend) {
    backend_ = std::move(backend);
}

// Documents --------------------------------------------------------------------

// The document is written as text piece by piece, as the JSON writer would write
// it (keys sorted: "crc32", "game", "interactable", "shown", "values", "version"),
// rather than built as a tree and written twice over. The checksum covers the
// document without its "crc32" member: the text that follows that member, with
// the opening brace.
std::string SaveStore::Export() const {
    std::string rest = "{\"game\":";
    Json::DumpString(kGameName, &rest);
    auto writeKey = [&rest](bool& first, std::string_view key) {
        rest += first ? "" : ",";
        first = false;
        Json::DumpString(key, &rest);
        rest += ':';
    };
    rest += ",\"interactable\":{";
    bool first = true;
    interactable_.InOrder([&](const std::string& id, ui::Button* button) {
        writeKey(first, id);
        rest += button->interactable() ? "true" : "false";
    });
    rest += "},\"shown\":{";
    first = true;
    shown_.InOrder([&](const std::string& id, Object* object) {
        writeKey(first, id);
        rest += object->activeSelf() ? "true" : "false";
    });
    rest += "},\"values\":{";
    first = true;
    values_.InOrder([&](const std::string& key, const Value& slot) {
        if (slot.persist == Persist::No) return;
        Json saved = slot.ops->writeForSave(slot.target);
        if (saved.IsNull()) return;
        writeKey(first, key);
        saved.DumpTo(&rest);
    });
    rest += "},\"version\":";
    rest += std::to_string(kVersion);
    rest += '}';

    std::string document = "{\"crc32\":";
    document += std::to_string(Crc32(rest));
    document += ',';
    document.append(rest, 1, std::string::npos);
    return document;
}

namespace {

// Checks everything a document says against what is registered, before any of
// it is applied: a save is either taken whole or not at all.
template <class Values, class Shown, class Interactable>
Problem Validate(const Json& document, const Values& values, const Shown& shown,
                 const Interactable& interactable) {
    if (!document.IsObject()) return "不是有效的存档";
    const Json* game = document.Find("game");
    if (!game || !game->IsString() || game->AsString() != kGameName) return "不是本游戏的存档";
    const Json* version = document.Find("version");
    if (!version || !version->IsInteger()) return "存档版本不明";
    if (version->AsInt64() != kVersion)
        return version->AsInt64() > kVersion ? "存档来自更新的版本" : "存档版本不明";
    const Json* crc = document.Find("crc32");
    if (!crc || !crc->IsUnsigned() || crc->AsUint64() != ChecksumOf(document))
        return "存档校验不符，可能已经损坏";

    for (const char* member : {"values", "shown", "interactable"}) {
        const Json* it = document.Find(member);
        if (it && !it->IsObject()) return "存档结构有误";
    }
    if (const Json* it = document.Find("values")) {
        for (const auto& [key, v] : it->Members()) {
            const auto* slot = values.Find(key);
            if (!slot || slot->persist == Persist::No) continue;
            if (Problem p = slot->ops->check(v); !p.empty()) return p + "：" + key;
        }
    }
    auto checkSwitches = [&](const char* member, auto& registered) -> Problem {
        const Json* it = document.Find(member);
        if (!it) return {};
        for (const auto& [id, v] : it->Members()) {
            if (!registered.Contains(id)) continue;
            if (Problem p = Codec<bool>::Check(v); !p.empty()) return p + "：" + id;
        }
        return {};
    };
    if (Problem p = checkSwitches("shown", shown); !p.empty()) return p;
    if (Problem p = checkSwitches("interactable", interactable); !p.empty()) return p;
    return {};
}

}  // namespace

namespace {

// What the player is told about values that had to be brought within their sense.
std::string FittedNote(const std::vector<std::string>& keys) {
    if (keys.empty()) return {};
    constexpr std::size_t kNamed = 5;
    std::string named;
    for (std::size_t i = 0; i < keys.size() && i < kNamed; ++i) named += (i ? "、" : "") + keys[i];
    return "存档中有" + std::to_string(keys.size()) + "项数值超出合理范围，已修正：" + named +
           (keys.size() > kNamed ? "等" : "") + "。";
}

}  // namespace

bool SaveStore::Import(const std::string& document, std::string* error, std::string* note) {
    auto fail = [&](const Problem& p) {
        if (error) *error = p;
        if (note) note->clear();
        return false;
    };
    if (document.size() > kMaxSaveBytes) return fail("存档过大");
    if (NestsTooDeep(document)) return fail("存档结构有误");
    const std::optional<Json> parsed = Json::Parse(document);
    if (!parsed) return fail("不是有效的存档");
    if (Problem p = Validate(*parsed, values_, shown_, interactable_); !p.empty()) return fail(p);

    ++writes_;
    wroteEverything_ = true;
    std::vector<std::string> fitted;
    if (const Json* it = parsed->Find("values")) {
        for (const auto& [key, v] : it->Members()) {
            Value* slot = values_.Find(key);
            if (slot && slot->persist == Persist::Yes && slot->ops->read(v, slot->target, slot->sense))
                fitted.push_back(key);
        }
    }
    if (const Json* it = parsed->Find("shown")) {
        for (const auto& [id, v] : it->Members())
            if (Object** o = shown_.Find(id)) (*o)->SetActive(v.AsBool());
    }
    if (const Json* it = parsed->Find("interactable")) {
        for (const auto& [id, v] : it->Members())
            if (ui::Button** b = interactable_.Find(id)) (*b)->SetInteractable(v.AsBool());
    }
    if (error) error->clear();
    if (note) *note = FittedNote(fitted);
    return true;
}

bool SaveStore::Save() {
    if (!backend_) return false;
    return backend_->Write(Export());
}

SaveStore::LoadResult SaveStore::Load(std::string* message) {
    auto tell = [message](const std::string& text) {
        if (message) *message = text;
    };
    tell("");
    if (!backend_) return LoadResult::NoSave;
    std::optional<std::string> text = backend_->Read();
    if (!text) return LoadResult::NoSave;
    std::string problem, note;
    if (Import(*text, &problem, &note)) {
        tell(note);
        return LoadResult::Loaded;
    }

    // The broken save is kept aside and must not push the last good save out of
    // the backup when the game next saves.
    backend_->KeepAside(*text);
    backend_->KeepBackupOnNextWrite();
    std::optional<std::string> backup = backend_->ReadBackup();
    if (!backup || *backup == *text) {
        tell("存档无法读取（" + problem + "），已另存一份备份，游戏从头开始。");
        return LoadResult::Broken;
    }
    std::string backupProblem;
    if (Import(*backup, &backupProblem, &note)) {
        tell("存档无法读取（" + problem + "），已从上一次的备份恢复；损坏的存档已另存一份。" + note);
        return LoadResult::Loaded;
    }
    backend_->KeepAside(*backup);
    tell("存档无法读取（" + problem + "），备份也无法读取（" + backupProblem +
         "），两份都已另存，游戏从头开始。");
    return LoadResult::Broken;
}

// Access by key ------------------------------------------------------------------

bool SaveStore::Has(const std::string& key) const {
    return values_.Contains(key);
}

std::vector<std::string> SaveStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    values_.InOrder([&keys](const std::string& key, const Value&) { keys.push_back(key); });
    return keys;
}

std::vector<std::string> SaveStore::OutOfSense() const {
    std::vector<std::string> keys;
    values_.InOrder([&keys](const std::string& key, const Value& slot) {
        if (!slot.ops->withinSense(slot.target, slot.sense)) keys.push_back(key);
    });
    return keys;
}

std::optional<std::string> SaveStore::Get(const std::string& key) const {
    const Value* slot = values_.Find(key);
    if (!slot) return std::nullopt;
    return slot->ops->show(slot->target);
}

bool SaveStore::Set(const std::string& key, const std::string& value, std::string* error) {
    Value* slot = values_.Find(key);
    Problem why = !slot ? "unknown key: " + key : slot->ops->parse(value, slot->target, slot->sense);
    if (slot) {
        ++writes_;
        // Past a few, watchers may as well look at everything again.
        if (written_.size() == kMostWrittenKept) wroteEverything_ = true;
        if (!wroteEverything_) written_.push_back({slot->target, slot->ops->size});
    }
    if (error) *error = why;
    return why.empty();
}

void SaveStore::ForgetWritten() {
    written_.clear();
    wroteEverything_ = false;
}

std::string SaveStore::StateJson() const {
    Json state = Json::NewObject();
    values_.InOrder(
        [&state](const std::string& key, const Value& slot) { state[key] = slot.ops->write(slot.target); });
    return state.Dump();
}

}  // namespace host
