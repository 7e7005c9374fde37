/*
 * Checks the order in which the event bus calls its listeners, above all when they register, leave
 * or post during a call. Each listener adds its letter to a shared string, and a post returns and
 * empties that string, so one short text shows the whole sequence.
 */
#include "support/StateTest.h"

namespace {

/// Writes its name when it hears an event, then does what it was told to.
class Listener : public Object {
public:
    Listener(std::string& calls, char name) : calls_(calls), name_(name) {}

    void Hear(Event* /*event*/) {
        // Cleared before it runs, so it happens once even if it leads back here. The letter is
        // written afterwards, so a nested post comes first in the string.
        if (reaction) std::exchange(reaction, {})();
        calls_ += name_;
    }

    std::function<void()> reaction;

private:
    std::string& calls_;
    char name_;
};

class EventBus : public testing::Test {
protected:
    // Released objects may still wait in the pool, and they refer to a string that dies with the
    // fixture.
    ~EventBus() override { DrainAutoreleasePool(); }

    /// The bus is the listener's only owner.
    Listener* Add(char name, EventType type = kEventLevelUp) {
        const auto listener = CreateRetained<Listener>(calls_, name);
        bus.Register(type, listener.get(), &Listener::Hear);
        return listener;
    }
    std::string Post() {
        bus.Post(kEventLevelUp);
        return std::exchange(calls_, {});
    }

    EventManager bus;

private:
    std::string calls_;
};

TEST_F(EventBus, CallsEachRegistrationInOrderAndUnregistersOneAtATime) {
    EXPECT_EQ(Post(), "");
    Listener* a = Add('a');
    Add('b');
    Add('x', kEventShowBar);
    // A second registration of the same listener is a second call, and unregistering takes away
    // the earlier one.
    bus.Register(kEventLevelUp, a, &Listener::Hear);
    EXPECT_EQ(Post(), "aba");

    bus.Unregister(kEventHideBar, a);
    bus.Unregister(kEventLevelUp, a);
    EXPECT_EQ(Post(), "ba");
}

// Once "a" leaves, "b" is passed over in that post only. The weak pointer shows that "a" lives
// until its call is over.
TEST_F(EventBus, AListenerThatLeavesOutlivesItsCallAndMakesTheNextMissThatPost) {
    const Weak<Listener> a = Add('a');
    Add('b');
    Add('c');
    a->reaction = [&] {
        bus.Unregister(kEventLevelUp, a);
        EXPECT_TRUE(a);
    };
    EXPECT_EQ(Post(), "ac");
    EXPECT_FALSE(a);
    EXPECT_EQ(Post(), "bc");
}

// "a" posts to "x" before writing its own letter, and "c", added during the post, is still reached
// at its end.
TEST_F(EventBus, ANestedPostEndsFirstAndALateListenerHearsTheSamePost) {
    Add('x', kEventShowBar);
    Add('a')->reaction = [&] {
        Add('c');
        bus.Post(kEventShowBar);
    };
    Add('b');
    EXPECT_EQ(Post(), "xabc");
}

}  // namespace
