#pragma once

// Whether this device is short of memory, decided once per process.
class Memory {
public:
    // True at 1000 MB of system memory or less; logged on the first read.
    static bool LowMemoryDevice();

    // Forgets the decision (tests).
    static void Reset();
    // Decides it without asking the system (tests of the small-device paths).
    static void SetLowMemoryDevice(bool aLowMemory);

private:
    static bool _ready;
    static bool _lowMemory;
};
