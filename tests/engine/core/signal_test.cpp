/*
 * Checks what a Signal does when its connections, a receiver or the signal itself go away, also in
 * the middle of an emit. The signals are emitted by hand; a tree is used only where a receiver
 * node has to be freed.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"

using engine::Node;
using engine::Signal;

TEST(Signal, ConnectionsChangedDuringEmitTakeEffectSafely) {
    Signal<int> s;
    std::vector<std::string> calls;
    engine::Connection second;
    s.connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.disconnect();                                   // removed before its turn
        s.connect([&](int w) { calls.push_back("added " + std::to_string(w)); });  // next emit
    });
    second = s.connect([&](int) { calls.push_back("second"); });
    s.emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    EXPECT_FALSE(second.connected());
    calls.clear();
    s.emit(2);
    EXPECT_EQ(calls[0], "first 2");
    // This is the receiver added during emit(1); the one added during emit(2) has to wait for a
    // third.
    EXPECT_EQ(calls[1], "added 2");
}

TEST(Signal, AConnectionEndsWithItsReceiverNode) {
    engine::SceneTree tree;
    Signal<> s;
    int calls = 0;
    auto* receiver = tree.root().add_child(std::make_unique<Node>("r"));
    engine::Connection c = s.connect(*receiver, [&] { ++calls; });
    s.emit();
    receiver->queue_free();
    tree.frame(1.0 / 60);
    s.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.connection_count(), 0u);
}

TEST(Signal, OnceConnectionsAndEmitFromInsideAReceiver) {
    Signal<> s;
    int once = 0, nested = 0;
    s.connect_once([&] { ++once; });
    s.connect([&] {
        // The first outer emit runs this receiver twice, once nested, and the second outer emit
        // once more, which makes 3. Comparing with 1 ends the recursion.
        if (++nested == 1) s.emit();
    });
    s.emit();
    s.emit();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(nested, 3);
}

TEST(Signal, TheSignalMayDieInsideItsOwnEmit) {
    auto s = std::make_unique<Signal<>>();
    int later = 0;
    // s is captured by reference, so this deletes the signal while its emit is still on the stack.
    s->connect([&] { s.reset(); });
    s->connect([&] { ++later; });
    s->emit();
    EXPECT_EQ(later, 0) << "receivers of a destroyed signal are not called";
}
