/*
 * Declares the view of the angle row. Its owner passes in the offered presets and the chosen one,
 * and hears about clicks through a single callback instead of dealing with each button.
 */
#pragma once

#include "src/reviewtool/views/CameraAngleSelectorParams.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace ReviewTool {

class CameraAngleItemBehaviour;

// The row of camera angle buttons: those offered are shown, the chosen one
// highlighted.
class CameraAngleSelectorBehaviour : public Engine::ComponentT<CameraAngleSelectorBehaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<CameraAngleSelectorBehaviour> aTable);

    FreshOnCopy<std::function<void(const std::string&)>> OnCameraButtonClick;
    // The object whose children are searched for items in Awake; if empty, the row has no items.
    Engine::Ref<Engine::GameObject> CameraAngleItemList;

    void SetData(const std::vector<CameraAngleSelectorParams>& aAngles, const std::string& aSelected);
    // Moves the highlight only; it neither changes which items are visible nor calls
    // OnCameraButtonClick.
    void SetSelected(const std::string& aPresetId);
    void OnCameraButtonClickHandler(const std::string& aPresetId);
    const std::vector<Engine::Ref<CameraAngleItemBehaviour>>& GetItems() const { return theCameraAngleItems; }

    void Awake() override;

private:
    // References, not owned pointers: an item may be gone, so test Get() before use.
    std::vector<Engine::Ref<CameraAngleItemBehaviour>> theCameraAngleItems;
};

} // namespace ReviewTool
