#pragma once
// Values by text key, walked in the order of their keys, as a std::map would walk
// them. The scene registers a few thousand keys at its start and rarely looks one
// up before it has registered them all: they are appended as they come and put in
// order once, at the first look, rather than each sought its place in a tree (a
// node, a copy of its key and a dozen comparisons each). A key put again replaces
// its earlier value, as assigning through a map's [] would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace host {

// Puts `keys` in order, of equal keys the last one only, and returns where each
// key kept was: the values that go with them are to be put in the same order.
std::vector<std::uint32_t> PutInKeyOrder(std::vector<std::string>& keys);
// The place of `key` in `sorted` (keys in order, none twice), or kNoKey.
inline constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);
std::size_t FindSortedKey(const std::vector<std::string>& sorted, const std::string& key);

template <class V>
class KeyOrder {
public:
    void Put(std::string key, V value) {
        if (sorted_ && !keys_.empty() && !(keys_.back() < key)) sorted_ = false;
        keys_.push_back(std::move(key));
        values_.push_back(std::move(value));
    }

    // Null when the key was never put.
    const V* Find(const std::string& key) const {
        Sort();
        const std::size_t at = FindSortedKey(keys_, key);
        return at == kNoKey ? nullptr : &values_[at];
    }
    V* Find(const std::string& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    std::size_t size() const {
        Sort();
        return keys_.size();
    }

    // Calls f(key, value) for every entry, in the order of the keys.
    template <class F>
    void InOrder(F&& f) const {
        Sort();
        for (std::size_t i = 0; i < keys_.size(); ++i) f(std::as_const(keys_[i]), std::as_const(values_[i]));
    }
    template <class F>
    void InOrder(F&& f) {
        Sort();
        for (std::size_t i = 0; i < keys_.size(); ++i) f(std::as_const(keys_[i]), values_[i]);
    }
    // Calls f(key, value) for every entry as put, in no order, an entry put again
    // under its key still there: for a change to every value that needs no order.
    template <class F>
    void AsPut(F&& f) {
        for (std::size_t i = 0; i < keys_.size(); ++i) f(std::as_const(keys_[i]), values_[i]);
    }

private:
    // The order is the list's own business: looking at a const list may put it in order.
    void Sort() const {
        if (sorted_) return;
        const std::vector<std::uint32_t> keep = PutInKeyOrder(keys_);
        std::vector<V> values;
        values.reserve(keep.size());
        for (std::uint32_t i : keep) values.push_back(std::move(values_[i]));
        values_.swap(values);
        sorted_ = true;
    }

    mutable std::vector<std::string> keys_;
    mutable std::vector<V> values_;
    mutable bool sorted_ = true;
};

}  // namespace host
