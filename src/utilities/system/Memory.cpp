/*
 * Asks the engine for the memory size and caches the verdict in static flags.
 */
#include "src/utilities/system/Memory.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

#include <string>

bool Memory::_ready = false;
bool Memory::_lowMemory = false;

bool Memory::LowMemoryDevice()
{
    // _ready marks that a decision exists, so a cached false is not asked for again; a value set
    // by SetLowMemoryDevice also skips the engine.
    if (!_ready) {
        const int megabytes = Engine::Application::GetSystemMemorySize();
        _lowMemory = megabytes <= 1000;
        Engine::Log::Info(std::string("# LowMemoryDevice: ") + (_lowMemory ? "True" : "False") +
                          " amount: " + std::to_string(megabytes));
        _ready = true;
    }
    return _lowMemory;
}

void Memory::Reset()
{
    _ready = false;
    _lowMemory = false;
}

void Memory::SetLowMemoryDevice(bool aLowMemory)
{
    _lowMemory = aLowMemory;
    _ready = true;
}
