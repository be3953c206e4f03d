/*
 * Polls the optional window before the script; both append to the caller's list, which is not
 * cleared here.
 */
#include "platform/input/CombinedInputSource.h"

namespace Input {

CombinedInputSource::CombinedInputSource(std::unique_ptr<InputSource> aWindow) : _window(std::move(aWindow))
{}

void CombinedInputSource::Poll(std::vector<InputEvent>& aEvents)
{
    if (_window) {
        _window->Poll(aEvents);
    }
    _script.Poll(aEvents);
}

} // namespace Input
