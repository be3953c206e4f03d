/*
 * Checks the order, interruption and removal rules of OrderedEventHandler and the equality of
 * delegates on which removal depends. Recorder makes listeners that append their name to a shared
 * list, Raise invokes the handler once, and the list then shows who was called and in which order.
 */
#include "src/toolkit/input/OrderedEventHandler.h"
#include "src/toolkit/input/UIKeyEventArgs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Handler = OrderedEventHandler<UIKeyEventArgs>;
using Listener = Handler::Callback;

// The listeners keep a pointer to their recorder, so it has to stay in place for as long as a
// handler may call them.
struct Recorder {
    std::vector<std::string> calls;
    // Target and name identify a listener. Two calls with the same name give equal listeners even
    // though each wraps a lambda of its own.
    Listener Make(const std::string& aName, bool aUse = false)
    {
        return Listener(this, aName, [this, aName, aUse](void*, UIKeyEventArgs& aArgs) {
            calls.push_back(aName);
            if (aUse) {
                aArgs.Use();
            }
        });
    }
};

// Builds new arguments for each raise, so a Use from one raise cannot silence the next.
void Raise(Handler& aHandler)
{
    UIKeyEventArgs arguments(Input::KeyCode::Return);
    aHandler.Invoke(nullptr, arguments);
}

TEST(OrderedEventHandlerTest, HigherPrioritiesFirstWhateverTheOrderOfAdding)
{
    Recorder r;
    Handler handler;
    handler.Add(r.Make("zero"), 0);
    handler.Add(r.Make("low"), -5);
    handler.Add(r.Make("high"), 10);
    Raise(handler);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"high", "zero", "low"}));
}

TEST(OrderedEventHandlerTest, UsingTheArgumentsStopsLaterListenersForThatRaiseOnly)
{
    Recorder r;
    Handler handler;
    handler.Add(r.Make("first"), 2);
    handler.Add(r.Make("user", true), 1);
    handler.Add(r.Make("later"), 0);
    Raise(handler);
    // The second raise starts with "first" again, because the used mark belongs to the arguments
    // and not to the handler.
    Raise(handler);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "user", "first", "user"}));
}

TEST(OrderedEventHandlerTest, ChangesDuringARaiseTakeEffectAtTheNext)
{
    Recorder r;
    Handler handler;
    const Listener added = r.Make("added");
    const Listener removedLater = r.Make("removed");
    bool changed = false;
    handler.Add(Listener(&r, "changer",
                         [&](void*, UIKeyEventArgs&) {
                             r.calls.push_back("changer");
                             // The flag limits the change to the first raise. Otherwise the second
                             // would add the same listener again.
                             if (!changed) {
                                 changed = true;
                                 // The running raise keeps to the listeners it started with.
                                 // Although -1 would put "added" after "removed", it has to wait,
                                 // and "removed" still gets its call.
                                 handler.Add(added, -1);
                                 handler.Remove(removedLater);
                             }
                         }),
                5);
    handler.Add(removedLater, 0);
    Raise(handler);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"changer", "removed"}));
    r.calls.clear();
    Raise(handler);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"changer", "added"}));
}

TEST(OrderedEventHandlerTest, AddedTwiceRemovedOnceIsCalledOnce)
{
    Recorder r;
    Handler handler;
    handler += r.Make("twice");
    handler += r.Make("twice"); // equal: same target and key
    // Removal finds an equal entry, not the same object, and takes out one of the two, which
    // leaves one call.
    handler -= r.Make("twice");
    // Removing a listener that was not added changes nothing.
    handler.Remove(r.Make("absent"));
    Raise(handler);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"twice"}));
}

TEST(OrderedEventHandlerTest, DelegatesOfTheSameMethodAndTargetAreEqual)
{
    struct Target {
        void Handle(int) {}
        void Other(int) {}
    };
    Target a, b;
    EXPECT_EQ(Delegate<int>::Bind(&a, &Target::Handle), Delegate<int>::Bind(&a, &Target::Handle));
    EXPECT_FALSE(Delegate<int>::Bind(&a, &Target::Handle) == Delegate<int>::Bind(&b, &Target::Handle));
    EXPECT_FALSE(Delegate<int>::Bind(&a, &Target::Handle) == Delegate<int>::Bind(&a, &Target::Other));
    const Delegate<int> anonymous([](int) {});
    // A delegate made from a bare lambda has no target and method to compare. It equals itself but
    // not another one, even when both lambdas do the same.
    EXPECT_EQ(anonymous, anonymous);
    EXPECT_FALSE(anonymous == Delegate<int>([](int) {}));
}

} // namespace
