/*
 * Declares the table of notifications through which the core and the applications talk without
 * calling each other directly. Each descriptor ties a name to a body type, so sender and receiver
 * agree on both by using the same constant. Start-up enters through START_CORE_APPLICATION, which
 * Register binds to StartUpCommand, and its last step may answer with CORE_APPLICATION_PREPARED.
 * The other notes cover loading, camera, sound, pause and native messages.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/Note.h"
#include "src/core/notes/FeedTypes.h"

#include <memory>
#include <optional>
#include <string>

// Bodies held through a pointer or a Ref need only these declarations; a source file that creates
// or reads such a body has to include its full header.
class AudioFileParams;
class CameraTargetVO;
class CoreBehaviour;
class LoadingProgressVO;
class NotificationParams;
class SoundPlayParams;
struct CameraTargetParams;

namespace Mvc {
class Facade;
}

// Notifications shared by all applications: start-up, loading, camera, sound,
// pause and native messages.
class CoreNotes {
public:
    // The prefix is written out again in every name below, so changing this constant alone renames
    // nothing.
    static constexpr const char* NAME = "CoreNotes.";

    // The body hands the behaviour that started the core to the start-up commands.
    // PrepareApplicationCommand compares the name and does nothing for any other note.
    static constexpr Mvc::Note<Engine::Ref<CoreBehaviour>> START_CORE_APPLICATION{"CoreNotes.StartCoreApplication"};
    // PrepareApplicationCommand sends this only when the product data proxy exists and is
    // initialised.
    static constexpr Mvc::Note<> CORE_APPLICATION_PREPARED{"CoreNotes.CoreApplicationPrepared"};
    static constexpr Mvc::Note<> CORE_APPLICATION_DESTROYED{"CoreNotes.CoreApplicationDestroyed"};
    // The stored spelling travels; receivers must use this constant.
    static constexpr Mvc::Note<> APPLICATION_READY{"CoreNotes.AppliationReady"};
    static constexpr Mvc::Note<> SCREEN_SIZE_CHANGED{"CoreNotes.ScreenSizeChanged"};
    static constexpr Mvc::Note<> PRODUCT_DATA_LOADED{"CoreNotes.ProductDataLoaded"};
    static constexpr Mvc::Note<> PRODUCT_DATA_COMPLETE{"CoreNotes.ProductDataComplete"};
    static constexpr Mvc::Note<> CAMERA_DATA_LOADED{"CoreNotes.CameraDataLoaded"};
    // The body tells which kind of feed arrived, so one note serves several feeds and a receiver
    // has to check it.
    static constexpr Mvc::Note<FeedTypes> ADDITIONAL_DATA_LOADED{"CoreNotes.AdditionalDataLoaded"};
    // The text is optional in the three notes from here on, so a receiver has to test for a value
    // before reading it.
    static constexpr Mvc::Note<std::optional<std::string>> LOADING_START{"CoreNotes.LoadingStart"};
    static constexpr Mvc::Note<std::optional<std::string>> LOADING_START_FORCED{"CoreNotes.LoadingStartForced"};
    static constexpr Mvc::Note<std::optional<std::string>> LOADING_FINISH{"CoreNotes.LoadingFinish"};
    static constexpr Mvc::Note<std::shared_ptr<LoadingProgressVO>> LOADING_PROGRESS_INFO{
        "CoreNotes.LoadingProgressInfo"};
    // The open loading indicator offers a cancel (its button and Escape) that
    // sends the body's notification once; none withdraws the offer. The
    // offer ends with the indicator.
    static constexpr Mvc::Note<std::shared_ptr<NotificationParams>> LOADING_CANCEL_OFFER{
        "CoreNotes.LoadingCancelOffer"};
    // The change notes carry a CameraTargetVO, while the request notes further down carry a
    // CameraTargetParams; the two bodies are not interchangeable.
    static constexpr Mvc::Note<std::shared_ptr<CameraTargetVO>> CAMERA_TARGET_CHANGE{"CoreNotes.CameraTargetChange"};
    static constexpr Mvc::Note<std::shared_ptr<CameraTargetVO>> CAMERA_TARGET_CHANGE_LIMITS{
        "CoreNotes.CameraTargetChangeLimits"};
    static constexpr Mvc::Note<std::shared_ptr<CameraTargetVO>> CAMERA_ANGLE_CHANGE{"CoreNotes.CameraAngleChange"};
    static constexpr Mvc::Note<bool> CAMERA_IGNORE_INPUT{"CoreNotes.CameraIgnoreInput"};
    static constexpr Mvc::Note<std::shared_ptr<CameraTargetParams>> REQUEST_CAMERA_TARGET_BY_VIEW{
        "CoreNotes.RequestCameraTargetByView"};
    static constexpr Mvc::Note<std::shared_ptr<CameraTargetParams>> REQUEST_CAMERA_TARGET_BY_PART_TYPE{
        "CoreNotes.RequestCameraTargetByPartType"};
    static constexpr Mvc::Note<std::shared_ptr<CameraTargetParams>> REQUEST_CAMERA_TARGET_BY_CAT_TYPE{
        "CoreNotes.RequestCameraTargetByCatType"};
    static constexpr Mvc::Note<std::shared_ptr<CameraTargetParams>> REQUEST_CAMERA_TARGET_BY_PRESET_ID{
        "CoreNotes.RequestCameraTargetByPresetId"};
    static constexpr Mvc::Note<std::shared_ptr<CameraTargetParams>> REQUEST_DEFAULT_CAMERA_TARGET{
        "CoreNotes.RequestDefaultCameraTarget"};
    static constexpr Mvc::Note<std::shared_ptr<CameraTargetParams>> REQUEST_CAMERA_TARGET_BY_ARTIST{
        "CoreNotes.RequestCameraTargetByArtist"};
    static constexpr Mvc::Note<std::shared_ptr<SoundPlayParams>> PLAY_SOUND{"CoreNotes.PlaySound"};
    // Body: the audio feature's record of a part's sound.
    static constexpr Mvc::Note<std::shared_ptr<AudioFileParams>> REQUEST_AUDIO_FILE_STATE{
        "CoreNotes.RequestAudioFileState"};
    // Uses the same record type as the request, so State tells them apart: PLAY asks for playback,
    // PLAYING reports it.
    static constexpr Mvc::Note<std::shared_ptr<AudioFileParams>> AUDIO_FILE_STATE_CHANGED{
        "CoreNotes.AudioFileStateChanged"};
    static constexpr Mvc::Note<std::string> ENGINE_MESSAGE_RECEIVED{"CoreNotes.EngineMessageReceived"};
    static constexpr Mvc::Note<bool> APPLICATION_PAUSE_STATUS_CHANGED{"CoreNotes.ApplicationPauseStatusChanged"};

    // The command bindings; defined by the start-up (src/startup/notes), which
    // hands them to every ApplicationFacade.
    static void Register(Mvc::Facade& aFacade);
};
