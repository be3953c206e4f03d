#pragma once

#include "src/worldmap/DataVO.h"
#include "src/worldmap/components/SegmentColourAccess.h"

#include "platform/mvc/Proxy.h"
#include "platform/render/Color.h"

#include <memory>
#include <string>

// The world map's own state record (DataVO), shared by its views and
// commands. Filled from the catalogue when the app enters "Start".
class DataProxy : public Mvc::Proxy, public SegmentColourAccess {
public:
    static constexpr const char* NAME = "DataProxy";
    static constexpr const char* DEFAULT_ENVIRONMENT = "Environment";
    static constexpr const char* DEFAULT_UI = "UI";

    DataProxy();

    // The fonts need the facade's themes, reachable once registered.
    void OnRegister() override;

    const DataVO& GetData() const { return _data; }

    void SetDefaultValues();
    // Defaults, then the colours and titles of every catalogue segment.
    void SetSegmentData();
    // The name table from the active, loaded catalogue segments; colours stay.
    void UpdateSegmentData();

    // The world map's own name table (not the catalogue's): exact match,
    // NONE for anything else; "" for NONE and values outside the table.
    static Segments GetSegmentFromName(const std::string& aName);
    static std::string GetNameFromSegment(Segments aSegment);

    Segments GetCurrentSegment() const { return _data.currentSegment; }
    // Announces "worldMapSegmentUpdated" only for a real segment with aNotify.
    void SetCurrentSegment(Segments aSegment, bool aNotify);
    void SetCurrentSegment(const std::string& aWorldMapName);

    int GetCurrentBikeCarouselID() const { return _data.currentBikeCarouselID; }
    void SetCurrentBikeCarouselID(int aIndex) { _data.currentBikeCarouselID = aIndex; }
    const std::string& GetCurrentSegmentBikeCode() const { return _data.currentBikeCode; }
    void SetCurrentSegmentBikeCode(const std::string& aCode) { _data.currentBikeCode = aCode; }
    const std::string& GetCurrentSegmentBike() const { return _data.currentSegmentBike; }
    void SetCurrentSegmentBike(const std::string& aName) { _data.currentSegmentBike = aName; }

    // A segment or index outside the tables gives transparent black (and a log line).
    Render::Color GetSegmentColour(Segments aSegment, int aColourIndex) const;
    Render::Color GetSegmentColour(const std::string& aWorldMapName, int aColourIndex) const override;
    Render::Color GetCurrentSegmentColour(int aColourIndex) const override;
    // The localised title; "" for a segment the world map does not offer.
    std::string GetSegmentName(Segments aSegment) const;
    bool IsSegmentAvailable(Segments aSegment) const;

    const std::string& GetCurrentEnvironment() const { return _data.currentEnvironment; }
    void SetCurrentEnvironment(const std::string& aName) { _data.currentEnvironment = aName; }
    const std::string& GetCurrentEnvironmentPath() const { return _data.currentEnvironmentPath; }
    void SetCurrentEnvironmentPath(const std::string& aPath) { _data.currentEnvironmentPath = aPath; }
    const std::string& GetDefaultEnvironment() const { return _data.defaultEnvironment; }
    const std::string& GetCurrentUI() const { return _data.currentUI; }
    void SetCurrentUI(const std::string& aName) { _data.currentUI = aName; }
    const std::string& GetDefaultUI() const { return _data.defaultUI; }

    // Null when the name is not stored.
    std::shared_ptr<UI::Font> GetFont(const std::string& aName) const;

private:
    std::shared_ptr<UI::Font> LoadFont(const std::string& aResource) const;

    DataVO _data;
};
