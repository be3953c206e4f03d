#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace WorldMapView {

// The world map's nine mediators in their order; observers hear a
// notification in registration order, so the camera rig's comes last.
class PrepareViewCommand : public Mvc::SimpleCommand {
public:
    static constexpr const char* PLAYER = "PlayerMediator";
    static constexpr const char* SEGMENT_BUTTONS = "SegmentButtonsUIMediator";
    static constexpr const char* MENU_BUTTONS = "MenuButtonsUIMediator";
    static constexpr const char* CAROUSEL = "CarouselUIMediator";
    static constexpr const char* INFO = "InfoUIMediator";
    static constexpr const char* ICON = "IconUIMediator";
    static constexpr const char* TITLE = "TitleUIMediator";

    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace WorldMapView
