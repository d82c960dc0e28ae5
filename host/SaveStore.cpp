/*
 * Keeps pointers to live game values under string keys, writes them into a checksummed JSON save,
 * reads such a save back, and lets single values be read and set by key. Each value sits behind a
 * slot in values_ that forwards to the codec of its type; shown and interactable switches have
 * maps of their own, by id. Save hands Export's text to the backend; Load passes what the backend
 * reads to Import, which checks the whole document before it changes anything, and turns to the
 * backup if that fails. Import and Set also record what they may have written. Register before
 * loading: a saved key with no slot is skipped.
 */
#include "host/SaveStore.h"

#include "host/SaveCodecs.h"

namespace host {

// The type-erased slot that lets one map hold values of different types. Its persistence and
// address are fixed at registration, while the sense can be replaced later. Read expects a
// document that Check has already accepted.
struct SaveStore::Value {
    Value(Persist p, const Sense& s, const void* at, std::size_t size)
        : persist(p), sense(s), where{at, size} {}
    virtual ~Value() = default;
    // As the state shows it (null when JSON cannot hold it), and as a save writes it.
    virtual Json Write() const = 0;
    virtual Json WriteForSave() const = 0;
    virtual Problem Check(const Json& saved) const = 0;
    // True when the saved value had to be brought within the sense.
    virtual bool Read(const Json& saved) = 0;
    virtual std::string Show() const = 0;
    virtual Problem Parse(const std::string& text) = 0;
    virtual bool WithinSense() const = 0;
    const Persist persist;
    Sense sense;
    const WrittenBytes where;  // the value itself, as Set writes it
};

template <class T>
struct SaveStore::Bound final : SaveStore::Value {
    // The recorded span is the T object itself; characters or elements that a string or list keeps
    // on the heap lie outside it.
    Bound(T* t, Persist p, const Sense& s) : Value(p, s, t, sizeof(T)), target(t) {}
    Json Write() const override { return Codec<T>::Write(*target); }
    // Differs from Write for infinities: a float at +infinity is null in StateJson, but goes into
    // a save as the largest float, which Check accepts at the next load.
    Json WriteForSave() const override { return Codec<T>::Write(Saveable(*target)); }
    Problem Check(const Json& saved) const override { return Codec<T>::Check(saved); }
    bool Read(const Json& saved) override { return Codec<T>::Read(saved, *target, sense); }
    std::string Show() const override { return Codec<T>::Show(*target); }
    Problem Parse(const std::string& text) override { return Codec<T>::Parse(text, *target, sense); }
    bool WithinSense() const override { return Within(*target, sense); }
    // Not owned: the registered value must outlive its slot, since each call goes through this
    // pointer.
    T* const target;
};

// Defined here, where Value is complete: destroying the slots in values_ needs the full type.
SaveStore::SaveStore() = default;
SaveStore::~SaveStore() = default;

// Registration ----------------------------------------------------------------

template <class T>
void SaveStore::Register(const std::string& key, T* value, Persist p, const Sense& sense) {
    // Registering a key again replaces its slot, with the old pointer, persistence and sense.
    values_[key] = std::make_unique<Bound<T>>(value, p, sense);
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

// Changes only the bounds: the value itself is not brought within them, and OutOfSense will list
// it if it now lies outside.
bool SaveStore::SetSense(const std::string& key, const Sense& sense) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    it->second->sense = sense;
    return true;
}

// Reaches only the keys registered so far; one registered later has the sense passed to Register.
void SaveStore::SetEverySense(Sense (*senseOf)(std::string_view key)) {
    for (auto& [key, slot] : values_) slot->sense = senseOf(key);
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

// The document is written as text piece by piece, as the JSON writer would write
// it (keys sorted: "crc32", "game", "interactable", "shown", "values", "version"),
// rather than built as a tree and written twice over. The checksum covers the
// document without its "crc32" member: the text that follows that member, with
// the opening brace.
std::string SaveStore::Export() const {
    // ChecksumOf must rebuild exactly this text from the parsed document. A change here to the
    // member order, the spacing or the escaping that the JSON writer does not share would make
    // Import refuse the game's own saves.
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
    for (const auto& [id, button] : interactable_) {
        writeKey(first, id);
        rest += button->interactable() ? "true" : "false";
    }
    rest += "},\"shown\":{";
    first = true;
    for (const auto& [id, object] : shown_) {
        writeKey(first, id);
        rest += object->activeSelf() ? "true" : "false";
    }
    rest += "},\"values\":{";
    first = true;
    for (const auto& [key, slot] : values_) {
        if (slot->persist == Persist::No) continue;
        Json saved = slot->WriteForSave();
        // Left out rather than written as null, which Check would refuse, and with it the whole
        // save. A Vec3 with one NaN coordinate is left out whole.
        if (saved.IsNull()) continue;
        writeKey(first, key);
        saved.DumpTo(&rest);
    }
    rest += "},\"version\":";
    rest += std::to_string(kVersion);
    rest += '}';

    std::string document = "{\"crc32\":";
    document += std::to_string(Crc32(rest));
    document += ',';
    // Skips the opening brace of rest, as document already has one: {"crc32":N, is followed by
    // "game":... and so on. The checksum above was taken with that brace included.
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
    // Compared before the checksum, so that a save from a newer game is reported as such and not
    // as damaged. With kVersion 1, a 2 is "newer" and a 0 is "unknown".
    if (version->AsInt64() != kVersion)
        return version->AsInt64() > kVersion ? "存档来自更新的版本" : "存档版本不明";
    const Json* crc = document.Find("crc32");
    // Computed from the parsed members, not the raw text: different spacing still passes, a
    // different value does not.
    if (!crc || !crc->IsUnsigned() || crc->AsUint64() != ChecksumOf(document))
        return "存档校验不符，可能已经损坏";

    // A missing member is fine and changes nothing; one that is present must be an object, because
    // its members are walked here and again in Import.
    for (const char* member : {"values", "shown", "interactable"}) {
        const Json* it = document.Find(member);
        if (it && !it->IsObject()) return "存档结构有误";
    }
    if (const Json* it = document.Find("values")) {
        for (const auto& [key, v] : it->Members()) {
            auto slot = values.find(key);
            // Import skips the same keys. The two filters must agree, because Read relies on the
            // form checked here: a collider's Read, for one, uses "enabled" without testing that
            // it was found.
            if (slot == values.end() || slot->second->persist == Persist::No) continue;
            if (Problem p = slot->second->Check(v); !p.empty()) return p + "：" + key;
        }
    }
    auto checkSwitches = [&](const char* member, auto& registered) -> Problem {
        const Json* it = document.Find(member);
        if (!it) return {};
        for (const auto& [id, v] : it->Members()) {
            if (!registered.count(id)) continue;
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
    // With 7 keys the note gives the count 7, names the first five and ends the list with "等".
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
    // Runs on the raw text, before a tree exists: 32 open brackets pass, a 33rd is refused.
    if (NestsTooDeep(document)) return fail("存档结构有误");
    const std::optional<Json> parsed = Json::Parse(document);
    if (!parsed) return fail("不是有效的存档");
    // The last point of failure: up to here no registered value has been touched, and from here on
    // Import succeeds.
    if (Problem p = Validate(*parsed, values_, shown_, interactable_); !p.empty()) return fail(p);

    ++writes_;
    wroteEverything_ = true;
    std::vector<std::string> fitted;
    if (const Json* it = parsed->Find("values")) {
        for (const auto& [key, v] : it->Members()) {
            auto slot = values_.find(key);
            // Read is what applies the value, so it must stay last, behind the tests for a
            // registered and persistent key. Its result only decides whether the key is named in
            // the note.
            if (slot != values_.end() && slot->second->persist == Persist::Yes && slot->second->Read(v))
                fitted.push_back(key);
        }
    }
    // Applied after the values, so where a ShownList and this map hold the same object, the state
    // given here wins.
    if (const Json* it = parsed->Find("shown")) {
        for (const auto& [id, v] : it->Members())
            if (auto o = shown_.find(id); o != shown_.end()) o->second->SetActive(v.AsBool());
    }
    if (const Json* it = parsed->Find("interactable")) {
        for (const auto& [id, v] : it->Members())
            if (auto b = interactable_.find(id); b != interactable_.end())
                b->second->SetInteractable(v.AsBool());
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
    // Cleared first, so that the returns without a save leave no old message behind.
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
    // A backup equal to the broken save would fail in the same way, and its text has just been
    // kept aside.
    if (!backup || *backup == *text) {
        tell("存档无法读取（" + problem + "），已另存一份备份，游戏从头开始。");
        return LoadResult::Broken;
    }
    std::string backupProblem;
    // The failed Import above changed no value, so the backup is applied to the same state the
    // first attempt met.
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
    return values_.count(key) > 0;
}

std::vector<std::string> SaveStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

// Finds values the game itself moved outside their sense through its own pointers. A NaN or
// infinite float is listed whatever its bounds.
std::vector<std::string> SaveStore::OutOfSense() const {
    std::vector<std::string> keys;
    for (const auto& [key, slot] : values_)
        if (!slot->WithinSense()) keys.push_back(key);
    return keys;
}

std::optional<std::string> SaveStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second->Show();
}

bool SaveStore::Set(const std::string& key, const std::string& value, std::string* error) {
    auto it = values_.find(key);
    // The codecs' Parse assigns only after the whole text is accepted, so a refused text leaves
    // the value as it was.
    Problem why = it == values_.end() ? "unknown key: " + key : it->second->Parse(value);
    // Recorded for a known key even when Parse refused the text; an unknown key records nothing.
    if (it != values_.end()) {
        ++writes_;
        // Past a few, watchers may as well look at everything again.
        if (written_.size() == kMostWrittenKept) wroteEverything_ = true;
        // Once wroteEverything_ is set, by a full list or by an Import, no more addresses are
        // added until ForgetWritten.
        if (!wroteEverything_) written_.push_back(it->second->where);
    }
    if (error) *error = why;
    return why.empty();
}

// writes_ is not reset: it goes on counting across calls.
void SaveStore::ForgetWritten() {
    written_.clear();
    wroteEverything_ = false;
}

std::string SaveStore::StateJson() const {
    Json state = Json::NewObject();
    // Unlike Export, this includes values that are not persisted and shows null for what JSON
    // cannot hold; the shown and interactable maps are not part of it.
    for (const auto& [key, slot] : values_) state[key] = slot->Write();
    return state.Dump();
}

}  // namespace host
