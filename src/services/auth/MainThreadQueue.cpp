#include "src/services/auth/MainThreadQueue.h"

#include "platform/engine/Player.h"

#include <deque>
#include <mutex>

namespace {

struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
    int hook = 0;
};

QueueState& State()
{
    static QueueState state;
    return state;
}

} // namespace

void MainThreadQueue::Post(std::function<void()> aAction)
{
    std::lock_guard lock(State().mutex);
    State().actions.push_back(std::move(aAction));
}

void MainThreadQueue::Install()
{
    QueueState& state = State();
    // Player::Reset forgets hooks without telling: replace ours every time.
    if (state.hook != 0) {
        Engine::Player::RemoveHook(state.hook);
    }
    state.hook = Engine::Player::AddHook(Engine::Player::Phase::Input, &MainThreadQueue::Drain);
}

void MainThreadQueue::Drain()
{
    std::deque<std::function<void()>> actions;
    {
        std::lock_guard lock(State().mutex);
        actions.swap(State().actions);
    }
    for (auto& action : actions) {
        action();
    }
}

void MainThreadQueue::Clear()
{
    std::lock_guard lock(State().mutex);
    State().actions.clear();
}
