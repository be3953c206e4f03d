/*
 * Keeps named camera positions in the order they were added and remembers one of them as current,
 * by both name and index. Names are found by a linear search, while first, last, next and previous
 * are index arithmetic on the same list. Every lookup that returns an object ends in At, so an
 * index outside the list gives null instead of an invalid access.
 */
#include "src/worldmap/CameraProxy.h"

#include "src/utilities/logging/AppLogger.h"

#include <algorithm>

CameraProxy::CameraProxy() : Mvc::Proxy(NAME)
{}

void CameraProxy::ClearCameras()
{
    _data.positions.clear();
}

void CameraProxy::AddCameraPosition(const std::string& aName, Engine::GameObject* aPosition)
{
    if (GetCameraPositionIndex(aName) >= 0) {
        AppLogger::Log("CameraProxy::AddCameraPosition -> positions dictionary already contains key : " + aName);
        return;
    }
    _data.positions.emplace_back(aName, Engine::Ref<Engine::GameObject>(aPosition));
}

void CameraProxy::RemoveCameraPosition(const std::string& aName)
{
    const int index = GetCameraPositionIndex(aName);
    if (index < 0) {
        AppLogger::Log("CameraProxy::RemoveCameraPosition -> positions dictionary does not contain key : " + aName);
        return;
    }
    // Later entries move down by one, so an index fetched earlier for one of them no longer fits.
    _data.positions.erase(_data.positions.begin() + index);
}

Engine::GameObject* CameraProxy::GetCameraPosition(const std::string& aName) const
{
    return At(GetCameraPositionIndex(aName));
}

int CameraProxy::GetCameraPositionIndex(const std::string& aName) const
{
    const auto it = std::find_if(_data.positions.begin(), _data.positions.end(),
                                 [&](const auto& aEntry) { return aEntry.first == aName; });
    return it == _data.positions.end() ? -1 : static_cast<int>(it - _data.positions.begin());
}

void CameraProxy::SetCurrentCameraPosition(const std::string& aName)
{
    const int index = GetCameraPositionIndex(aName);
    if (index < 0) {
        AppLogger::Log("CameraProxy::SetCurrentCameraPosition -> positions dictionary does not contain key : " + aName);
        return;
    }
    // Name and index are set together; the steps to the next and previous position read only the
    // index.
    _data.currentPosition = aName;
    _data.currentPositionIndex = index;
}

void CameraProxy::SetCurrentCameraPosition(const Engine::GameObject* aPosition)
{
    if (!aPosition) {
        return;
    }
    for (std::size_t index = 0; index < _data.positions.size(); ++index) {
        if (_data.positions[index].second.Get() == aPosition) {
            _data.currentPosition = _data.positions[index].first;
            _data.currentPositionIndex = static_cast<int>(index);
            return;
        }
    }
}

Engine::GameObject* CameraProxy::At(int aIndex) const
{
    if (aIndex < 0 || aIndex >= GetCameraPositionsCount()) {
        return nullptr;
    }
    return _data.positions[static_cast<std::size_t>(aIndex)].second.Get();
}

Engine::GameObject* CameraProxy::GetFirstCameraPosition() const
{
    return At(0);
}

Engine::GameObject* CameraProxy::GetLastCameraPosition() const
{
    // For an empty list the index is -1, which At turns into null.
    return At(GetCameraPositionsCount() - 1);
}

Engine::GameObject* CameraProxy::GetOverviewCameraPosition(int aIndex) const
{
    return At(aIndex);
}

Engine::GameObject* CameraProxy::GetNextCameraPosition() const
{
    const int current = _data.currentPositionIndex;
    // With 7 entries, 0 leads to 2 and 4 leads to 6, while 5 and 6 both lead to 0. Comparing with
    // count - 2 keeps current + 2 inside the list: 4 is below 5, but 5 is not.
    return At(current < GetCameraPositionsCount() - 2 ? current + 2 : 0);
}

Engine::GameObject* CameraProxy::GetPreviousCameraPosition() const
{
    const int current = _data.currentPositionIndex;
    if (current >= 2) {
        return At(current - 2);
    }
    // Index 0 wraps round to the last entry, which is 6 in a list of 7.
    return At(current == 1 ? 1 : GetCameraPositionsCount() - 1);
}
