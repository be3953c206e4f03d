/*
 * Turns a show or hide notification into a coroutine that moves the overlay's alpha to 1 or 0 and
 * then announces the result. Execute checks that a fade makes sense and has a host to run on;
 * DoBlackout is static and finds the overlay by object name, so successive fades share one object
 * without the commands knowing each other.
 */
#include "src/worldmap/commands/BlackoutLayerCommand.h"

#include "src/worldmap/commands/LoadEnvironmentCommand.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Notification.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

void BlackoutLayerCommand::Execute(const Mvc::Notification& aNotification)
{
    auto* catalogue = Retrieve<ProductDataProxy>();
    // Before the catalogue is complete there is nothing to hide yet.
    if (!catalogue || !catalogue->isProductDataComplete) {
        return;
    }
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    CoreBehaviour* host = facade ? facade->GetAppBehavior() : nullptr;
    if (!host) {
        AppLogger::LogWarning("BlackoutLayerCommand: no application behaviour to fade on");
        return;
    }
    const float target = aNotification.GetName() == WorldMapView::Note::HIDE_BLACKOUT ? 0.0f : 1.0f;
    host->StartCoroutine(DoBlackout(GetMultitonKey(), target));
}

// Takes the facade's key by value and looks the facade up after the fade, because the routine can
// outlast both the command and the facade.
Engine::Routine BlackoutLayerCommand::DoBlackout(std::string aFacadeKey, float aAlphaTarget)
{
    Engine::Ref<Engine::GameObject> layer(Engine::GameObject::Find(OBJECT_NAME));
    if (!layer) {
        if (Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(PREFAB_PATH)) {
            // In the main scene: a layer made while a showroom is the active
            // scene would go with that scene when the city replaces it.
            Engine::GameObject* copy = Engine::Instantiate(original, LoadEnvironmentCommand::MainScene());
            copy->SetName(OBJECT_NAME);
            copy->SetActive(true);
            layer = Engine::Ref<Engine::GameObject>(copy);
        } else {
            AppLogger::LogWarning("BlackoutLayerCommand: no view resource {0}", PREFAB_PATH);
        }
    }
    Engine::Ref<UI::CanvasGroup> group(layer ? layer->GetComponent<UI::CanvasGroup>() : nullptr);
    if (!group) {
        // Without a canvas group there is nothing to fade, but the routine still yields one frame,
        // so the announcement never comes from inside the call that started it.
        co_await Engine::WaitForNextFrame{};
    } else {
        const float start = group->GetAlpha();
        float elapsed = 0.0f;
        // Both references are tested again after each wait, since another fade may have destroyed
        // the layer meanwhile. From alpha 1 to target 0, 0.125 s of the 0.5 s gives 1 + (0 - 1) *
        // 0.25 = 0.75.
        while (elapsed < DURATION && layer && group) {
            group->SetAlpha(start + (aAlphaTarget - start) * std::clamp(elapsed / DURATION, 0.0f, 1.0f));
            elapsed += Engine::Time::GetDeltaTime();
            co_await Engine::WaitForEndOfFrame{};
        }
        // The loop's last step falls short of the target, so the exact value is set here.
        if (group) {
            group->SetAlpha(aAlphaTarget);
        }
    }
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey);
    // Exact comparison works because Execute passes only the literals 0.0f and 1.0f. Showing
    // announces opacity even without a layer, so whoever waits for it can go on; hiding without
    // one ends silently.
    if (aAlphaTarget == 0.0f) {
        if (!layer) {
            co_return;
        }
        Engine::Resources::UnloadUnusedAssets();
        if (facade) {
            facade->SendNotification(WorldMapView::Note::BLACKOUT_IS_TRANSPARENT);
        }
        Engine::Destroy(layer.Get());
    } else if (facade) {
        facade->SendNotification(WorldMapView::Note::BLACKOUT_IS_OPAQUE);
    }
}
