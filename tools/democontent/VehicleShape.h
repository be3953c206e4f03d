#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace DemoContent {

// What a demo model looks like as a whole. The brief's kinds, with the
// styles that tell the segments of one kind apart.
enum class VehicleKind { Street, Sport, Touring, Scooter, OffRoad, Quad, SideBySide };

enum class VehicleStyle {
    Classic,
    Cruiser,
    Naked,
    Superbike,
    Tourer,
    MaxiScooter,
    UrbanScooter,
    Enduro,
    Quad,
    Leisure,
    Utility,
    Rally,
};

VehicleKind KindOfStyle(VehicleStyle aStyle);
// The style of a segment of the demo catalogue, by its name (any case);
// the product type refines the street segment's bikes ("Cruiser").
VehicleStyle StyleOfSegment(std::string_view aSegmentName, std::string_view aProductType = {});
const char* KindName(VehicleKind aKind);

bool IsFourWheeler(VehicleKind aKind);

// Stable 32-bit hash (FNV-1a); every variation of the demo content comes
// from it, so the same catalogue always gives the same files.
std::uint32_t StableHash(std::string_view aText);
// A value in [0, 1) drawn from the hash of aKey and aSalt.
float Jitter(std::string_view aKey, std::string_view aSalt);

// The key dimensions of one model, in metres, in the vehicle's frame: it
// stands on y = 0 around the origin, front towards +X, its right side
// towards -Z (the side the default camera sees).
struct VehicleShape {
    VehicleKind Kind = VehicleKind::Street;
    VehicleStyle Style = VehicleStyle::Naked;
    std::string Code;

    float Wheelbase = 1.45f;
    float FrontRadius = 0.31f;
    float RearRadius = 0.31f;
    float FrontTyre = 0.06f; // half the tyre's section
    float RearTyre = 0.08f;
    float Track = 0.0f; // half the distance between left and right wheels (four wheels)

    glm::vec3 FrontAxle{0.0f};
    glm::vec3 RearAxle{0.0f};
    float Rake = 25.0f; // degrees from vertical
    glm::vec3 HeadBottom{0.0f};
    glm::vec3 HeadTop{0.0f};
    glm::vec3 BarCentre{0.0f};
    float BarHalfWidth = 0.36f;
    glm::vec3 SwingPivot{0.0f};

    float TankFrontX = 0.0f;
    float TankRearX = 0.0f;
    float TankTop = 0.0f;
    float TankHalfWidth = 0.17f;

    float SeatFrontX = 0.0f;
    float SeatRearX = 0.0f;
    float SeatHeight = 0.8f;

    glm::vec3 EngineCentre{0.0f};
    glm::vec3 EngineSize{0.4f, 0.4f, 0.3f};

    float BodyHalfWidth = 0.3f; // four wheels: the body's half width
    float DeckHeight = 0.5f;    // four wheels: floor of the body
    float CageHeight = 1.8f;    // side-by-side: top of the roll cage

    // aEngineSize (cc, 0 unknown or electric) makes bigger engines a little
    // longer and wider.
    static VehicleShape Make(VehicleStyle aStyle, const std::string& aCode, int aEngineSize = 0);
};

} // namespace DemoContent
