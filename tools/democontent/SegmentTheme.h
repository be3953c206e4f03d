#pragma once

#include "platform/render/Color.h"

#include <string>
#include <string_view>

namespace DemoContent {

// The props a showroom is dressed with, beside its floor and backdrop.
enum class ShowroomProps { Workshop, Street, Circuit, City, Travel, Trail, Farm, Dunes, Rally };

// The look of a segment: its showroom and the accent of its pictures.
struct SegmentTheme {
    Render::Color Accent;
    Render::Color Floor;
    Render::Color Wall;
    Render::Color Trim;
    ShowroomProps Props = ShowroomProps::Workshop;
};

SegmentTheme ThemeOfSegment(std::string_view aSegmentName);

} // namespace DemoContent
