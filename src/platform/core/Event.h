#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace ct {

namespace detail {

/// Calls a method of `owner` or a plain function, with the arguments or, if it takes none, without them.
template <class Owner, class Handler, class... Args>
void CallHandler(Handler& handler, Referent& owner, const Args&... args) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
            handler(args...);
        } else {
            handler();
        }
    } else if constexpr (std::is_invocable_v<Handler, Owner&, const Args&...>) {
        (static_cast<Owner&>(owner).*handler)(args...);
    } else {
        (static_cast<Owner&>(owner).*handler)();
    }
}

template <class Owner, class... Args, class Handler>
auto OwnedCall(Handler handler) {
    return [handler = std::move(handler)](Referent& owner, const Args&... args) mutable {
        CallHandler<Owner>(handler, owner, args...);
    };
}

}  // namespace detail

/// What every Event shares, whatever its arguments.
class AnyEvent {
public:
    AnyEvent() = default;
    AnyEvent(const AnyEvent&) = delete;
    AnyEvent& operator=(const AnyEvent&) = delete;

    /// Drops every subscription and binding of `owner`.
    void Unsubscribe(const Referent* owner);
    /// Drops every subscription; what was bound stays.
    void Clear();
    bool HasSubscribers() const;

    /// For copying a subtree: takes over the bindings of `source`, and offers their targets for re-pointing.
    void CopyBindings(const AnyEvent& source);
    void VisitTargets(const std::function<void(AnyRef&)>& visit);

protected:
    struct Subscription {
        AnyRef owner;
        std::shared_ptr<void> call;
        std::string method;  ///< The bytes of the member pointer, if the handler is one.
        bool bound = false;
    };

    /// Holds off the removal of dead entries while the event runs.
    struct Running {
        explicit Running(AnyEvent& event) : event(event) { ++event.depth; }
        ~Running() { --event.depth; }
        AnyEvent& event;
    };

    template <class Handler>
    static std::string MethodOf(const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return {reinterpret_cast<const char*>(&handler), sizeof handler};
        return {};
    }
    void Add(Subscription subscription);
    void Remove(const Referent* owner, const std::string& method);

    std::vector<Subscription> subscriptions;
    int depth = 0;
};

/// A synchronous notification. It calls in subscription order and may be changed while it runs: a handler added then
/// is first called next time, and one removed is not called. A subscription is dropped when its owner dies.
///
///     wallet.OnChanged.Subscribe(this, &Hud::ShowMoney);          // A handler may leave out the arguments.
///     wallet.OnChanged.Subscribe(this, [this](int money) { ... });
///     wallet.OnChanged(500);
template <class... Args>
class Event : public AnyEvent {
public:
    using AnyEvent::Unsubscribe;

    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        std::string method = MethodOf(handler);
        Add({owner, std::make_shared<Call>(detail::OwnedCall<Owner, Args...>(std::move(handler))), std::move(method)});
    }

    template <class Owner, class Method>
    void Unsubscribe(Owner* owner, Method method) {
        Remove(owner, MethodOf(method));
    }

    /// A listener that is part of the content: unlike a subscription it is copied with its template or row, pointed
    /// into the copy. `values`, if given, are passed in place of the event's arguments.
    template <class Target, class Method, class... Values>
        requires std::is_member_function_pointer_v<Method>
    void Bind(Target& target, Method method, Values... values) {
        const auto call = [method, values...](Referent& owner, const Args&... args) {
            if constexpr (sizeof...(Values) > 0) {
                (static_cast<Target&>(owner).*method)(values...);
            } else {
                Method handler = method;
                detail::CallHandler<Target>(handler, owner, args...);
            }
        };
        Add({&target, std::make_shared<Call>(call), MethodOf(method), true});
    }

    void operator()(const Args&... args) {
        const Running running(*this);
        for (size_t i = 0, count = subscriptions.size(); i < count; ++i) {
            if (Referent* owner = subscriptions[i].owner.Target())
                (*static_cast<Call*>(subscriptions[i].call.get()))(*owner, args...);
        }
    }

private:
    using Call = std::function<void(Referent&, const Args&...)>;
};

/// A call that is kept for later. It does nothing when empty or once its owner has died.
/// Written in place as `{this, &Shop::Buy}`, `{this, [=] { ... }}` or `{Referent::Process(), &Quit}`; `{}` is none.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}
    template <class Owner, class Handler>
    Action(Owner* owner, Handler handler)
        : owner(owner), call(std::make_shared<Call>(detail::OwnedCall<Owner, Args...>(std::move(handler)))) {}

    explicit operator bool() const { return static_cast<bool>(owner); }
    void operator()(const Args&... args) const {
        const std::shared_ptr<Call> running = call;  // The call may replace this action.
        if (Referent* target = owner.Target()) (*running)(*target, args...);
    }

private:
    using Call = std::function<void(Referent&, const Args&...)>;

    AnyRef owner;
    std::shared_ptr<Call> call;
};

}  // namespace ct
