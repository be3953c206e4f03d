/*
 * Binds the world map's component classes to the names they have in the engine's registry, in one
 * static call that keeps no state of its own.
 */
#include "src/worldmap/components/WorldMapComponentTypes.h"

#include "src/worldmap/components/CameraComponent.h"
#include "src/worldmap/components/CameraPanComponent.h"
#include "src/worldmap/components/CarouselUIComponent.h"
#include "src/worldmap/components/GyroComponent.h"
#include "src/worldmap/components/IconUIComponent.h"
#include "src/worldmap/components/InfoUIComponent.h"
#include "src/worldmap/components/InfiniteVerticalScroll.h"
#include "src/worldmap/components/MenuButtonUIComponent.h"
#include "src/worldmap/components/PlayerComponent.h"
#include "src/worldmap/components/SegmentButtonComponent.h"
#include "src/worldmap/components/SegmentButtonCounterComponent.h"
#include "src/worldmap/components/SegmentButtonsUIComponent.h"
#include "src/worldmap/components/SpinCountUIComponent.h"
#include "src/worldmap/components/TitleUIComponent.h"

#include "platform/engine/ComponentRegistry.h"

// A new component needs both its include above and a line here, since the list is written out by
// hand, one call for each class.
void WorldMapComponentTypes::Register()
{
    using Engine::ComponentRegistry;
    // Each string spells out the class name with its namespace, as "WorldMapView.CameraComponent"
    // does for WorldMapView::CameraComponent. The compiler does not compare the two, so a renamed
    // class keeps its old string until that is edited by hand, and whatever looks the component up
    // by that string must change with it.
    ComponentRegistry::Register<WorldMapView::CameraComponent>("WorldMapView.CameraComponent");
    ComponentRegistry::Register<WorldMapView::CameraPanComponent>("WorldMapView.CameraPanComponent");
    ComponentRegistry::Register<WorldMapView::GyroComponent>("WorldMapView.GyroComponent");
    ComponentRegistry::Register<WorldMapView::PlayerComponent>("WorldMapView.PlayerComponent");
    ComponentRegistry::Register<WorldMapView::MenuButtonUIComponent>("WorldMapView.MenuButtonUIComponent");
    ComponentRegistry::Register<WorldMapView::TitleUIComponent>("WorldMapView.TitleUIComponent");
    ComponentRegistry::Register<WorldMapView::SpinCountUIComponent>("WorldMapView.SpinCountUIComponent");
    ComponentRegistry::Register<WorldMapView::CarouselUIComponent>("WorldMapView.CarouselUIComponent");
    ComponentRegistry::Register<WorldMapView::SegmentButtonComponent>("WorldMapView.SegmentButtonComponent");
    ComponentRegistry::Register<WorldMapView::SegmentButtonCounterComponent>(
        "WorldMapView.SegmentButtonCounterComponent");
    ComponentRegistry::Register<WorldMapView::SegmentButtonsUIComponent>("WorldMapView.SegmentButtonsUIComponent");
    ComponentRegistry::Register<WorldMapView::InfiniteVerticalScroll>("WorldMapView.InfiniteVerticalScroll");
    ComponentRegistry::Register<WorldMapView::InfoUIComponent>("WorldMapView.InfoUIComponent");
    ComponentRegistry::Register<WorldMapView::IconUIComponent>("WorldMapView.IconUIComponent");
}
