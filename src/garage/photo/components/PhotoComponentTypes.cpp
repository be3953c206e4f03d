/*
 * Registers the photo mode's three component classes under fixed string names, which must match
 * the names that templates use and must be registered before such a template is built.
 */
#include "src/garage/photo/components/PhotoComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/garage/photo/components/PhotoFilterBehavior.h"
#include "src/garage/photo/components/PhotoStudioBehavior.h"
#include "src/garage/photo/components/ShareViewBehavior.h"

void PhotoComponentTypes::Register()
{
    Engine::ComponentRegistry::Register<PhotoFilterBehavior>("PhotoFilterBehavior");
    Engine::ComponentRegistry::Register<PhotoStudioBehavior>("PhotoStudioBehavior");
    Engine::ComponentRegistry::Register<ShareViewBehavior>("ShareViewBehavior");
}
