#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"

#include <string>

// Prepares the loaded shaders when the main scene starts, so the first
// frame of a screen does not stall on them, and answers the platform's
// low-memory message by releasing what nothing uses any more.
class CacheBehavior : public Engine::ComponentT<CacheBehavior, CoreViewBehavior> {
public:
    static constexpr const char* LOW_MEMORY_MESSAGE = "Memory Manager RECEIVED LOW MEMORY WARNING!";

    CacheBehavior() = default;
    // Copied by its property table (Instantiate).
    CacheBehavior(const CacheBehavior&) = delete;

    // The last one created.
    static CacheBehavior* GetInstance() { return _Instance.Get(); }

    void ReceivedMemoryWarning(const std::string& aMessage);

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    static Engine::Ref<CacheBehavior> _Instance;
    // The engine's low-memory event, heard while the component lives.
    int _lowMemoryListener = 0;
};
