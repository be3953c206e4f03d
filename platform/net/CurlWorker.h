#pragma once

#include "platform/net/Transfer.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

typedef void CURLM;

namespace Net {

// One thread that runs every asynchronous request through a curl multi
// handle. Finished transfers are put on a hand-back list that only the main
// thread takes from.
class CurlWorker {
public:
    CurlWorker();
    ~CurlWorker(); // aborts what is left and joins

    void Submit(std::shared_ptr<Transfer> aTransfer);
    // Wakes the thread so that it notices a transfer's abort flag.
    void Wake();
    // Finished transfers since the last call, in the order they finished.
    std::vector<std::shared_ptr<Transfer>> TakeFinished();
    // Stops the thread; transfers still running are handed back as aborted.
    void Stop();

private:
    void Run();

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Transfer>> _submitted;
    std::vector<std::shared_ptr<Transfer>> _finished;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Net
