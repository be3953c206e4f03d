#pragma once

#include "src/app/views/BaseViewMediator.h"

#include <memory>
#include <string>

namespace Bikeloft {
class AppStateVO;
}
class UpdateGarageParams;

// Stands in for the garage screen in the state "Bikeloft" until it is built:
// on entry it checks that every garage configuration whose bike is on the
// device has its thumbnail and asks the screenshot session for the missing
// ones; it shows the segment's garage picture with each slot's thumbnail
// placed by its "bike.pos", again after every answer of the session.
class GarageStandInMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "GarageStandInMediator";
    static constexpr const char* VIEW_NAME = "GarageStandInView";
    static constexpr const char* BACKGROUND = "/Resources/UI/Views/BikeloftBackground";
    static constexpr const char* BIKE_LAYER_PREFIX = "BikeLayer_";

    GarageStandInMediator();

    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    // Back to the state the garage was entered from.
    void HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    // True when a thumbnail is missing or out of date (and was asked for).
    bool CheckScreenshotsAvailable();
    // The picture and the slots' thumbnails.
    void PlacePictures();

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void HandleScreenshotsUpdated(const std::shared_ptr<UpdateGarageParams>& aParams);
    bool _shown = false;
    std::shared_ptr<Bikeloft::AppStateVO> _state;
};
