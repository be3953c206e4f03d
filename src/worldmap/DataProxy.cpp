/*
 * Holds the world map's state and answers lookups of segment names, colours and fonts. The record
 * starts with defaults; SetSegmentData resets it and fills the colour and name tables from the
 * catalogue and the themes, and UpdateSegmentData replaces only the names. The name table also
 * decides which segments count as available. Setting the current segment can send a notification,
 * and the colour lookups all end in one bounds-checked method.
 */
#include "src/worldmap/DataProxy.h"

#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"

#include <array>
#include <utility>

namespace {

// The world map's own names, by segment number; not the catalogue's table.
constexpr std::array<const char*, 11> kWorldMapNames = {"Vintaro",  "Streetax", "Circuita",  "Maxiroll",
                                                        "Longhaul", "Citiflux", "Trailwild", "Quadruns",
                                                        "Dunerig",  "Workrig",  "Rallyrig"};

std::vector<Render::Color32> TransparentPair()
{
    return {Render::Color32(0, 0, 0, 0), Render::Color32(0, 0, 0, 0)};
}

} // namespace

DataProxy::DataProxy() : Mvc::Proxy(NAME)
{
    SetDefaultValues();
}

void DataProxy::OnRegister()
{
    // The constructor has already asked for these fonts, but LoadFont returns null without a
    // facade, so they are fetched again here.
    _data.fonts = {{"Play", LoadFont("Fonts/Play/Play")}, {"Ubuntu", LoadFont("Fonts/Ubuntu/Ubuntu")}};
}

// Also runs at the start of SetSegmentData, so that call drops the current segment and the
// environment names as well. The bike code and bike name keep their values.
void DataProxy::SetDefaultValues()
{
    _data.version = "1.0.0";
    _data.currentEnvironment.clear();
    _data.currentEnvironmentPath.clear();
    _data.defaultEnvironment = DEFAULT_ENVIRONMENT;
    _data.currentUI.clear();
    _data.defaultUI = DEFAULT_UI;
    _data.currentBikeCarouselID = 0;
    _data.currentSegment = Segments::NONE;
    _data.segmentColours = {{Segments::NONE, TransparentPair()}};
    _data.segmentNames = {{Segments::NONE, ""}};
    _data.fonts = {{"Play", LoadFont("Fonts/Play/Play")}, {"Ubuntu", LoadFont("Fonts/Ubuntu/Ubuntu")}};
}

std::shared_ptr<UI::Font> DataProxy::LoadFont(const std::string& aResource) const
{
    Mvc::Facade* facade = GetFacade();
    auto* themes = facade ? facade->Retrieve<ThemesProxy>() : nullptr;
    return themes ? themes->GetFont(aResource) : nullptr;
}

void DataProxy::SetSegmentData()
{
    SetDefaultValues();
    auto* catalogue = Retrieve<ProductDataProxy>();
    if (!catalogue) {
        return;
    }
    auto* themes = Retrieve<ThemesProxy>();
    for (const std::shared_ptr<SegmentVO>& segment : catalogue->GetSegments()) {
        if (!segment) {
            continue;
        }
        // Both slots start transparent, so a missing theme still leaves two valid indexes for
        // GetSegmentColour.
        std::vector<Render::Color32> colours = TransparentPair();
        for (std::size_t index = 0; index < 2; ++index) {
            const char* id = index == 0 ? ThemesProxy::SEGMENT_WORLD_MAP_THEME_ID : ThemesProxy::SEGMENT_THEME_ID;
            if (auto theme = themes ? themes->GetSegmentColorTheme(segment->SegmentID, id) : nullptr) {
                colours[index] = Render::Color32(theme->color);
            }
        }
        _data.segmentColours[segment->SegmentID] = std::move(colours);
        _data.segmentNames[segment->SegmentID] = segment->Title;
    }
}

void DataProxy::UpdateSegmentData()
{
    // Built aside and swapped in whole, so a segment that is no longer active and loaded
    // disappears from the table, while NONE is kept in every case.
    std::map<Segments, std::string> names{{Segments::NONE, ""}};
    if (auto* catalogue = Retrieve<ProductDataProxy>()) {
        for (const std::shared_ptr<SegmentVO>& segment : catalogue->GetSegments()) {
            if (segment && segment->IsActive && segment->IsLoaded) {
                names[segment->SegmentID] = segment->Title;
            }
        }
    }
    _data.segmentNames = std::move(names);
}

Segments DataProxy::GetSegmentFromName(const std::string& aName)
{
    for (std::size_t index = 0; index < kWorldMapNames.size(); ++index) {
        if (aName == kWorldMapNames[index]) {
            // The position in kWorldMapNames is the enum value: "Streetax" at index 1 becomes the
            // segment numbered 1. Reordering the array would change the mapping in both
            // directions.
            return static_cast<Segments>(index);
        }
    }
    return Segments::NONE;
}

std::string DataProxy::GetNameFromSegment(Segments aSegment)
{
    const auto index = static_cast<std::int32_t>(aSegment);
    // The check is made on the signed number, so a negative value is caught before the cast to an
    // unsigned index.
    if (index < 0 || index >= static_cast<std::int32_t>(kWorldMapNames.size())) {
        return {};
    }
    return kWorldMapNames[static_cast<std::size_t>(index)];
}

void DataProxy::SetCurrentSegment(Segments aSegment, bool aNotify)
{
    _data.currentSegment = aSegment;
    if (aSegment != Segments::NONE && aNotify) {
        SendNotification(WorldMapView::Note::WORLD_MAP_SEGMENT_UPDATED, aSegment);
    }
}

void DataProxy::SetCurrentSegment(const std::string& aWorldMapName)
{
    // An unknown name becomes NONE, which clears the current segment without a notification.
    SetCurrentSegment(GetSegmentFromName(aWorldMapName), true);
}

Render::Color DataProxy::GetSegmentColour(Segments aSegment, int aColourIndex) const
{
    const auto it = _data.segmentColours.find(aSegment);
    // The end test has to come first, because the size test dereferences the iterator.
    if (it == _data.segmentColours.end() || aColourIndex < 0 || aColourIndex >= static_cast<int>(it->second.size())) {
        AppLogger::LogWarning("DataProxy::GetSegmentColour -> no colour {0} for segment {1}", aColourIndex,
                              SegmentTables::EnumName(aSegment));
        return Render::Color(0, 0, 0, 0);
    }
    return it->second[static_cast<std::size_t>(aColourIndex)].ToColor();
}

Render::Color DataProxy::GetSegmentColour(const std::string& aWorldMapName, int aColourIndex) const
{
    return GetSegmentColour(GetSegmentFromName(aWorldMapName), aColourIndex);
}

Render::Color DataProxy::GetCurrentSegmentColour(int aColourIndex) const
{
    return GetSegmentColour(_data.currentSegment, aColourIndex);
}

std::string DataProxy::GetSegmentName(Segments aSegment) const
{
    const auto it = _data.segmentNames.find(aSegment);
    if (it == _data.segmentNames.end()) {
        return {};
    }
    auto* localization = Retrieve<LocalizationProxy>();
    // The stored title is passed for both arguments, and is itself the result when there is no
    // localisation proxy.
    return localization ? localization->GetText(it->second, it->second) : it->second;
}

bool DataProxy::IsSegmentAvailable(Segments aSegment) const
{
    // NONE stays in the table through every refill, so it counts as available too.
    return _data.segmentNames.contains(aSegment);
}

std::shared_ptr<UI::Font> DataProxy::GetFont(const std::string& aName) const
{
    const auto it = _data.fonts.find(aName);
    return it == _data.fonts.end() ? nullptr : it->second;
}
