/*
 * Keeps one live controller in _Instance and pushes its padded area to the SafeArea panels. Awake
 * claims the instance and fits the panels at once, then Update polls through Refresh, which
 * returns early while nothing has changed. The area is computed anew on each call, so a change of
 * the padding fields at run time is picked up as well.
 */
#include "src/shared/frame/SafeAreaController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "src/shared/frame/SafeArea.h"
#include "src/utilities/logging/AppLogger.h"

Engine::Ref<SafeAreaController> SafeAreaController::_Instance;

void SafeAreaController::Awake()
{
    if (SafeAreaController* existing = _Instance.Get(); existing && existing != this) {
        AppLogger::LogWarning(SECOND_INSTANCE_WARNING);
        Engine::Destroy(GetGameObject());
        return;
    }
    // A duplicate has returned before this line, so it neither takes over the instance nor touches
    // the panels.
    _Instance = this;
    Refresh();
}

void SafeAreaController::Update()
{
    Refresh();
}

void SafeAreaController::OnDestroy()
{
    // A duplicate destroyed by Awake also gets here; the test keeps it from clearing the first
    // controller's registration.
    if (_Instance.Get() == this) {
        _Instance.Reset();
    }
}

Engine::Rect SafeAreaController::GetSafeArea() const
{
    const Engine::Rect safe = Engine::Screen::GetSafeArea();
    Engine::Rect area = safe;
    area.x = safe.x + static_cast<float>(leftPadding);
    // With a safe area of x 44 and width 2252 on a 2340 wide screen and paddings of 40, x becomes
    // 84; the width is 2172 with the right side applied and 2256 without. y and height stay those
    // of the safe area.
    if (applyRightSide) {
        area.width = safe.width - static_cast<float>(leftPadding) - static_cast<float>(rightPadding);
    } else {
        area.width = static_cast<float>(Engine::Screen::GetWidth()) - area.x;
    }
    return area;
}

void SafeAreaController::Refresh()
{
    const Engine::Rect area = GetSafeArea();
    const glm::ivec2 size{Engine::Screen::GetWidth(), Engine::Screen::GetHeight()};
    const Engine::ScreenOrientation orientation = Engine::Screen::GetOrientation();
    if (area == LastSafeArea && size == LastScreenSize && orientation == LastOrientation) {
        return;
    }
    LastScreenSize = size;
    LastOrientation = orientation;
    for (SafeArea* panel : Engine::GameObject::FindObjectsOfType<SafeArea>()) {
        panel->ApplySafeArea(area);
    }
    // Stored after the loop, so GetLastSafeArea still returns the previous area while the panels
    // are being fitted.
    LastSafeArea = area;
}

void SafeAreaController::DescribeProperties(Engine::PropertyTable<SafeAreaController> aTable)
{
    aTable.Field("leftPadding", &SafeAreaController::leftPadding)
        .Field("rightPadding", &SafeAreaController::rightPadding)
        .Field("applyRightSide", &SafeAreaController::applyRightSide);
}
