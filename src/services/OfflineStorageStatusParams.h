#pragma once

#include <cstdint>

// What "Bikeloft.OfflineQueueChanged" tells the main menu: the signed-in
// account's queued requests and the queue's state.
class OfflineStorageStatusParams {
public:
    std::int32_t Count = 0;
    bool IsRunning = false;
    bool IsDelayed = false;
    bool IsConnected = true;
};
