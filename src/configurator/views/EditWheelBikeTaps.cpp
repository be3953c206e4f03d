// The main screen's orbit camera: its excluded areas, the group closing on a turn or zoom, taps on the bike.
#include "src/configurator/views/EditWheelMediator.h"

#include "src/configurator/views/EditWheelViewLookup.h"
#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelColorDetailsVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartColorDetailsVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ColorChangeParams.h"
#include "src/configurator/ColorWheelParams.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/ConfiguratorTexts.h"
#include "src/configurator/PartTypesParam.h"
#include "src/configurator/components/BasicOverviewMenuBehavior.h"
#include "src/services/ConfiguratorAccountAccess.h"
#include "src/configurator/components/ColorSelectBar.h"
#include "src/configurator/components/EditWheelAnimation.h"
#include "src/configurator/components/PriceListMenuBehavior.h"
#include "src/configurator/components/SlideAnimation.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/NotificationParams.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Waits.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/configurator/ConfiguratorAnalytics.h"
#include "src/services/TrackerUtil.h"
#include "src/shared/frame/Timer.h"
#include "platform/content/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/text/Ascii.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/web/WebAppRecords.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

using namespace EditWheelView;

// Called for entering and for leaving the screen. It switches a disabled camera on when active but
// does not switch it off again; leaving only takes away the listeners and the excluded areas.
void EditWheelMediator::UpdateOrbitCamera(bool aActive)
{
    CameraMotionBehavior* camera = OrbitCamera();
    if (!camera) {
        return;
    }
    if (aActive && !camera->IsEnabled()) {
        camera->SetEnabled(true);
    }
    using Select = CameraMotionBehavior::OnSelectDelegate::Listener;
    using Interact = CameraMotionBehavior::OnInteractType::Listener;
    // Built from the same object and methods on each call, so that the removal below can match
    // listeners added by an earlier call.
    const Select select = Select::Bind(this, &EditWheelMediator::OnScreenSelect);
    const Interact rotate = Interact::Bind(this, &EditWheelMediator::OnCameraRotate);
    const Interact zoom = Interact::Bind(this, &EditWheelMediator::OnCameraZoom);
    // Removed first, so that a repeated entry (a product data reload) does not subscribe twice.
    camera->OnSelect.Remove(select);
    camera->OnRotate.Remove(rotate);
    camera->OnZoom.Remove(zoom);
    // An active call without the edit wheel falls through to the clean-up at the end, just like an
    // inactive one.
    if (aActive && _EditWheel) {
        camera->postponeSelect = 15.0f;
        camera->RegisterGestures();
        camera->OnSelect.Add(select);
        camera->OnRotate.Add(rotate);
        camera->OnZoom.Add(zoom);
        camera->AddExcludeInputArea("done_button", RectOf(_doneButton.Get()));
        // Either the slots of the open group or the price button is excluded, depending on the
        // group's state at this moment.
        if (_cta.IsOpen()) {
            _cta.ExcludeSlotsFromCamera(*camera);
        } else {
            ExcludePriceButtonFromCamera(*camera);
        }
        camera->AddExcludeInputArea("edit_wheel", RectOf(_EditWheel.Get()));
        camera->AddExcludeInputArea("toggle_button", RectOf(_editModeToggleButton.Get()));
        camera->AddExcludeInputArea("overview_menu", RectOf(_overviewMenuCmp.Get()));
        camera->AddExcludeInputArea("price_list", RectOf(_priceListMenuCmp.Get()));
        return;
    }
    // Names the areas of both cases above, since the group may have opened or closed since they
    // were added. An area added under a new name has to be listed here as well, or it would go on
    // blocking camera input after leaving.
    for (const char* area : {"done_button", "contact_dealer", "share_my_bike", "save_to_garage", "details",
                             "edit_wheel", "toggle_button", "overview_menu", "price_list", "price_button"}) {
        camera->RemoveExcludeInputArea(area);
    }
}

void EditWheelMediator::ExcludePriceButtonFromCamera(CameraMotionBehavior& aCamera) const
{
    // A missing price button passes null as the area's rectangle.
    aCamera.AddExcludeInputArea("price_button",
                                _priceListButtonGO ? _priceListButtonGO->GetComponent<UI::RectTransform>() : nullptr);
}

void EditWheelMediator::OnCameraRotate()
{
    // The group is closed and its timer stopped on every rotation event, whether or not the group
    // was open. Zooming does the same.
    _cta.SetOpen(false);
    _cta.StopTimer();
}

void EditWheelMediator::OnCameraZoom()
{
    _cta.SetOpen(false);
    _cta.StopTimer();
}

void EditWheelMediator::OnScreenSelect(glm::vec2 aPoint)
{
    // Taps are ignored in category 0, and in category 1 only while it has a colour panel. Category
    // 1 without the panel and category 2 both go on to the pick.
    if (_currentCategoryIndex == 0 || (_currentCategoryIndex == 1 && _currentCategoryHasColorPanel)) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* loader = facade ? facade->Retrieve<ModelLoaderProxy>() : nullptr;
    Render::Camera* camera = Render::Camera::GetMain();
    if (!loader || !camera) {
        return;
    }
    // The margin is a fiftieth of the screen width, so it grows with the resolution: 20 pixels at
    // a width of 1000. It makes small parts easier to hit with a finger.
    const std::string* pick = PickPartType(loader->GetPartRenderers(), *camera, aPoint,
                                           static_cast<float>(Engine::Screen::GetWidth()) / 50.0f);
    // A tap beside all parts is silent and leaves the selection alone.
    if (!pick) {
        return;
    }
    PlaySound("CONFIGURATOR_WHEEL_SELECT");
    SendNotification(Bikeloft::ViewNotes::EDIT_WHEEL_CATEGORY_SELECTED,
                     std::make_shared<PartTypesParam>(_currentCategoryKey, _currentPartTypes, *pick, "", true));
}

// Returns the part type nearest to the camera under the point, or null on a miss. The result
// points into aRenderers, so it may be used only while that list is alive and unchanged.
const std::string* EditWheelMediator::PickPartType(const std::vector<ModelLoaderProxy::PART_RENDERER>& aRenderers,
                                                   const Render::Camera& aCamera, glm::vec2 aPoint, float aMargin)
{
    const std::string* pick = nullptr;
    // Also the depth limit: a part at a depth of 1000 or more is not picked.
    float best = 1000.0f;
    for (const ModelLoaderProxy::PART_RENDERER& entry : aRenderers) {
        const Render::MeshRenderer* renderer = entry.renderer.Get();
        if (!renderer) {
            continue;
        }
        const Render::Bounds bounds = renderer->GetBounds();
        // The two opposite corners of the bounds span the rectangle on the screen. Projection can
        // swap their order, which is why the test takes the minimum and maximum of each axis. With
        // x values of 300 and 200 and a margin of 20, a point hits from 180 to 320, edges
        // included.
        const glm::vec3 a = aCamera.WorldToScreenPoint(bounds.GetMin());
        const glm::vec3 b = aCamera.WorldToScreenPoint(bounds.GetMax());
        // The nearer of the two corners stands for the depth of the whole part.
        const float depth = std::min(a.z, b.z);
        const bool hit = std::min(a.x, b.x) - aMargin <= aPoint.x && aPoint.x <= std::max(a.x, b.x) + aMargin &&
                         std::min(a.y, b.y) - aMargin <= aPoint.y && aPoint.y <= std::max(a.y, b.y) + aMargin;
        // On equal depths the earlier entry stays.
        if (hit && depth < best) {
            // Where rectangles overlap, the smaller depth wins: of two hits at depths 6 and 4, the
            // one at 4 is returned in whichever order they are listed.
            pick = &entry.partType;
            best = depth;
        }
    }
    return pick;
}
