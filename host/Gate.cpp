#include "host/Gate.h"

#include <cstring>

#include "host/Object.h"
#include "host/World.h"

namespace host {

FieldWatch::FieldWatch(const void* at, std::size_t bytes)
    : kind_(bytes <= kWord ? Kind::Word : Kind::Bytes),
      at_(static_cast<const unsigned char*>(at)),
      bytes_(bytes) {
    if (kind_ == Kind::Word)
        word_ = Word();
    else
        seen_.assign(at_, at_ + bytes_);
}

FieldWatch::FieldWatch(std::vector<Bytes> ranges) : kind_(Kind::Ranges), ranges_(std::move(ranges)) {
    for (const Bytes& r : ranges_) {
        const auto* at = static_cast<const unsigned char*>(r.at);
        const auto* end = at + r.size;
        for (; end - at >= 8; at += 8) wordsAt_.push_back(at);
        for (; end - at >= 4; at += 4) halvesAt_.push_back(at);
        for (; at != end; ++at) bytesAt_.push_back(at);
    }
    seenWords_.resize(wordsAt_.size());
    seenHalves_.resize(halvesAt_.size());
    seen_.resize(bytesAt_.size());
    RecordRanges();
}

FieldWatch::FieldWatch(std::vector<const float*> numbers)
    : kind_(Kind::AboveZero), numbers_(std::move(numbers)) {
    word_ = AboveZero();
}

// Mostly flags, each of another object: every piece, with nothing else to look at.
bool FieldWatch::ChangedAnywhere() const {
    std::uint64_t differ = 0;
    for (std::size_t i = 0; i < wordsAt_.size(); ++i)
        differ |= LoadWord<std::uint64_t>(wordsAt_[i]) ^ seenWords_[i];
    for (std::size_t i = 0; i < halvesAt_.size(); ++i)
        differ |= LoadWord<std::uint32_t>(halvesAt_[i]) ^ seenHalves_[i];
    // The bytes four at a time: the loop would cost more than the compares.
    const unsigned char* const* at = bytesAt_.data();
    const unsigned char* seen = seen_.data();
    const std::size_t n = bytesAt_.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        differ |= (*at[i] ^ seen[i]) | (*at[i + 1] ^ seen[i + 1]) | (*at[i + 2] ^ seen[i + 2]) |
                  (*at[i + 3] ^ seen[i + 3]);
    for (; i < n; ++i) differ |= *at[i] ^ seen[i];
    return differ != 0;
}

void FieldWatch::RecordRanges() {
    for (std::size_t i = 0; i < wordsAt_.size(); ++i) seenWords_[i] = LoadWord<std::uint64_t>(wordsAt_[i]);
    for (std::size_t i = 0; i < halvesAt_.size(); ++i) seenHalves_[i] = LoadWord<std::uint32_t>(halvesAt_[i]);
    for (std::size_t i = 0; i < bytesAt_.size(); ++i) seen_[i] = *bytesAt_[i];
}

void FieldWatch::Record() {
    if (kind_ == Kind::Ranges) {
        RecordRanges();
    } else if (kind_ == Kind::AboveZero) {
        word_ = AboveZero();
    } else if (kind_ == Kind::Word) {
        word_ = Word();
    } else {
        std::memcpy(seen_.data(), at_, bytes_);
    }
    ++version_;
}

Gate::Gate(World& world) : world_(world) {}

Gate& Gate::Reads(const Object* object, const bool* onlyWhile) {
    if (object) const_cast<Object*>(object)->AddWatcher(this, onlyWhile);
    return *this;
}

Gate& Gate::ReadsShown(const Object* object) {
    if (object) const_cast<Object*>(object)->AddShownWatcher(this);
    return *this;
}

Gate& Gate::ReadsBytes(const void* at, std::size_t bytes) {
    AddField(world_.WatchFields(at, bytes));
    return *this;
}

Gate& Gate::ReadsEach(const std::vector<FieldWatch::Bytes>& ranges) {
    AddField(world_.WatchFields(ranges));
    return *this;
}

Gate& Gate::ReadsWhetherAboveZero(const std::vector<const float*>& numbers) {
    // A bit each in one word: more and the work runs every frame instead.
    if (numbers.size() > FieldWatch::kMostAboveZero) {
        due_ = alwaysDue_ = true;
        return *this;
    }
    AddField(world_.WatchFields(numbers));
    return *this;
}

void Gate::AddField(FieldWatch& watch) {
    if (fieldCount_ == kMostFields) {
        due_ = alwaysDue_ = true;
        return;
    }
    fields_[fieldCount_++] = {&watch, watch.Version(world_.stamp())};
}

Gate& Gate::KeepsBytes(const void* at, std::size_t bytes) {
    FieldWatch& watch = world_.WatchFields(at, bytes);
    own_.push_back({&watch, watch.Version(world_.stamp())});
    return OwnsBytes(at, bytes);
}

Gate& Gate::OwnsBytes(const void* at, std::size_t bytes) {
    for (const WrittenBytes& mine : owned_)
        if (mine.at == at && mine.size == bytes) return *this;
    owned_.push_back({at, bytes});
    return *this;
}

bool Gate::Owns(const std::vector<WrittenBytes>& written) const {
    for (const WrittenBytes& w : written)
        for (const WrittenBytes& mine : owned_)
            if (w.Overlaps(mine.at, mine.size)) return true;
    return false;
}

void Gate::WakeUp() {
    asleep_ = false;
    if (wakes_ < kRestless) ++wakes_;
    if (!listed_) world_.OnGateWoken();
}

void Gate::LeadRun() {
    runFields_.clear();
    runQuiet_ = false;
}

void Gate::JoinRun(Gate& lead) {
    run_ = &lead;
    lead.runQuiet_ = false;
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        bool known = false;
        for (const Seen& f : lead.runFields_) known = known || f.watch == fields_[i].watch;
        if (!known) lead.runFields_.push_back({fields_[i].watch, 0});
    }
}

void Gate::RunSettled() {
    runQuiet_ = true;
    const std::uint64_t stamp = world_.stamp();
    for (Seen& f : runFields_) f.version = f.watch->Version(stamp);
}

bool Gate::FieldsChanged() {
    const std::uint64_t stamp = world_.stamp();
    for (std::size_t i = 0; i < fieldCount_; ++i)
        if (fields_[i].watch->Version(stamp) != fields_[i].version) return true;
    return false;
}

bool Gate::Busy() const {
    return runsInARow_ >= kBusy && lastRunFrame_ + 1 >= world_.frameCount();
}

void Gate::BeforeRun() {
    // A run of its own (a fixed step's too) may leave it due without a tell.
    if (run_) run_->runQuiet_ = false;
    const std::int64_t frame = world_.frameCount();
    if (frame != lastRunFrame_) {
        runsInARow_ = frame == lastRunFrame_ + 1 ? runsInARow_ + 1 : 1;
        lastRunFrame_ = frame;
        if (runsInARow_ == kBusy && run_) world_.OnGateBusy();
    }
    // A busy gate whose last run edited is most often left due by this one too,
    // whatever its fields say: they are taken only when it may not be (of one that
    // reads and keeps none, there is nothing to take).
    tookFields_ = !(editedLastRun_ && (fieldCount_ != 0 || !own_.empty()) && Busy());
    if (tookFields_) {
        const std::uint64_t stamp = world_.stamp();
        for (std::size_t i = 0; i < fieldCount_; ++i) fields_[i].version = fields_[i].watch->Version(stamp);
        for (Seen& f : own_) f.version = f.watch->Version(stamp);
    }
    editsBefore_ = world_.edits();
    devLinesBefore_ = world_.devLog().lines().size();
}

// What the run wrote to the screen, the developer log or its own inputs, the next
// run may write differently: it stays due until a run changes nothing.
void Gate::AfterRun() {
    due_ = alwaysDue_ || world_.edits() != editsBefore_ || world_.devLog().lines().size() != devLinesBefore_;
    editedLastRun_ = due_;
    // Due again, whatever the fields say: the next run takes them as they are then.
    // Without them taken before the run, it cannot tell whether the run changed them:
    // due once more, with them taken.
    if (due_ || !tookFields_) {
        due_ = true;
        return;
    }
    const std::uint64_t stamp = world_.stamp();
    auto look = [this, stamp](Seen& f) {
        const std::uint64_t now = f.watch->Version(stamp);
        if (now != f.version) due_ = true;
        f.version = now;
    };
    for (std::size_t i = 0; i < fieldCount_; ++i) look(fields_[i]);
    for (Seen& f : own_) look(f);
}

}  // namespace host
