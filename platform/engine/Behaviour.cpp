/*
 * Stores a changed enabled flag, then refreshes the lifecycle; setting the same value again does
 * nothing.
 */
#include "platform/engine/Behaviour.h"

namespace Engine {

void Behaviour::SetEnabled(bool aEnabled)
{
    if (_enabled == aEnabled) {
        return;
    }
    _enabled = aEnabled;
    RefreshLifecycle();
}

} // namespace Engine
