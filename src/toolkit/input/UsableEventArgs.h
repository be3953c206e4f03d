#pragma once

// Arguments of an ordered event; a listener that uses the event stops the
// listeners after it for this raise.
class UsableEventArgs {
public:
    virtual ~UsableEventArgs() = default;

    bool GetUsed() const { return _used; }
    void SetUsed(bool aUsed) { _used = aUsed; }
    void Use() { _used = true; }

private:
    bool _used = false;
};
