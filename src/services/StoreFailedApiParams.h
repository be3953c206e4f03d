#pragma once

#include "src/catalogue/ModelConfigVO.h"
#include "src/services/APIService.h"
#include "src/services/OfflineStorageProxy.h"

#include <memory>
#include <string>

// A failed save or configuration e-mail handed to the offline queue
// ("Bikeloft.StoreFailedApiRequest").
class StoreFailedApiParams {
public:
    std::shared_ptr<ModelConfigVO> Config;
    ModelConfigVO::TransferUserInfo UserInfo;
    OfflineStorageProxy::OfflineStorageType Type = OfflineStorageProxy::OfflineStorageType::SAVE_CONFIGURATION;
    APIService::DOWNLOAD_ERROR_TYPE ErrorType = APIService::DOWNLOAD_ERROR_TYPE::NO_CONNECTION;
    std::string ErrorMessage;
};
