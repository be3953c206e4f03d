#pragma once

namespace Mvc {
class Facade;
}

// Notifications shared by all applications: start-up, loading, camera, sound,
// pause and native messages.
class CoreNotes {
public:
    static constexpr const char* NAME = "CoreNotes.";

    static constexpr const char* START_CORE_APPLICATION = "CoreNotes.StartCoreApplication";
    static constexpr const char* CORE_APPLICATION_PREPARED = "CoreNotes.CoreApplicationPrepared";
    static constexpr const char* CORE_APPLICATION_DESTROYED = "CoreNotes.CoreApplicationDestroyed";
    // The stored spelling travels; receivers must use this constant.
    static constexpr const char* APPLICATION_READY = "CoreNotes.AppliationReady";
    static constexpr const char* SCREEN_SIZE_CHANGED = "CoreNotes.ScreenSizeChanged";
    static constexpr const char* PRODUCT_DATA_LOADED = "CoreNotes.ProductDataLoaded";
    static constexpr const char* PRODUCT_DATA_COMPLETE = "CoreNotes.ProductDataComplete";
    static constexpr const char* CAMERA_DATA_LOADED = "CoreNotes.CameraDataLoaded";
    static constexpr const char* ADDITIONAL_DATA_LOADED = "CoreNotes.AdditionalDataLoaded";
    static constexpr const char* LOADING_START = "CoreNotes.LoadingStart";
    static constexpr const char* LOADING_START_FORCED = "CoreNotes.LoadingStartForced";
    static constexpr const char* LOADING_FINISH = "CoreNotes.LoadingFinish";
    static constexpr const char* LOADING_PROGRESS_INFO = "CoreNotes.LoadingProgressInfo";
    static constexpr const char* CAMERA_TARGET_CHANGE = "CoreNotes.CameraTargetChange";
    static constexpr const char* CAMERA_TARGET_CHANGE_LIMITS = "CoreNotes.CameraTargetChangeLimits";
    static constexpr const char* CAMERA_ANGLE_CHANGE = "CoreNotes.CameraAngleChange";
    static constexpr const char* CAMERA_IGNORE_INPUT = "CoreNotes.CameraIgnoreInput";
    static constexpr const char* REQUEST_CAMERA_TARGET_BY_VIEW = "CoreNotes.RequestCameraTargetByView";
    static constexpr const char* REQUEST_CAMERA_TARGET_BY_PART_TYPE = "CoreNotes.RequestCameraTargetByPartType";
    static constexpr const char* REQUEST_CAMERA_TARGET_BY_CAT_TYPE = "CoreNotes.RequestCameraTargetByCatType";
    static constexpr const char* REQUEST_CAMERA_TARGET_BY_PRESET_ID = "CoreNotes.RequestCameraTargetByPresetId";
    static constexpr const char* REQUEST_DEFAULT_CAMERA_TARGET = "CoreNotes.RequestDefaultCameraTarget";
    static constexpr const char* REQUEST_CAMERA_TARGET_BY_ARTIST = "CoreNotes.RequestCameraTargetByArtist";
    static constexpr const char* PLAY_SOUND = "CoreNotes.PlaySound";
    static constexpr const char* REQUEST_AUDIO_FILE_STATE = "CoreNotes.RequestAudioFileState";
    static constexpr const char* AUDIO_FILE_STATE_CHANGED = "CoreNotes.AudioFileStateChanged";
    static constexpr const char* ENGINE_MESSAGE_RECEIVED = "CoreNotes.EngineMessageReceived";
    static constexpr const char* APPLICATION_PAUSE_STATUS_CHANGED = "CoreNotes.ApplicationPauseStatusChanged";

    static void Register(Mvc::Facade& aFacade);
};
