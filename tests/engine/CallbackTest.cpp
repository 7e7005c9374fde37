// Input, and what may happen to the tree in the middle of a callback.
#include "actions/Actions.h"
#include "nodes/TextField.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The order matters only to the trace message, which prints the hook as its number, so kTouch
// shows as 0 and kExit as 6.
enum class Hook { kTouch, kTimer, kAction, kUpdate, kDraw, kEnter, kExit };

/// Removes a victim from inside one kind of callback.
class Remover : public Layer {
public:
    // A null victim stands for the node itself. Touches, the timer, the action and the update are
    // all set going whichever hook is chosen; Strike removes the victim for `hook_` alone and
    // otherwise just counts up the tag.
    Remover(Hook hook, Node* victim) : hook_(hook), victim_(victim ? victim : this) {
        setTouchEnabled(true);
        Schedule(&Remover::Tick, 0);
        Run(Forever(Sequence(Call(this, [this] { Strike(Hook::kAction); }), Delay(0.01f))));
        ScheduleUpdate();
    }

    bool TouchBegan(const Touch&) override { return Strike(Hook::kTouch); }
    void update(float) override { Strike(Hook::kUpdate); }
    void draw() override { Strike(Hook::kDraw); }
    void onEnter() override {
        // The base class enters first, so the removal meets a node that has entered; onExit
        // mirrors this and strikes before the base class leaves.
        Layer::onEnter();
        Strike(Hook::kEnter);
    }
    void onExit() override {
        Strike(Hook::kExit);
        Layer::onExit();
    }

private:
    void Tick() { Strike(Hook::kTimer); }
    bool Strike(Hook hook) {
        if (hook == hook_) victim_->RemoveFromParent();
        setTag(getTag() + 1);  // would touch freed memory if the engine had let go
        return true;
    }

    Hook hook_;
    Node* victim_;
};

struct DrawCounter : Node {
    void draw() override { ++draws; }
    int draws = 0;
};

using Callbacks = EngineTest;

TEST_F(Callbacks, ANodeMayRemoveItselfOrItsParentFromAnyOfThem) {
    for (const Hook hook :
         {Hook::kTouch, Hook::kTimer, Hook::kAction, Hook::kUpdate, Hook::kDraw, Hook::kEnter, Hook::kExit}) {
        for (const bool removesParent : {false, true}) {
            SCOPED_TRACE(testing::Message() << "hook " << static_cast<int>(hook) << ", parent " << removesParent);
            // Weak references do not keep the nodes alive, so they can show afterwards which of
            // the two the engine has freed.
            const Weak<Node> parent = Node::New();
            const Weak<Node> node = Create<Remover>(hook, removesParent ? parent.get() : nullptr);
            parent->AddChild(node);
            scene()->AddChild(parent);
            auto* bystander = Create<DrawCounter>();
            scene()->AddChild(bystander);
            // The tap alone makes no node leave, so this case needs a removal to start from; the
            // victim's removal then happens inside it.
            if (hook == Hook::kExit) node->RemoveFromParent();

            stage.Tap({10, 10});
            EXPECT_FALSE(node);
            EXPECT_EQ(!parent, removesParent);
            EXPECT_EQ(bystander->draws, 2);
            scene()->RemoveAllChildren();
        }
    }
}

// Writes what it hears into a list held by reference, which must outlive it. onBegan runs before
// the answer is returned, so it can change the dispatcher in the middle of a dispatch.
struct Listener : Object, TouchDelegate {
    Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}

    bool TouchBegan(const Touch& touch) override {
        heard.push_back(name);
        last = touch;
        if (onBegan) onBegan();
        return claims;
    }
    void TouchEnded(const Touch&) override { heard.push_back(name + " ended"); }
    void TouchCancelled(const Touch&) override { heard.push_back(name + " cancelled"); }

    std::string name;
    std::vector<std::string>& heard;
    bool claims = true;
    Touch last;
    std::function<void()> onBegan;
};

TEST_F(Callbacks, TouchesGoByPriorityUntilOneSwallows) {
    std::vector<std::string> heard;
    const auto add = [&](const char* name, int priority, bool swallows) {
        auto* listener = Create<Listener>(name, heard);
        TouchDispatcher::Get().Add(listener, priority, swallows);
        return listener;
    };
    // Lower numbers hear a touch first. The refuser hears it but claims nothing, so it neither
    // stops the touch nor hears its end. The watcher claims without swallowing, and the swallower
    // at 5 keeps the touch from 9.
    add("behind", 9, true);
    Listener* swallower = add("swallower", 5, true);
    add("refuser", 1, true)->claims = false;
    add("watcher", 1, false)->onBegan = [&] { add("latecomer", 2, true); };

    stage.Tap({10, 30});
    EXPECT_THAT(heard, ElementsAre("refuser", "watcher", "swallower", "watcher ended", "swallower ended"));
    EXPECT_EQ(swallower->last.location, Point(10, 30));
    // The view counts from the top of a window 100 high: 100 - 30 = 70.
    EXPECT_EQ(swallower->last.viewLocation, Point(10, 70));

    heard.clear();
    stage.Drag({10, 101}, {10, 30}, 0.1);
    EXPECT_THAT(heard, ElementsAre()) << "it began beside the picture";

    stage.TouchDown({10, 30});
    stage.Background();
    // The latecomer, added during the first touch, hears only from the next one on. At priority 2
    // it now swallows ahead of the swallower, and going to the background cancels the touch for
    // those who claimed it.
    EXPECT_THAT(heard, ElementsAre("refuser", "watcher", "latecomer", "watcher cancelled", "latecomer cancelled"));
}

TEST_F(Callbacks, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    auto* field = TextField::New("code", "default", 20);
    scene()->AddChild(field);
    Keyboard::Get().Type("unheard");
    EXPECT_EQ(field->getText(), "code");

    field->OpenKeyboard();
    // The second character takes two bytes in UTF-8, and one deletion must remove both.
    Keyboard::Get().Type("a\u00e9");
    Keyboard::Get().DeleteBackward();
    // The newline ends the input: "c" is dropped and the keyboard closes, so the text typed next
    // is not heard either.
    Keyboard::Get().Type("b\nc");
    Keyboard::Get().Type("unheard");
    EXPECT_EQ(field->getInput(), "ab");
}

}  // namespace
