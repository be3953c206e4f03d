/*
 * Drives many transfers at once on a single thread with a curl multi handle. Submit queues a
 * Transfer and wakes the loop in Run, which starts it, lets curl advance it and puts it on the
 * finished list for TakeFinished. The mutex guards the two lists and the stop flag; the map of
 * running transfers belongs to the loop alone and needs no lock. Other threads touch the multi
 * handle only through curl_multi_wakeup, which curl allows from any thread.
 */
#include "platform/net/CurlWorker.h"

#include "platform/net/CurlTransfer.h"

#include <curl/curl.h>
#include <map>

namespace Net {

CurlWorker::CurlWorker()
{
    CurlTransfer::GlobalInit();
    _multi = curl_multi_init();
    // Started last, because Run uses _multi straight away.
    _thread = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker()
{
    // The thread must be joined before the multi handle it uses is cleaned up.
    Stop();
    curl_multi_cleanup(_multi);
}

void CurlWorker::Submit(std::shared_ptr<Transfer> aTransfer)
{
    {
        std::lock_guard lock(_mutex);
        _submitted.push_back(std::move(aTransfer));
    }
    // A wake-up sent while the loop is not waiting makes its next poll return at once, so a
    // submission that just missed the swap is not left until the time-out.
    Wake();
}

void CurlWorker::Wake()
{
    curl_multi_wakeup(_multi);
}

std::vector<std::shared_ptr<Transfer>> CurlWorker::TakeFinished()
{
    std::lock_guard lock(_mutex);
    std::vector<std::shared_ptr<Transfer>> finished;
    finished.swap(_finished);
    return finished;
}

void CurlWorker::Stop()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    Wake();
    // After the first join the thread is no longer joinable, so the destructor may call Stop
    // again.
    if (_thread.joinable())
        _thread.join();
}

void CurlWorker::Run()
{
    std::map<CURL*, std::unique_ptr<CurlTransfer>> running;
    auto handBack = [this](std::shared_ptr<Transfer> aTransfer) {
        std::lock_guard lock(_mutex);
        _finished.push_back(std::move(aTransfer));
    };
    auto drop = [&](std::map<CURL*, std::unique_ptr<CurlTransfer>>::iterator aEntry) {
        // The handle must leave the multi handle before erase destroys its CurlTransfer, which
        // cleans the handle up.
        curl_multi_remove_handle(_multi, aEntry->first);
        return running.erase(aEntry);
    };

    for (;;) {
        std::vector<std::shared_ptr<Transfer>> submitted;
        bool stopping;
        {
            std::lock_guard lock(_mutex);
            submitted.swap(_submitted);
            stopping = _stopping;
        }
        if (stopping) {
            for (auto& transfer : submitted) {
                transfer->Result = WebRequestResult::Aborted;
                transfer->Failure = FailureKind::Aborted;
                transfer->Error = "Request aborted";
                handBack(std::move(transfer));
            }
            for (auto entry = running.begin(); entry != running.end();) {
                // This copy keeps the Transfer alive once drop has destroyed the entry. Handing
                // back comes last, so curl is done with it before another thread can read the
                // reply.
                auto transfer = entry->second->GetTransfer();
                transfer->Result = WebRequestResult::Aborted;
                transfer->Failure = FailureKind::Aborted;
                transfer->Error = "Request aborted";
                entry = drop(entry);
                handBack(std::move(transfer));
            }
            return;
        }

        for (auto& transfer : submitted) {
            if (transfer->AbortRequested.load())
                continue; // the main thread has already settled it
            auto curl = std::make_unique<CurlTransfer>(transfer);
            if (!curl->IsValid() || curl_multi_add_handle(_multi, curl->GetHandle()) != CURLM_OK) {
                if (transfer->Error.empty())
                    transfer->Error = "Cannot start the request";
                transfer->Result = WebRequestResult::ConnectionError;
                transfer->Failure = FailureKind::Other;
                handBack(std::move(transfer));
                continue;
            }
            // Read before the move: the order in which arguments are evaluated is not fixed, and a
            // moved-from curl is null.
            CURL* handle = curl->GetHandle();
            running.emplace(handle, std::move(curl));
        }

        // Aborted transfers are dropped without a hand-back, as the main thread has settled them
        // already.
        for (auto entry = running.begin(); entry != running.end();) {
            if (entry->second->GetTransfer()->AbortRequested.load())
                entry = drop(entry);
            else
                ++entry;
        }

        int active = 0;
        curl_multi_perform(_multi, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            auto entry = running.find(message->easy_handle);
            if (entry == running.end())
                continue;
            // The message is no longer valid once drop removes the handle, so its code is read
            // first.
            CURLcode code = message->data.result;
            entry->second->Finish(code);
            auto transfer = entry->second->GetTransfer();
            drop(entry);
            // The abort flag may have been set while curl was finishing; handing back then would
            // settle the request twice.
            if (!transfer->AbortRequested.load())
                handBack(std::move(transfer));
        }

        // Sleeps until a socket is ready, a curl timer is due or Wake is called, for at most 1000
        // ms.
        curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
}

} // namespace Net
