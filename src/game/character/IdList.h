#pragma once

#include <algorithm>
#include <vector>

namespace ct {

// The lists in which records note what has been bought: each id at most once.

inline bool HoldsId(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

inline void AddId(std::vector<int>& ids, int id) {
    if (!HoldsId(ids, id)) ids.push_back(id);
}

}  // namespace ct
