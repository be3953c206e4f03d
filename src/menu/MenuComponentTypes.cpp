/*
 * Enters the audio container, the download views, the language selection and the other main menu
 * components in the component registry, each under a string name. MenuRuntime calls it from the
 * start function of its "menu" layer.
 */
#include "src/menu/MenuComponentTypes.h"

#include "src/menu/audio/AudioContainerBehavior.h"
#include "src/menu/components/DownloadBikesViewBehavior.h"
#include "src/menu/components/DownloadDeleteModelsBehavior.h"
#include "src/menu/components/DownloadHubBehavior.h"
#include "src/menu/components/LanguageSelectBehavior.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/menu/components/MainMenuBehavior.h"
#include "src/menu/components/OneModelViewBehavior.h"

#include "platform/engine/ComponentRegistry.h"

// Names and types are paired by hand: a new component needs its include above and a line here, and
// its string must match the name used to look it up.
void MenuComponentTypes::Register()
{
    Engine::ComponentRegistry::Register<AudioContainerBehavior>("AudioContainerBehavior");
    Engine::ComponentRegistry::Register<DownloadBikesViewBehavior>("DownloadBikesViewBehavior");
    Engine::ComponentRegistry::Register<DownloadDeleteModelsBehavior>("DownloadDeleteModelsBehavior");
    Engine::ComponentRegistry::Register<DownloadHubBehavior>("DownloadHubBehavior");
    Engine::ComponentRegistry::Register<LanguageSelectBehavior>("LanguageSelectBehavior");
    Engine::ComponentRegistry::Register<MainMenuAnimator>("MainMenuAnimator");
    Engine::ComponentRegistry::Register<MainMenuBehavior>("MainMenuBehavior");
    Engine::ComponentRegistry::Register<OneModelViewBehavior>("OneModelViewBehavior");
}
