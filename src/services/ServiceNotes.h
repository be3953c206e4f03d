#pragma once

#include "platform/mvc/Note.h"

#include <memory>
#include <optional>

class SaveConfigurationParams;
class OfflineStorageStatusParams;
class StoreFailedApiParams;

// The notifications the configuration requests and the offline queue send
// and take, declared here once; the consumer app uses them from here.
struct ServiceNotes {
    static constexpr Mvc::Note<std::shared_ptr<SaveConfigurationParams>> SAVE_STATUS_COMPLETE{
        "Bikeloft.SaveStatusComplete"};
    static constexpr Mvc::Note<std::shared_ptr<OfflineStorageStatusParams>> OFFLINE_QUEUE_CHANGED{
        "Bikeloft.OfflineQueueChanged"};
    static constexpr Mvc::Note<> API_FORCE_CONFIGS_UPDATE{"Bikeloft.APIForceConfigUpdate"};
    static constexpr Mvc::Note<std::shared_ptr<StoreFailedApiParams>> STORE_FAILED_API_REQUEST{
        "Bikeloft.StoreFailedApiRequest"};
    // True starts the queue forced, false stops it.
    static constexpr Mvc::Note<std::optional<bool>> REQUEST_UPDATE_OFFLINE_STORAGE_QUEUE{
        "Bikeloft.RequestUpdatedOfflineStorageQueue"};
};
