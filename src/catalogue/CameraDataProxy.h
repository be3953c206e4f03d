#pragma once

#include "platform/mvc/Proxy.h"
#include "src/catalogue/CameraMapVO.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/core/notes/FeedTypes.h"

#include <memory>
#include <string>
#include <vector>

class ProductDataProxy;

// The camera presets of the cameradata feed and the look-ups that choose one
// for a view, part types, category types, a preset id or the photo mode.
// Look-ups hand out the preset's own target: a caller that changes it clones
// it first.
class CameraDataProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "CameraDataProxy";
    static constexpr const char* DEFAULT_CAMERA = "DefaultCamera";
    // The feed key of the default flag.
    static constexpr const char* DEFAULT_CAMERA_DATA_SET = "default";
    static constexpr const char* PHOTO_MODE_VIEW = "photomode";

    using CameraMapList = std::vector<std::shared_ptr<CameraMapVO>>;

    CameraDataProxy();

    // Replaces the presets once the whole feed has been read. A text that is
    // no JSON changes nothing; one that breaks the preset structure is
    // reported and changes nothing either.
    void OnDataLoaded(FeedTypes aType, const std::string& aText);
    void OnDataLoadingFailed(const std::string& aMessage);

    bool IsCameraDataLoaded() const { return !_CameraData.empty(); }
    const CameraMapList& GetCameraData() const { return _CameraData; }
    // The catalogue, whose current segment drives the segment filters.
    ProductDataProxy* GetDataProxy() const;

    // Null for an empty key; the default target when no preset lists the key.
    std::shared_ptr<CameraTargetVO> GetTargetByView(const std::string& aView, const std::string& aModelCode = "") const;
    std::shared_ptr<CameraTargetVO> GetTargetByPartType(const std::vector<std::string>& aPartTypes,
                                                        const std::string& aModelCode = "") const;
    std::shared_ptr<CameraTargetVO> GetTargetByCategoryType(const std::vector<std::string>& aCategoryTypes,
                                                            const std::string& aModelCode = "") const;
    std::shared_ptr<CameraTargetVO> GetTargetByPresetID(const std::string& aPresetID,
                                                        const std::string& aModelCode = "") const;
    // The first default preset left by the segment filter; null without one.
    std::shared_ptr<CameraTargetVO> GetDefaultCameraTarget() const;

    int GetPhotoTargetsCount() const;
    std::shared_ptr<CameraTargetVO> GetPhotoTargetByIndex(int aIndex) const;

    // The first candidate listing the model code, else the first candidate.
    std::shared_ptr<CameraTargetVO> GetTargetOfModel(const CameraMapList& aCandidates,
                                                     const std::string& aModelCode) const;
    // Presets of the current segment, else those for every segment, else all.
    CameraMapList FilterBySegment(const CameraMapList& aCandidates) const;
    CameraMapList GetPhotoTargets() const;
    // Presets of the current segment and those for every segment, in feed order.
    CameraMapList FilterBySegmentForPhotomode(const CameraMapList& aCandidates) const;

private:
    std::shared_ptr<CameraTargetVO> ChooseTarget(const CameraMapList& aCandidates, const std::string& aModelCode) const;
    CameraMapList CandidatesOfTypes(const std::vector<std::string>& aTypes,
                                    std::vector<std::string> CameraMapVO::*aList) const;
    // The current segment's short name in lower case; empty without one.
    std::string CurrentSegmentShortName() const;

    CameraMapList _CameraData;
    mutable std::weak_ptr<Mvc::Proxy> _ProductDataProxy;
};
