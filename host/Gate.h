#pragma once
// Gates: per-frame work that runs only when it has something to do. Most of the
// game's rules poll every frame and, on nearly every frame, find what they read as
// it was and write what is already there. A gate in front of a behaviour's Update
// (or FixedUpdate) names what the rules read: plain fields of game objects, and
// scene objects (their shown state, text, colour, position, colliders). The world
// then runs the behaviour only when something it reads differs from what it saw
// at its last run, while its last run changed something (a row that shows and
// hides every frame keeps running), and after a value was written through the
// save store where the work keeps its own state (the simulator's `set`), or after
// a load wrote every value. The rules' code is not touched:
// the gate is set up by the scene around it, and one switch on the world
// (World::SetChangeDriven) turns every gate off.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/SaveStore.h"

namespace host {

class Object;
class World;

// A word of bytes wherever they lie.
template <class Word>
Word LoadWord(const unsigned char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether two runs of bytes differ, compared eight bytes at a time in place: four
// words a step with one branch (such runs are equal at nearly every look), then
// what is left.
inline bool WordsDiffer(const unsigned char* a, const unsigned char* b, std::size_t n) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    auto differ = [a, b](std::size_t at) {
        return LoadWord<std::uint64_t>(a + at) ^ LoadWord<std::uint64_t>(b + at);
    };
    std::size_t i = 0;
    for (; i + 4 * kWord <= n; i += 4 * kWord)
        if ((differ(i) | differ(i + kWord) | differ(i + 2 * kWord) | differ(i + 3 * kWord)) != 0) return true;
    for (; i + kWord <= n; i += kWord)
        if (differ(i) != 0) return true;
    for (; i < n; ++i)
        if (a[i] != b[i]) return true;
    return false;
}

// Whether two runs of bytes differ. The store's counts are hundreds of bytes,
// compared a few times a frame: in the page, where memcmp is a call that takes four
// bytes a step at most, they are compared eight at a time in place; natively,
// memcmp takes dozens a step.
inline bool BytesDiffer(const unsigned char* a, const unsigned char* b, std::size_t n) {
#if defined(__EMSCRIPTEN__)
    return WordsDiffer(a, b, n);
#else
    return std::memcmp(a, b, n) != 0;
#endif
}

// Plain fields of a game object as gates saw them: the bytes, and how many times
// they were found changed. One watch serves every gate that reads the same bytes,
// and compares them at most once between two pieces of game code.
class FieldWatch {
public:
    // Some bytes of a game object.
    struct Bytes {
        const void* at;
        std::size_t size;
        bool operator==(const Bytes&) const = default;
    };
    FieldWatch(const void* at, std::size_t bytes);
    // Fields of many objects watched as one: a change of any is a change of all.
    explicit FieldWatch(std::vector<Bytes> ranges);
    // Only whether each of some numbers is above zero (one bit each).
    static constexpr std::size_t kMostAboveZero = 64;
    explicit FieldWatch(std::vector<const float*> numbers);
    // How many changes have been seen; `stamp` is the world's count of pieces of
    // game code run so far: the same stamp, the same answer without a compare.
    std::uint64_t Version(std::uint64_t stamp) {
        if (stamp != checkedAt_) {
            checkedAt_ = stamp;
            if (kind_ == Kind::Word    ? Word() != word_
                : kind_ == Kind::Bytes ? BytesDiffer(at_, seen_.data(), bytes_)
                                       : ChangedOtherwise())
                Record();
        }
        return version_;
    }
    bool Watches(const void* at, std::size_t bytes) const {
        return (kind_ == Kind::Word || kind_ == Kind::Bytes) && at == at_ && bytes == bytes_;
    }
    bool Watches(const std::vector<Bytes>& ranges) const {
        return kind_ == Kind::Ranges && ranges == ranges_;
    }
    bool Watches(const std::vector<const float*>& numbers) const {
        return kind_ == Kind::AboveZero && numbers == numbers_;
    }

private:
    // Up to eight bytes (a flag, a count) are kept in one word: most watches are
    // that small, and a call to memcmp would cost more than the compare.
    static constexpr std::size_t kWord = sizeof(std::uint64_t);
    // What is watched: a word, more bytes, many ranges, or whether numbers are above
    // zero. The first two, most watches, are told apart first.
    enum class Kind : std::uint8_t { Word, Bytes, Ranges, AboveZero };
    void Record();
    void RecordRanges();
    bool ChangedOtherwise() const { return kind_ == Kind::Ranges ? ChangedAnywhere() : AboveZero() != word_; }
    bool ChangedAnywhere() const;
    std::uint64_t AboveZero() const {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < numbers_.size(); ++i) bits |= std::uint64_t{*numbers_[i] > 0} << i;
        return bits;
    }
    std::uint64_t Word() const {
        switch (bytes_) {
            case 1:
                return at_[0];
            case 4:
                return LoadWord<std::uint32_t>(at_);
            case kWord:
                return LoadWord<std::uint64_t>(at_);
            default: {
                std::uint64_t word = 0;
                for (std::size_t i = 0; i < bytes_; ++i) word = word << 8 | at_[i];
                return word;
            }
        }
    }

    Kind kind_ = Kind::Word;
    const unsigned char* at_ = nullptr;
    std::size_t bytes_ = 0;
    std::uint64_t word_ = 0;
    std::vector<unsigned char> seen_;  // when more than a word, or the single bytes of many ranges
    std::vector<Bytes> ranges_;        // when many
    // Many ranges cut into words, half words and single bytes (most are one flag
    // of another object each), every piece compared whole, without a branch.
    std::vector<const unsigned char*> wordsAt_, halvesAt_, bytesAt_;
    std::vector<std::uint64_t> seenWords_;
    std::vector<std::uint32_t> seenHalves_;
    std::vector<const float*> numbers_;  // when only whether they are above zero
    std::uint64_t version_ = 0;
    std::uint64_t checkedAt_ = ~std::uint64_t{0};
};

class Gate {
public:
    explicit Gate(World& world);
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    // What the gated work reads. An object is watched for any change of its own
    // (not of its children); fields are watched byte by byte. With `onlyWhile`, the
    // object is read only while that flag is set: its changes while the flag is
    // down are not heard. The flag going up is a change the gate must see: the flag
    // must be among the fields it reads.
    Gate& Reads(const Object* object, const bool* onlyWhile = nullptr);
    // Only whether it is shown (activeSelf): a walker that moves every frame but
    // is seldom hidden.
    Gate& ReadsShown(const Object* object);
    Gate& ReadsBytes(const void* at, std::size_t bytes);
    // Fields of many objects, watched as one (cheaper than one watch each, and a
    // change of one makes every reader due). Compared byte by byte: for flags and
    // counts, not for long runs of fields (ReadsFields).
    Gate& ReadsEach(const std::vector<FieldWatch::Bytes>& ranges);
    // Only whether each of these numbers is above zero, as one watch: a rule that
    // shows a row while its count is above zero need not run as the count falls
    // from 9.3 to 9.2. The rule must read nothing else of them.
    Gate& ReadsWhetherAboveZero(const std::vector<const float*>& numbers);
    template <class T>
    Gate& ReadsField(const T& field) {
        return ReadsBytes(&field, sizeof field);
    }
    // Every field of one object from `first` to `last`, both included, in the
    // order they are declared.
    template <class First, class Last>
    Gate& ReadsFields(const First& first, const Last& last) {
        const auto* from = reinterpret_cast<const unsigned char*>(&first);
        const auto* to = reinterpret_cast<const unsigned char*>(&last) + sizeof last;
        return ReadsBytes(from, static_cast<std::size_t>(to - from));
    }

    // The work's own state, which nothing but its own run (and the save store)
    // writes: not looked at between runs, only compared around each run, so that
    // a run that changed it runs again.
    Gate& KeepsBytes(const void* at, std::size_t bytes);
    template <class First, class Last>
    Gate& KeepsFields(const First& first, const Last& last) {
        const auto* from = reinterpret_cast<const unsigned char*>(&first);
        const auto* to = reinterpret_cast<const unsigned char*>(&last) + sizeof last;
        return KeepsBytes(from, static_cast<std::size_t>(to - from));
    }
    template <class T>
    Gate& KeepsField(const T& field) {
        return KeepsBytes(&field, sizeof field);
    }

    // Bytes that nothing but the work's own runs and the save store writes, and
    // that it may read without naming them: the fields of its behaviour (the world
    // gives them, see World::GateOf). Never compared: a value the store writes on
    // them makes the work due. Kept bytes are among them.
    Gate& OwnsBytes(const void* at, std::size_t bytes);
    // Whether any of these writes lies on bytes the work owns.
    bool Owns(const std::vector<WrittenBytes>& written) const;

    // Whether the work is due: something it reads changed since its last run, or
    // its last run changed something.
    bool Due() {
        if (due_) return true;
        return fieldCount_ != 0 && FieldsChanged();
    }
    // Around one run of the work.
    void BeforeRun();
    void AfterRun();
    // Something watched changed (objects tell their gates as they change).
    void MarkDue() {
        due_ = true;
        if (run_) run_->runQuiet_ = false;
        if (asleep_) WakeUp();
    }
    // A gate that reads no fields can only become due by being told so: until then
    // the frame need not look at its behaviour at all.
    bool CanSleep() const { return fieldCount_ == 0; }
    bool asleep() const { return asleep_; }
    bool readsFields() const { return fieldCount_ != 0; }

    // Gates that read fields, one after another in a frame and none of them busy
    // (Busy), are looked at as one run: while none of them was told of a change or
    // ran, and no field any of them reads changed, since they were all last found
    // not due, none of them is due, and the frame passes the whole run with one
    // look. The first gate of a run keeps what the run saw; every gate of it, the
    // first too, joins it.
    void LeadRun();
    void JoinRun(Gate& lead);
    // On the first gate: whether the whole run is known not due; `stamp` is the
    // world's.
    bool RunQuiet(std::uint64_t stamp) {
        if (!runQuiet_) return false;
        for (Seen& f : runFields_)
            if (f.watch->Version(stamp) != f.version) return false;
        return true;
    }
    // On the first gate: every gate of the run has just been found not due.
    void RunSettled();
    // Falls asleep; true when the world should leave it out of the frames from
    // now on. One that has been woken again and again stays in them asleep, a look
    // a frame, rather than be taken out and put back each time.
    bool FallAsleep() {
        asleep_ = true;
        return wakes_ < kRestless;
    }
    void WakeUp();
    // Whether the world's list of the gates that run holds it. Out of the list, it is
    // in no run.
    void SetListed(bool listed) {
        listed_ = listed;
        if (!listed) run_ = nullptr;
    }
    // Ran in each of the last few frames, up to the last: such a gate is left out of
    // runs, where it would have the whole run looked at gate by gate every frame. One
    // that becomes busy in a run has the world gather its list again; one that is no
    // longer busy joins a run at the next gathering.
    bool Busy() const;

private:
    struct Seen {
        FieldWatch* watch = nullptr;
        std::uint64_t version = 0;
    };
    bool FieldsChanged();

    World& world_;
    // Watched fields kept in the gate itself: a frame looks at a hundred gates and
    // little else of them. A gate that would need more runs every frame instead.
    static constexpr std::size_t kMostFields = 4;
    void AddField(FieldWatch& watch);
    Seen fields_[kMostFields] = {};
    std::size_t fieldCount_ = 0;
    std::vector<Seen> own_;
    std::vector<WrittenBytes> owned_;
    bool due_ = true;  // the first run is always due
    bool alwaysDue_ = false;
    bool asleep_ = false;
    bool listed_ = false;
    static constexpr std::uint32_t kRestless = 2;
    std::uint32_t wakes_ = 0;
    static constexpr std::uint32_t kBusy = 3;  // frames in a row
    std::uint32_t runsInARow_ = 0;
    std::int64_t lastRunFrame_ = -1;
    bool editedLastRun_ = false;
    bool tookFields_ = true;  // by BeforeRun, for AfterRun
    std::uint64_t editsBefore_ = 0;
    std::size_t devLinesBefore_ = 0;
    // The run this gate belongs to, by its first gate.
    Gate* run_ = nullptr;
    // On the first gate of a run: every field the run reads, at the versions all
    // its gates had seen when it was last found not due.
    std::vector<Seen> runFields_;
    bool runQuiet_ = false;
};

}  // namespace host
