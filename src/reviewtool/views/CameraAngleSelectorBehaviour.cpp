/*
 * Manages a fixed row of angle buttons that already exist below the list object. Awake collects
 * them, SetData shows those on offer and hooks up their clicks, and a click moves the highlight
 * before it is passed to the owner. Since SetData walks the collected items, Awake has to come
 * first.
 */
#include "src/reviewtool/views/CameraAngleSelectorBehaviour.h"

#include "src/reviewtool/views/CameraAngleItemBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"

#include <algorithm>

namespace ReviewTool {

void CameraAngleSelectorBehaviour::DescribeProperties(Engine::PropertyTable<CameraAngleSelectorBehaviour> aTable)
{
    aTable.Reference("CameraAngleItemList", &CameraAngleSelectorBehaviour::CameraAngleItemList)
        .InternalReference("theCameraAngleItems", &CameraAngleSelectorBehaviour::theCameraAngleItems);
}

void CameraAngleSelectorBehaviour::Awake()
{
    // Starting from empty keeps a repeated Awake from listing items twice.
    theCameraAngleItems.clear();
    if (Engine::GameObject* list = CameraAngleItemList.Get()) {
        // The true argument takes in inactive items, so buttons that are hidden at this point can
        // still be offered later.
        for (CameraAngleItemBehaviour* item : list->GetComponentsInChildren<CameraAngleItemBehaviour>(true))
            theCameraAngleItems.emplace_back(item);
    }
}

void CameraAngleSelectorBehaviour::SetData(const std::vector<CameraAngleSelectorParams>& aAngles,
                                           const std::string& aSelected)
{
    Engine::Ref<CameraAngleSelectorBehaviour> self(this);
    for (const auto& ref : theCameraAngleItems) {
        CameraAngleItemBehaviour* item = ref.Get();
        if (!item)
            continue;
        // The buttons lead, not the offer: with buttons "top" and "left3q" and an offer of "top"
        // and "artist", only "top" is shown, and "artist" is ignored for want of a button.
        const bool offered =
            std::any_of(aAngles.begin(), aAngles.end(),
                        [item](const CameraAngleSelectorParams& aAngle) { return aAngle.presetId == item->PresetID; });
        item->GetGameObject()->SetActive(offered);
        if (!offered)
            continue;
        // Assigned, not added, so calling SetData again does not make one click report twice.
        item->OnCameraButtonClick = [self](const std::string& aId) {
            if (CameraAngleSelectorBehaviour* view = self.Get())
                view->OnCameraButtonClickHandler(aId);
        };
        // An aSelected that matches no offered item leaves the visible row without a highlight.
        item->SetSelected(item->PresetID == aSelected);
    }
}

void CameraAngleSelectorBehaviour::SetSelected(const std::string& aPresetId)
{
    for (const auto& ref : theCameraAngleItems) {
        if (CameraAngleItemBehaviour* item = ref.Get())
            item->SetSelected(item->PresetID == aPresetId);
    }
}

void CameraAngleSelectorBehaviour::OnCameraButtonClickHandler(const std::string& aPresetId)
{
    // The highlight moves even when no owner callback is set.
    SetSelected(aPresetId);
    if (OnCameraButtonClick)
        OnCameraButtonClick(aPresetId);
}

} // namespace ReviewTool
