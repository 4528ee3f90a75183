/*
 * Checks that an Event stands changes made by its own handlers, and that a handler is called no
 * more once its owner is gone, whether subscribed or kept as an Action.
 */
#include <gtest/gtest.h>

#include "platform/core/Event.h"

namespace ct {
namespace {

TEST(Event, MayBeChangedWhileItRuns) {
    Event<int> event;
    Referent first, second, late;
    std::string calls;
    event.Subscribe(&first, [&](int value) {
        calls += "first" + std::to_string(value) + " ";
        // The handler goes on using its captures after removing itself, so it must stay alive
        // until it returns. The twenty additions wait for the next call.
        event.Unsubscribe(&first);
        event.Unsubscribe(&second);
        for (int i = 0; i < 20; ++i) event.Subscribe(&late, [&, i] { calls += i == 0 ? "late " : ""; });
    });
    event.Subscribe(&second, [&] { calls += "second "; });
    event(1);
    event(2);
    EXPECT_EQ(calls, "first1 late ");
}

TEST(Event, SubscriptionsAndKeptActionsDieWithTheirOwner) {
    Event<> event;
    int calls = 0;
    auto owner = std::make_unique<Referent>();
    event.Subscribe(owner.get(), [&] { ++calls; });
    const Action<> kept(owner.get(), [&] { ++calls; });
    event(), kept();
    owner.reset();
    const Referent successor;  // Takes the dead one's slot.
    event(), kept();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace ct
