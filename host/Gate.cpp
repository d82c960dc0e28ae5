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
        for (std::size_t i = 0; i < r.size; ++i) bytesAt_.push_back(at + i);
        seen_.insert(seen_.end(), at, at + r.size);
    }
}

FieldWatch::FieldWatch(std::vector<const float*> numbers)
    : kind_(Kind::AboveZero), numbers_(std::move(numbers)) {
    word_ = AboveZero();
}

// Mostly flags, each of another object: byte by byte, with nothing else to look at.
bool FieldWatch::ChangedAnywhere() const {
    const unsigned char* seen = seen_.data();
    const std::size_t n = bytesAt_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (*bytesAt_[i] != seen[i]) return true;
    return false;
}

void FieldWatch::Record() {
    if (kind_ == Kind::Ranges) {
        for (std::size_t i = 0; i < bytesAt_.size(); ++i) seen_[i] = *bytesAt_[i];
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

std::uint64_t Gate::Stamp() const {
    return world_.stamp();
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

void Gate::BeforeRun() {
    // A run of its own (a fixed step's too) may leave it due without a tell.
    if (run_) run_->runQuiet_ = false;
    const std::uint64_t stamp = world_.stamp();
    for (std::size_t i = 0; i < fieldCount_; ++i) fields_[i].version = fields_[i].watch->Version(stamp);
    for (Seen& f : own_) f.version = f.watch->Version(stamp);
    editsBefore_ = world_.edits();
    devLinesBefore_ = world_.devLog().lines().size();
}

// What the run wrote to the screen, the developer log or its own inputs, the next
// run may write differently: it stays due until a run changes nothing.
void Gate::AfterRun() {
    due_ = alwaysDue_ || world_.edits() != editsBefore_ || world_.devLog().lines().size() != devLinesBefore_;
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
