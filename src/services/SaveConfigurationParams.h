#pragma once

#include "src/catalogue/Segments.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ModelConfigVO;
class AppStateVO;

// The request record of one save or delete, from its sender through the
// upload to the completion router.
class SaveConfigurationParams {
public:
    // The values are fixed: the router branches on them and the service
    // receives the number as "finishAction".
    enum class SAVE_ACTION : std::int32_t {
        SAVE_CONFIG_FOR_GARAGE = 0,
        SAVE_CONFIG_FOR_SHARE = 1,
        SAVE_CONFIG_FOR_MAIL = 2,
        SAVE_CONFIG_FOR_MAIL_BACK = 3,
        SAVE_CONFIG_FOR_TRANSFER_CODE = 4,
        SAVE_CONFIG_FOR_CONTACT_A_DEALER = 5,
        DELETE_CONFIG_FROM_BIKE_OVERVIEW = 6,
        DELETE_CONFIG_FROM_GARAGE = 7,
        DELETE_CONFIG_FROM_GARAGE_MORE_LIST = 8,
    };
    using OnCompletedCallback = std::function<void()>;

    SaveConfigurationParams(std::shared_ptr<::ModelConfigVO> aModelConfigVO, Segments aSegmentId,
                            std::shared_ptr<AppStateVO> aNextStateVO, OnCompletedCallback aOnCompleted,
                            SAVE_ACTION aAction)
        : ModelConfigVO(std::move(aModelConfigVO)), NextStateVO(std::move(aNextStateVO)), SaveAction(aAction),
          SegmentId(aSegmentId), OnCompleted(std::move(aOnCompleted))
    {}

    std::shared_ptr<::ModelConfigVO> ModelConfigVO;
    std::shared_ptr<AppStateVO> NextStateVO;
    bool SkipLocalGarage = false;
    bool ConfigUpdated = false;
    bool SaveSuccessful = false;
    bool GenerateScreenshots = false;
    bool DeleteConfig = false;
    std::string ErrorMessage;
    SAVE_ACTION SaveAction;
    Segments SegmentId;
    OnCompletedCallback OnCompleted;
};
