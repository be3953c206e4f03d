#pragma once

#include <memory>

namespace Engine {

// Work of the asynchronous content operations, advanced once per frame.
class PendingWork {
public:
    virtual ~PendingWork() = default;
    // One step; true when the work is over.
    virtual bool Advance() = 0;
};

// Advances the pending bundle and scene operations from a player-loop hook at
// the start of every frame, in the order they were started.
class ContentDriver {
public:
    static void Add(std::shared_ptr<PendingWork> aWork);
    // An operation with a bool Advance(); kept alive until it is over.
    template <class T>
    static void AddOperation(std::shared_ptr<T> aOperation)
    {
        struct Work final : PendingWork {
            explicit Work(std::shared_ptr<T> aOp) : op(std::move(aOp)) {}
            bool Advance() override { return op->Advance(); }
            std::shared_ptr<T> op;
        };
        Add(std::make_shared<Work>(std::move(aOperation)));
    }
    static int GetPendingCount();
    // One round over the pending work; the hook calls it, tests may too.
    static void Tick();
    // Drops the pending work and the hook (the runtime's reset).
    static void Reset();
};

} // namespace Engine
