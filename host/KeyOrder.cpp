#include "host/KeyOrder.h"

#include <algorithm>
#include <numeric>

namespace host {

// The entries' places are sorted, so that the values need not move until the order
// is known: merged in runs of 1, 2, 4... places, which keeps equal keys in the order
// they were put, with fewer comparisons of keys than a quicksort makes.
std::vector<std::uint32_t> PutInKeyOrder(std::vector<std::string>& keys) {
    const std::size_t n = keys.size();
    std::vector<std::uint32_t> order(n), merged(n);
    std::iota(order.begin(), order.end(), 0u);
    auto before = [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; };
    for (std::size_t run = 1; run < n; run *= 2) {
        for (std::size_t low = 0; low < n; low += 2 * run) {
            const std::size_t mid = std::min(low + run, n), high = std::min(low + 2 * run, n);
            std::merge(order.begin() + low, order.begin() + mid, order.begin() + mid, order.begin() + high,
                       merged.begin() + low, before);
        }
        order.swap(merged);
    }
    std::vector<std::uint32_t> keep;
    keep.reserve(n);
    for (std::size_t k = 0; k < n; ++k)
        if (k + 1 == n || keys[order[k + 1]] != keys[order[k]]) keep.push_back(order[k]);
    std::vector<std::string> sorted;
    sorted.reserve(keep.size());
    for (std::uint32_t i : keep) sorted.push_back(std::move(keys[i]));
    keys.swap(sorted);
    return keep;
}

std::size_t FindSortedKey(const std::vector<std::string>& sorted, const std::string& key) {
    auto it = std::lower_bound(sorted.begin(), sorted.end(), key);
    return it != sorted.end() && *it == key ? static_cast<std::size_t>(it - sorted.begin()) : kNoKey;
}

}  // namespace host
