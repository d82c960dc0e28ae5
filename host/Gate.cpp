#include "host/Gate.h"

#include <cstring>

#include "host/Object.h"
#include "host/World.h"

namespace host {

FieldWatch::FieldWatch(const void* at, std::size_t bytes)
    : at_(static_cast<const unsigned char*>(at)), seen_(at_, at_ + bytes) {}

std::uint64_t FieldWatch::Version(std::uint64_t stamp) {
    if (stamp == checkedAt_) return version_;
    checkedAt_ = stamp;
    if (std::memcmp(at_, seen_.data(), seen_.size()) != 0) {
        std::memcpy(seen_.data(), at_, seen_.size());
        ++version_;
    }
    return version_;
}

Gate& Gate::Reads(const Object* object) {
    if (object) const_cast<Object*>(object)->AddWatcher(this);
    return *this;
}

Gate& Gate::ReadsBytes(const void* at, std::size_t bytes) {
    FieldWatch& watch = world_.WatchFields(at, bytes);
    fields_.push_back({&watch, watch.Version(world_.stamp())});
    return *this;
}

bool Gate::Due() {
    if (due_ || storeWritesSeen_ != world_.saveStore().writes()) return true;
    const std::uint64_t stamp = world_.stamp();
    for (Seen& f : fields_)
        if (f.watch->Version(stamp) != f.version) return true;
    return false;
}

void Gate::BeforeRun() {
    const std::uint64_t stamp = world_.stamp();
    for (Seen& f : fields_) f.version = f.watch->Version(stamp);
    storeWritesSeen_ = world_.saveStore().writes();
    editsBefore_ = world_.edits();
    devLinesBefore_ = world_.devLog().lines().size();
}

// What the run wrote to the screen, the developer log or its own inputs, the next
// run may write differently: it stays due until a run changes nothing.
void Gate::AfterRun() {
    due_ = world_.edits() != editsBefore_ || world_.devLog().lines().size() != devLinesBefore_;
    const std::uint64_t stamp = world_.stamp();
    for (Seen& f : fields_) {
        const std::uint64_t now = f.watch->Version(stamp);
        if (now != f.version) due_ = true;
        f.version = now;
    }
}

}  // namespace host
