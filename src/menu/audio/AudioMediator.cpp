/*
 * Sound notifications come in here and leave as calls on the audio component, which is found in
 * the scene and held by a reference that can be empty. Segment music takes a round trip: a segment
 * change drops the held bundle, TrySegmentMusic asks the asset queue for the new one, and the
 * result handler stores it and calls TrySegmentMusic again to play the clip. The same bundle
 * supplies the clips for the part sound preview, which takes turns with the music. Handlers do
 * nothing to the sound while there is no view.
 */
#include "src/menu/audio/AudioMediator.h"

#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/AudioFileParams.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/menu/audio/AudioContainerBehavior.h"
#include "src/core/notes/ApplicationNotes.h"
#include "src/services/AudioSettingAccess.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/AudioClip.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

#include <cmath>

AudioMediator::AudioMediator() : CoreViewMediator(NAME, VIEW_NAME, VIEW_PATH)
{}

void AudioMediator::RegisterHandlers(Handlers& aHandlers)
{
    CoreViewMediator::RegisterHandlers(aHandlers);
    // The request for an application state change gets an empty handler, so hearing it has no
    // effect here.
    aHandlers.On(ApplicationNotes::SEGMENT_CHANGED, &AudioMediator::HandleSegmentChanged)
        .On(ApplicationNotes::AUDIO_OPTION_CHANGED, &AudioMediator::HandleAudioOptionChanged)
        .On(CoreNotes::PLAY_SOUND, &AudioMediator::HandlePlaySound)
        .On(CoreNotes::REQUEST_AUDIO_FILE_STATE, &AudioMediator::HandleAudioFileRequest)
        .On(ApplicationNotes::CROSSFADE_SOUND, &AudioMediator::HandleCrossfade)
        .On(ApplicationNotes::STOP_ALL_SOUNDS, &AudioMediator::HandleStopAllSounds)
        .On(ApplicationNotes::ENVIRONMENT_LOADED, &AudioMediator::HandleEnvironmentLoaded)
        .On(ApplicationNotes::SEGMENT_MUSIC_ASSETS_RESULT, &AudioMediator::HandleSegmentMusicAssets)
        .On(ApplicationNotes::REQUEST_APPLICATION_STATE_CHANGE, [] {});
}

void AudioMediator::InstantiateComponent()
{
    AudioContainerBehavior* view = FindView<AudioContainerBehavior>();
    // A view already held is kept, so calling this again does not replace it. When none is found
    // the reference stays empty and HandleProductDataLoaded tries once more.
    if (!_View && view) {
        _View = view;
    }
}

void AudioMediator::OnRemove()
{
    // The view lives on; it must not call back into a removed mediator.
    if (AudioContainerBehavior* view = _View.Get()) {
        view->OnVolumeChange.RemoveListener(_volumeListener);
        view->OnAudioFileStateChange.RemoveListener(_fileListener);
    }
    _subscribed = false;
    CoreViewMediator::OnRemove();
}

void AudioMediator::HandleProductDataLoaded()
{
    if (!_View) {
        InstantiateComponent();
    }
    AudioContainerBehavior* view = _View.Get();
    Mvc::Facade* facade = GetFacade();
    auto* settings = facade ? facade->RetrieveProxy<AudioSettingAccess>(AudioSettingAccess::PROXY_NAME) : nullptr;
    if (!view || !settings) {
        return;
    }
    const bool audioOn = settings->GetAudioOn();
    // The flag is set in both cases before anything is loaded or played, since TrySegmentMusic
    // reads it back through GetIsMuted.
    view->SetIsMuted(!audioOn);
    if (audioOn) {
        view->LoadSounds();
        // This goes out as a notification and comes back through HandlePlaySound, the same path
        // other senders use.
        SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(AudioContainerBehavior::MUSIC_KEY,
                                                                                  false, "", "Music", -1.0f));
    } else {
        view->MuteAllSounds(true);
    }
    // Product data can load more than once. The flag keeps a second pass from adding the listeners
    // again, which would stop sounds and report file states twice. The returned ids are kept
    // because OnRemove needs them to detach the lambdas, which capture this mediator.
    if (!_subscribed) {
        _subscribed = true;
        _volumeListener = view->OnVolumeChange.AddListener(
            [this](const std::string& aLabel, float aLevel) { OnVolumeChange(aLabel, aLevel); });
        _fileListener = view->OnAudioFileStateChange.AddListener(
            [this](const std::shared_ptr<AudioFileParams>& aParams) { OnAudioFileStateChange(aParams); });
    }
}

void AudioMediator::OnVolumeChange(const std::string& aLabel, float aLevel)
{
    AudioContainerBehavior* view = _View.Get();
    // Only the master level counts: another channel faded to silence keeps its sounds loaded. The
    // level is a float, so it is compared within 0.0001 of -80. For example -80.00005 matches,
    // while -79.5, still on the way down, does not. Playback is stopped before the clips are
    // unloaded.
    if (view && aLabel == "Master" && std::abs(aLevel - AudioContainerBehavior::SILENT_LEVEL) < 1e-4f) {
        view->StopAllSounds();
        view->UnloadSounds();
    }
}

void AudioMediator::OnAudioFileStateChange(const std::shared_ptr<AudioFileParams>& aParams)
{
    if (aParams) {
        SendNotification(CoreNotes::AUDIO_FILE_STATE_CHANGED, aParams);
    }
}

void AudioMediator::HandlePlaySound(const std::shared_ptr<SoundPlayParams>& aParams)
{
    if (AudioContainerBehavior* view = _View.Get(); view && aParams) {
        // Only the sound name and the random flag are used; group, channel and level matter to
        // HandleCrossfade alone. The result of Play is dropped, so a sender is not told when
        // nothing was played.
        view->Play(aParams->sndName, aParams->random);
    }
}

void AudioMediator::HandleCrossfade(const std::shared_ptr<SoundPlayParams>& aParams)
{
    if (AudioContainerBehavior* view = _View.Get(); view && aParams) {
        view->Crossfade(aParams->group, aParams->sndName, aParams->random, aParams->channel, aParams->channelLevel);
    }
}

void AudioMediator::HandleStopAllSounds()
{
    if (AudioContainerBehavior* view = _View.Get()) {
        view->StopAllSounds();
    }
}

void AudioMediator::HandleEnvironmentLoaded(const std::optional<std::string>& aSceneName)
{
    // A segment scene names itself; only the city comes without a body.
    if (AudioContainerBehavior* view = _View.Get(); view && !aSceneName) {
        view->AttachSFXToWorldMapComponents();
    }
}

void AudioMediator::HandleAudioOptionChanged(bool aOn)
{
    AudioContainerBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    if (!aOn) {
        view->MuteAllSounds(true);
        return;
    }
    view->MuteAllSounds(false);
    // Reaching the silent master level unloads the sounds (see OnVolumeChange), so they have to be
    // loaded again before any music can start. Inside a segment the music comes from its bundle,
    // otherwise the view reloads the last music it had.
    view->LoadSounds();
    const auto& segment = GetCurrentSegment();
    if (segment && segment->SegmentID != Segments::NONE) {
        TrySegmentMusic();
    } else {
        view->ReloadLastMusic();
    }
}

void AudioMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment)
{
    // The segment has to be stored first, because TrySegmentMusic and the bundle request read it
    // through GetCurrentSegment.
    SetSegmentParameters(aSegment);
    // Dropping the old bundle makes TrySegmentMusic request the new one. If it stayed, the new
    // segment's clip would be looked up in the previous segment's bundle.
    _SceneAssets.Reset();
    AudioContainerBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    if (aSegment && aSegment->SegmentID != Segments::NONE) {
        view->DetachSFXWorldMapComponents();
        view->UnloadSounds();
        view->LoadSounds();
        TrySegmentMusic();
    } else {
        view->UnloadSound(AudioContainerBehavior::MUSIC_KEY);
        view->AttachSFXToWorldMapComponents();
    }
}

void AudioMediator::TrySegmentMusic()
{
    const auto& segment = GetCurrentSegment();
    if (!segment) {
        return;
    }
    // First call of the round trip: without a bundle it only sends the request and returns.
    // HandleSegmentMusicAssets calls again once the bundle is stored.
    if (!_SceneAssets) {
        RequestSegmentBundle();
        return;
    }
    AudioContainerBehavior* view = _View.Get();
    // The mute check comes after the bundle check, so the bundle is fetched even while muted.
    // Turning audio on later can then play from it without another request.
    if (!view || view->GetIsMuted()) {
        return;
    }
    // The clip name is built from the segment's name: a segment named "Road" needs an asset called
    // "Road_music". Without it the method returns before touching the current music.
    auto clip = GetClipFromBundle(segment->Name + "_music");
    if (!clip) {
        return;
    }
    view->Crossfade("Music", AudioContainerBehavior::MUSIC_KEY, false, "SegmentMusic", -1.0f);
    view->ReloadMusic(clip);
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(AudioContainerBehavior::MUSIC_KEY, false,
                                                                              "SegmentMusic", "Music", -1.0f));
}

bool AudioMediator::IsSegmentSceneAvailable(Segments aSegment)
{
    auto* assets = Retrieve<SegmentAssetsProxy>();
    return assets && assets->IsSceneAvailable(aSegment);
}

void AudioMediator::RequestSegmentBundle()
{
    const auto& segment = GetCurrentSegment();
    // Nothing is requested for a segment whose scene is not on the device, nor when the proxy is
    // absent. Such a segment gets no music from here.
    if (!segment || !IsSegmentSceneAvailable(segment->SegmentID)) {
        return;
    }
    const std::string bundle = SegmentAssetsProxy::GetSegmentAssetBundleName(segment->SegmentID);
    if (bundle.empty()) {
        return;
    }
    auto request = std::make_shared<AssetManagerRequest>();
    request->Type = AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD;
    request->AssetBundleNames = {bundle};
    // The queue answers with this notification, which RegisterHandlers ties to
    // HandleSegmentMusicAssets.
    request->CompleteNotification =
        std::make_shared<Mvc::Notification>(ApplicationNotes::SEGMENT_MUSIC_ASSETS_RESULT.GetName());
    SendNotification(AssetManagerNotes::ADD_REQUEST, request);
}

void AudioMediator::HandleSegmentMusicAssets(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    if (!aResult || aResult->AssetBundles.empty()) {
        return;
    }
    // A result may arrive after the segment changed again: only the current
    // segment's assets bundle is taken (its own request follows in the queue).
    const auto& segment = GetCurrentSegment();
    if (!segment || segment->SegmentID == Segments::NONE) {
        return;
    }
    Engine::AssetBundle* bundle = aResult->GetBundle(SegmentAssetsProxy::GetSegmentAssetBundleName(segment->SegmentID));
    if (!bundle) {
        return;
    }
    // The bundle must be stored before the call below, or TrySegmentMusic would find none and send
    // the same request again.
    _SceneAssets = Engine::Ref<Engine::AssetBundle>(bundle);
    TrySegmentMusic();
}

std::shared_ptr<Engine::AudioClip> AudioMediator::GetClipFromBundle(const std::string& aName)
{
    Engine::AssetBundle* bundle = _SceneAssets.Get();
    if (!bundle) {
        return nullptr;
    }
    auto clip = bundle->LoadAsset<Engine::AudioClip>(aName);
    // A missing asset is logged and returned as null. Callers treat that as a normal case: segment
    // music is left as it is, and a preview request ends the preview.
    if (!clip) {
        AppLogger::LogWarning("Cannot instantiate asset: {0}  in Bundle {1}", aName, bundle->GetName());
    }
    return clip;
}

void AudioMediator::HandleAudioFileRequest(const std::shared_ptr<AudioFileParams>& aParams)
{
    AudioContainerBehavior* view = _View.Get();
    if (!view || !aParams) {
        return;
    }
    const std::string file = AudioContainerBehavior::FILE_KEY;
    const std::string music = AudioContainerBehavior::MUSIC_KEY;
    // The reply reuses the requester's own object: its State is overwritten with MUTED, so whoever
    // still holds the object sees the change too.
    auto answerMuted = [&] {
        aParams->State = AudioFileState::MUTED;
        SendNotification(CoreNotes::AUDIO_FILE_STATE_CHANGED, aParams);
    };
    switch (aParams->State) {
    case AudioFileState::PLAY: {
        auto clip = GetClipFromBundle(aParams->Name);
        if (clip) {
            view->LoadSound(file, aParams->Name, 0, clip);
            // The music is paused only after the preview has really started. When Play refuses,
            // the music is left alone and the requester hears MUTED.
            if (view->Play(file, false)) {
                view->Pause(music);
            } else {
                answerMuted();
            }
        } else {
            // With no clip under that name, a preview still playing is ended and the music
            // resumes, with no MUTED answer.
            view->Stop(file);
            view->UnPause(music);
        }
        break;
    }
    case AudioFileState::UNPAUSE:
        // Same rule as for PLAY: the music gives way only if the file actually resumes.
        if (view->UnPause(file)) {
            view->Pause(music);
        } else {
            answerMuted();
        }
        break;
    case AudioFileState::PAUSE:
        // Pausing or stopping the preview hands the sound back to the music. PAUSE keeps the file
        // so that UNPAUSE can resume it.
        view->Pause(file);
        view->UnPause(music);
        break;
    case AudioFileState::STOP:
        view->Stop(file);
        view->UnPause(music);
        break;
    default:
        break;
    }
}
