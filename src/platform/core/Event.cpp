/*
 * Keeps the subscription list behind every event. Removal only empties an entry's owner, so the
 * indexes of a running event stay valid; the emptied entries are erased by the next Add made while
 * the event is not running.
 */
#include "platform/core/Event.h"

#include <algorithm>

namespace ct {

void AnyEvent::Add(Subscription subscription) {
    if (depth == 0) std::erase_if(subscriptions, [](const Subscription& it) { return !it.owner; });
    subscriptions.push_back(std::move(subscription));
}

void AnyEvent::Remove(const Referent* owner, const std::string& method) {
    for (Subscription& it : subscriptions) {
        if (it.owner.Target() == owner && it.method == method) it.owner = {};
    }
}

void AnyEvent::Unsubscribe(const Referent* owner) {
    for (Subscription& it : subscriptions) {
        if (it.owner.Target() == owner) it.owner = {};
    }
}

void AnyEvent::Clear() {
    for (Subscription& it : subscriptions) {
        if (!it.bound) it.owner = {};
    }
}

bool AnyEvent::HasSubscribers() const {
    return std::ranges::any_of(subscriptions, [](const Subscription& it) { return static_cast<bool>(it.owner); });
}

void AnyEvent::CopyBindings(const AnyEvent& source) {
    for (const Subscription& it : source.subscriptions) {
        // The copied entry still names the source's target until VisitTargets lets the caller
        // re-point it.
        if (it.bound) Add(it);
    }
}

void AnyEvent::VisitTargets(const std::function<void(AnyRef&)>& visit) {
    for (Subscription& it : subscriptions) visit(it.owner);
}

}  // namespace ct
