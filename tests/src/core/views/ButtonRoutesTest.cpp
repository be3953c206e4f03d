/*
 * Checks that a button id is looked up in a table of routes and that the handler found there is
 * called. Screen records the calls; one of its tables holds handlers without arguments, the other
 * handlers that take the id. The assertions at the end do the lookup while compiling, which needs
 * the tables and the lookup to stay constexpr.
 */
#include "src/toolkit/views/ButtonRoutes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records which handler a click reached.
struct Screen {
    std::vector<std::string> calls;

    void Close() { calls.push_back("Close"); }
    void Submit() { calls.push_back("Submit"); }
    void Open(const std::string& aId) { calls.push_back("Open:" + aId); }

    // Ids may share a handler: both "close" and "ok" lead to Close.
    static constexpr Bikeloft::ButtonRoute<Screen> kRoutes[] = {
        {"close", &Screen::Close}, {"ok", &Screen::Close}, {"submit", &Screen::Submit}};
    // The second template argument is the type of the handler's parameter.
    static constexpr Bikeloft::ButtonRoute<Screen, const std::string&> kIdRoutes[] = {
        {"edit_profile", &Screen::Open}, {"delete_profile", &Screen::Open}};
};

TEST(ButtonRoutesTest, EveryListedIdReachesItsHandlerOnceAndNoOther)
{
    const struct {
        const char* id;
        const char* call;
    } cases[] = {{"close", "Close"}, {"ok", "Close"}, {"submit", "Submit"}};
    for (const auto& c : cases) {
        // A new screen for each id, so the list holds the calls of this click alone.
        Screen screen;
        EXPECT_TRUE(Bikeloft::RouteButton(screen, Screen::kRoutes, c.id)) << c.id;
        EXPECT_EQ(screen.calls, std::vector<std::string>{c.call}) << c.id;
    }
}

TEST(ButtonRoutesTest, AnIdWithoutARowCallsNothing)
{
    // Ids are compared whole and by case.
    for (const char* id : {"", "Close", "close ", "clos", "closed", "edit_profile"}) {
        Screen screen;
        EXPECT_FALSE(Bikeloft::RouteButton(screen, Screen::kRoutes, id)) << id;
        EXPECT_TRUE(screen.calls.empty()) << id;
        EXPECT_EQ(Bikeloft::FindButtonRoute(Screen::kRoutes, id), nullptr) << id;
    }
}

TEST(ButtonRoutesTest, HandlersTakingTheIdGetTheClickedOne)
{
    Screen screen;
    const std::string edit = "edit_profile";
    const std::string remove = "delete_profile";
    // The id is passed twice: first to find the row, then as the argument for the handler.
    EXPECT_TRUE(Bikeloft::RouteButton(screen, Screen::kIdRoutes, edit, edit));
    EXPECT_TRUE(Bikeloft::RouteButton(screen, Screen::kIdRoutes, remove, remove));
    EXPECT_FALSE(Bikeloft::RouteButton(screen, Screen::kIdRoutes, "close", std::string("close")));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"Open:edit_profile", "Open:delete_profile"}));
}

// The table is looked up at compile time where the id is known.
static_assert(Bikeloft::FindButtonRoute(Screen::kRoutes, "submit") == &Screen::Submit);
// An id without a row gives a null handler, which a caller can test for.
static_assert(Bikeloft::FindButtonRoute(Screen::kRoutes, "missing") == nullptr);

} // namespace
