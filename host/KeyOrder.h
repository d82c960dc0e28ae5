#pragma once
// Values by text key, walked in the order of their keys, as a std::map would walk
// them. The scene registers a few thousand keys at its start and rarely looks one
// up before it has registered them all: they are appended as they come and put in
// order once, at the first look, rather than each sought its place in a tree (a
// node, a copy of its key and a dozen comparisons each). A key put again replaces
// its earlier value, as assigning through a map's [] would.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

template <class V>
class KeyOrder {
public:
    using Entry = std::pair<std::string, V>;

    void Put(std::string key, V value) {
        if (sorted_ && !entries_.empty() && !(entries_.back().first < key)) sorted_ = false;
        entries_.emplace_back(std::move(key), std::move(value));
    }
    void Reserve(std::size_t n) { entries_.reserve(n); }

    // Null when the key was never put.
    const V* Find(std::string_view key) const {
        const std::vector<Entry>& all = Sorted();
        auto it = std::lower_bound(all.begin(), all.end(), key,
                                   [](const Entry& e, std::string_view k) { return e.first < k; });
        return it != all.end() && it->first == key ? &it->second : nullptr;
    }
    V* Find(std::string_view key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t size() const { return Sorted().size(); }

    // Every entry as put, with no order, and an entry put again under its key still
    // there: for a change made to every value that needs no order.
    std::vector<Entry>& Unordered() { return entries_; }
    // Every entry, in the order of the keys.
    const std::vector<Entry>& Sorted() const {
        if (!sorted_) Sort();
        return entries_;
    }
    std::vector<Entry>& Sorted() {
        if (!sorted_) Sort();
        return entries_;
    }

private:
    // The order is the list's own business: looking at a const list may put it in
    // order. The entries are sorted by their places in the list, then moved once.
    void Sort() const {
        std::vector<std::uint32_t> order(entries_.size());
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
            const int c = entries_[a].first.compare(entries_[b].first);
            return c < 0 || (c == 0 && a < b);
        });
        std::vector<Entry> sorted;
        sorted.reserve(order.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            Entry& e = entries_[order[k]];
            // Of entries with one key, the last put stands.
            if (k + 1 < order.size() && entries_[order[k + 1]].first == e.first) continue;
            sorted.push_back(std::move(e));
        }
        entries_.swap(sorted);
        sorted_ = true;
    }

    mutable std::vector<Entry> entries_;
    mutable bool sorted_ = true;
};

}  // namespace host
