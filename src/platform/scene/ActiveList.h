#pragma once

#include <algorithm>
#include <vector>

namespace ct {

/// The running components of one class, in the order in which they were enabled. A facility's component joins in
/// OnEnable and leaves in OnDisable, so the list never holds a dead one.
template <class T>
class ActiveList {
public:
    static const std::vector<T*>& All() { return members; }
    static void Join(T* member) { members.push_back(member); }
    static void Leave(T* member) {
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found != members.rend()) members.erase(std::next(found).base());
    }

private:
    static inline std::vector<T*> members;
};

}  // namespace ct
