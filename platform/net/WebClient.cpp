#include "platform/net/WebClient.h"

#include "platform/net/CurlTransfer.h"
#include "platform/net/CurlWorker.h"
#include "platform/net/WebRequest.h"
#include "platform/engine/Player.h"

#include <curl/curl.h>
#include <mutex>

namespace Net {
namespace {

struct ClientState {
    std::mutex mutex;
    HttpSettings settings;
    std::unique_ptr<CurlWorker> worker;
    int running = 0; // main thread only
    int hookGeneration = 0;
    bool dispatching = false;

    ~ClientState()
    {
        worker.reset();
        curl_global_cleanup();
    }
};

ClientState& GetState()
{
    static ClientState state;
    return state;
}

} // namespace

void WebClient::HandBack(const std::vector<std::shared_ptr<Transfer>>& aFinished)
{
    ClientState& state = GetState();
    for (const auto& transfer : aFinished) {
        if (transfer->HandedBack)
            continue;
        transfer->HandedBack = true;
        if (state.running > 0) // a callback may have shut the client down meanwhile
            --state.running;
        if (WebRequest* owner = transfer->Owner)
            owner->OnHandedBack();
    }
}

void WebClient::AddPlayerHook()
{
    const int generation = ++GetState().hookGeneration;
    auto id = std::make_shared<int>(0);
    *id = Engine::Player::AddHook(
        Engine::Player::Phase::Input,
        [generation, id] {
            if (generation != GetState().hookGeneration) {
                Engine::Player::RemoveHook(*id);
                return;
            }
            DispatchReplies();
        },
        HOOK_ORDER);
}

void WebClient::SetSettings(const HttpSettings& aSettings)
{
    std::lock_guard lock(GetState().mutex);
    GetState().settings = aSettings;
}

HttpSettings WebClient::GetSettings()
{
    std::lock_guard lock(GetState().mutex);
    return GetState().settings;
}

void WebClient::Submit(std::shared_ptr<Transfer> aTransfer)
{
    ClientState& state = GetState();
    if (!state.worker)
        state.worker = std::make_unique<CurlWorker>();
    // The player forgets its hooks on Reset, and hook ids start again after
    // it, so an old id may name someone else's hook. The hook is therefore
    // added anew whenever the client starts from idle; a hook of an older
    // generation that survived removes itself the next time it runs.
    if (state.running == 0 && !state.dispatching)
        AddPlayerHook();
    ++state.running;
    state.worker->Submit(std::move(aTransfer));
}

void WebClient::OnAborted()
{
    ClientState& state = GetState();
    if (state.running > 0)
        --state.running;
    if (state.worker)
        state.worker->Wake();
}

void WebClient::DispatchReplies()
{
    ClientState& state = GetState();
    if (!state.worker || state.dispatching)
        return;
    state.dispatching = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{state.dispatching};
    HandBack(state.worker->TakeFinished());
}

void WebClient::Shutdown()
{
    ClientState& state = GetState();
    if (!state.worker)
        return;
    state.worker->Stop();
    HandBack(state.worker->TakeFinished());
    state.worker.reset();
    state.running = 0;
    ++state.hookGeneration;
}

int WebClient::GetRunningCount()
{
    return GetState().running;
}

} // namespace Net
