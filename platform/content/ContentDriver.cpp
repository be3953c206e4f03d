#include "platform/content/ContentDriver.h"

#include "platform/engine/Player.h"

#include <vector>

namespace Engine {

namespace {

std::vector<std::shared_ptr<PendingWork>> gWork;
int gHook = 0;

// Player::Reset drops every hook. Removing and adding again on each new piece
// of work keeps exactly one hook; a hook that was gone means the engine was
// reset, and the work started before belongs to a world that is no more.
void EnsureHook()
{
    if (gHook && !Player::RemoveHook(gHook))
        gWork.clear();
    gHook = Player::AddHook(Player::Phase::Input, [] { ContentDriver::Tick(); });
}

} // namespace

void ContentDriver::Add(std::shared_ptr<PendingWork> aWork)
{
    if (!aWork)
        return;
    EnsureHook();
    gWork.push_back(std::move(aWork));
}

int ContentDriver::GetPendingCount()
{
    return static_cast<int>(gWork.size());
}

void ContentDriver::Tick()
{
    // Work started by a step joins the next round.
    std::vector<std::shared_ptr<PendingWork>> round;
    round.swap(gWork);
    std::vector<std::shared_ptr<PendingWork>> keep;
    for (auto& work : round)
        if (!work->Advance())
            keep.push_back(std::move(work));
    keep.insert(keep.end(), gWork.begin(), gWork.end());
    gWork.swap(keep);
}

void ContentDriver::Reset()
{
    if (gHook)
        Player::RemoveHook(gHook);
    gHook = 0;
    gWork.clear();
}

} // namespace Engine
