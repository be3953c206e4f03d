/*
 * Checks the two world-map proxies without a scene: the data proxy's name table, segment offer,
 * colours and current segment, and the camera proxy's list of positions. The offer is empty until
 * SetSegmentData fills it from the catalogue, and UpdateSegmentData later narrows it to what is
 * active and loaded. The camera part walks the list by index and by name, including names it does
 * not hold.
 */
#include "tests/src/worldmap/WorldMapFixture.h"

#include "src/catalogue/SegmentVO.h"
#include "src/shared/themes/ThemesProxy.h"

#include "platform/engine/GameObject.h"

namespace {

class WorldMapDataTest : public WorldMapFixture {};

TEST_F(WorldMapDataTest, TheWorldMapNamesMatchExactlyAndOnlyTheirOwnTable)
{
    struct Case {
        const char* name;
        Segments segment;
    };
    const Case cases[] = {
        {"Vintaro", Segments::VINTARO},
        {"Streetax", Segments::STREETAX},
        {"Maxiroll", Segments::MAXIROLLS},
        {"Quadruns", Segments::QUADRUN},
        {"Rallyrig", Segments::RALLYRIG},
        {"Maxirolls", Segments::NONE}, // the catalogue's spelling is not the world map's
        {"SX", Segments::NONE},
        {"vintaro", Segments::NONE},
        {"", Segments::NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataProxy::GetSegmentFromName(c.name), c.segment) << c.name;
        // The way back is checked for hits only, as the misses all share NONE, whose name is
        // empty.
        if (c.segment != Segments::NONE) {
            EXPECT_EQ(DataProxy::GetNameFromSegment(c.segment), c.name);
        }
    }
    EXPECT_EQ(DataProxy::GetNameFromSegment(Segments::NONE), "");
    // Values outside the enum's names must give an empty string too, and not read past a table.
    EXPECT_EQ(DataProxy::GetNameFromSegment(static_cast<Segments>(42)), "");
    EXPECT_EQ(DataProxy::GetNameFromSegment(static_cast<Segments>(-1)), "");
}

// Goes through the offer's life in order: unfilled, filled without themes, filled with themes,
// then narrowed. Each stage builds on the one before, so the blocks cannot be swapped.
TEST_F(WorldMapDataTest, BeforeStartOnlyNoneIsOfferedAfterItEveryCatalogueSegmentWithItsColours)
{
    EXPECT_FALSE(data->IsSegmentAvailable(Segments::VINTARO));
    EXPECT_EQ(data->GetSegmentName(Segments::VINTARO), "");
    // NONE is available at every stage, even when nothing has been filled in.
    EXPECT_TRUE(data->IsSegmentAvailable(Segments::NONE));
    EXPECT_EQ(data->GetData().currentEnvironment, "");
    EXPECT_EQ(data->GetDefaultEnvironment(), "Environment");
    EXPECT_EQ(data->GetDefaultUI(), "UI");

    // Without the themes every colour is transparent black.
    ASSERT_FALSE(catalogue->GetSegments().empty());
    data->SetSegmentData();
    for (const auto& segment : catalogue->GetSegments()) {
        EXPECT_TRUE(data->IsSegmentAvailable(segment->SegmentID)) << segment->Name;
        EXPECT_EQ(data->GetSegmentName(segment->SegmentID), segment->Title);
        for (int index : {0, 1}) {
            const Render::Color colour = data->GetSegmentColour(segment->SegmentID, index);
            EXPECT_EQ(Render::Color32(colour), Render::Color32(0, 0, 0, 0)) << segment->Name << " " << index;
        }
    }

    // With them, index 0 is the world-map colour and index 1 the segment's.
    facade->RegisterProxy(std::make_shared<ThemesProxy>());
    // Run again because the first run found no themes; the colours expected below come from this
    // one.
    data->SetSegmentData();
    // Asks once by the world map's name and once by the enum value, so both overloads are covered.
    EXPECT_EQ(Render::Color32(data->GetSegmentColour("Vintaro", 0)), Render::Color32(214, 170, 110, 255));
    EXPECT_EQ(Render::Color32(data->GetSegmentColour(Segments::VINTARO, 1)), Render::Color32(176, 122, 60, 255));

    // Only the active and loaded segments after an update of the offer.
    for (const auto& segment : catalogue->GetSegments()) {
        // Leaves a single segment loaded, so the update has to drop Vintaro, which was on offer
        // until now.
        segment->IsLoaded = segment->SegmentID == Segments::CIRCUITA;
    }
    data->UpdateSegmentData();
    EXPECT_TRUE(data->IsSegmentAvailable(Segments::CIRCUITA));
    EXPECT_FALSE(data->IsSegmentAvailable(Segments::VINTARO));
    EXPECT_TRUE(data->IsSegmentAvailable(Segments::NONE));
}

TEST_F(WorldMapDataTest, OnlyARealSegmentSetWithNotificationIsAnnounced)
{
    struct Case {
        std::optional<std::string> name; // the name form, else the value form
        Segments segment;
        bool notify;
        Segments stored;
        std::vector<std::string> lines;
    };
    // The rows share one proxy and run in order. The unknown "Maxirolls" therefore has to replace
    // the MAXIROLLS of the first row with NONE, silently. A sent note carries the segment as its
    // enum number, 3 or 10.
    const Case cases[] = {
        {"Maxiroll", Segments::NONE, true, Segments::MAXIROLLS, {"worldMapSegmentUpdated|3"}},
        {"Maxirolls", Segments::NONE, true, Segments::NONE, {}},
        {std::nullopt, Segments::NONE, true, Segments::NONE, {}},
        {std::nullopt, Segments::CIRCUITA, false, Segments::CIRCUITA, {}},
        {std::nullopt, Segments::RALLYRIG, true, Segments::RALLYRIG, {"worldMapSegmentUpdated|10"}},
    };
    for (const Case& c : cases) {
        // Each row sees just its own notes; without this the first row's line would turn up in the
        // next.
        recorder->Clear();
        if (c.name) {
            data->SetCurrentSegment(*c.name);
        } else {
            // The value form takes the notification flag; the name form above is called without
            // one and still announces a real segment.
            data->SetCurrentSegment(c.segment, c.notify);
        }
        EXPECT_EQ(data->GetCurrentSegment(), c.stored) << c.name.value_or(SegmentTables::EnumName(c.segment));
        EXPECT_EQ(Lines("worldMapSegmentUpdated"), c.lines) << c.name.value_or(SegmentTables::EnumName(c.segment));
    }
}

TEST_F(WorldMapDataTest, CameraPositionsStepByTwoAndWrapAroundTheOverview)
{
    // Overview, then two positions for each of two areas.
    std::vector<Engine::GameObject*> marks;
    for (const char* name : {"Cam_Overview", "Cam_VN_Carousel", "Cam_VN_Info", "Cam_SX_Carousel", "Cam_SX_Info"}) {
        marks.push_back(Engine::GameObject::Create(name));
        cameras->AddCameraPosition(name, marks.back());
    }
    // Adds a known name again with another object. The old object stays and the count remains 5.
    cameras->AddCameraPosition("Cam_VN_Info", marks[0]);
    EXPECT_EQ(cameras->GetCameraPosition("Cam_VN_Info"), marks[2]) << "the first entry of a name stays";
    EXPECT_EQ(cameras->GetCameraPositionsCount(), 5);

    struct Case {
        int current;
        int next;
        int previous;
    };
    // Next adds two, and from 3 and 4 it passes the last index and lands on the overview, 0.
    // Previous takes two off from 2 upwards; 1 gives itself and 0 gives the last index, 4.
    // Carousel thus leads to carousel and info to info.
    const Case cases[] = {{0, 2, 4}, {1, 3, 1}, {2, 4, 0}, {3, 0, 1}, {4, 0, 2}};
    for (const Case& c : cases) {
        // Sets the position by its object; the name form follows further down.
        cameras->SetCurrentCameraPosition(marks[static_cast<std::size_t>(c.current)]);
        EXPECT_EQ(cameras->GetCurrentCameraPositionIndex(), c.current);
        EXPECT_EQ(cameras->GetNextCameraPosition(), marks[static_cast<std::size_t>(c.next)]) << c.current;
        EXPECT_EQ(cameras->GetPreviousCameraPosition(), marks[static_cast<std::size_t>(c.previous)]) << c.current;
    }

    // A name not in the table, the empty one too, keeps the current position.
    cameras->SetCurrentCameraPosition("Cam_SX_Carousel");
    cameras->SetCurrentCameraPosition(std::string());
    cameras->SetCurrentCameraPosition("Cam_XX_Info");
    EXPECT_EQ(cameras->GetCurrentCameraPositionName(), "Cam_SX_Carousel");
    EXPECT_EQ(cameras->GetCurrentCameraPositionIndex(), 3);
    cameras->ClearCameras();
    EXPECT_EQ(cameras->GetCameraPositionsCount(), 0);
    EXPECT_EQ(cameras->GetCurrentCameraPositionName(), "Cam_SX_Carousel") << "clearing keeps the current name";
    // With an empty table there is no neighbour to return, although a current name is still kept.
    EXPECT_EQ(cameras->GetNextCameraPosition(), nullptr);
}

} // namespace
