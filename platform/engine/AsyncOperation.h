#pragma once

namespace Engine {

// Something that finishes later (scene load, bundle load, web request). A
// routine that awaits one resumes in the first frame after it is done; an
// operation that is already done lets the routine go on at once.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    virtual bool IsDone() const = 0;
    // 0 to 1.
    virtual float GetProgress() const = 0;
};

} // namespace Engine
