#pragma once

#include <functional>

// Work that a sign-in or renewal thread hands to the main thread: run at the
// input step of the next frame, in the order posted. Install() is called on
// the main thread by whoever starts such work (it outlives Player::Reset by
// being installed again).
class MainThreadQueue {
public:
    static void Post(std::function<void()> aAction);
    static void Install();
    // Runs what is queued (the hook calls it; tests may too).
    static void Drain();
    // Drops what is queued (process reset).
    static void Clear();
};
