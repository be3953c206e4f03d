#pragma once

#include "src/worldmap/CameraVO.h"

#include "platform/mvc/Proxy.h"

#include <string>

// The ordered table of the city's camera positions and the current one;
// emptied and filled again each time the city has loaded.
class CameraProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "CameraProxy";

    CameraProxy();

    const CameraVO& GetData() const { return _data; }

    // The current name and index stay.
    void ClearCameras();
    // A name already present is logged and the first entry stays.
    void AddCameraPosition(const std::string& aName, Engine::GameObject* aPosition);
    void RemoveCameraPosition(const std::string& aName);
    Engine::GameObject* GetCameraPosition(const std::string& aName) const;
    // -1 when missing.
    int GetCameraPositionIndex(const std::string& aName) const;
    const std::string& GetCurrentCameraPositionName() const { return _data.currentPosition; }
    int GetCurrentCameraPositionIndex() const { return _data.currentPositionIndex; }
    // A name not in the table (the empty one too) is logged and changes nothing.
    void SetCurrentCameraPosition(const std::string& aName);
    // The first entry of that object; an object not in the table changes nothing.
    void SetCurrentCameraPosition(const Engine::GameObject* aPosition);

    // These need a non-empty table; with none they give null.
    Engine::GameObject* GetFirstCameraPosition() const;
    Engine::GameObject* GetLastCameraPosition() const;
    Engine::GameObject* GetOverviewCameraPosition(int aIndex = 0) const;
    // Two steps on (each area has a carousel and an info position), back to
    // the overview after the last area.
    Engine::GameObject* GetNextCameraPosition() const;
    Engine::GameObject* GetPreviousCameraPosition() const;
    int GetCameraPositionsCount() const { return static_cast<int>(_data.positions.size()); }

private:
    Engine::GameObject* At(int aIndex) const;

    CameraVO _data;
};
