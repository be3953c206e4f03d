#pragma once

#include "platform/mvc/Note.h"
#include "src/reviewtool/state/LoginState.h"

#include <memory>
#include <optional>
#include <string>

class AssetManagerRequestResult;
class Session;
class SessionItem;
class SessionItemStatusVO;
class SwitchSceneVO;
class UserVO;

namespace Mvc {
class Facade;
}

namespace ReviewTool {
class AppStateVO;
}

// The review tool's own notifications.
class BikeloftReviewToolNotes {
public:
    static constexpr const char* NAME = "BikeloftReviewToolNotes.";

    using State = std::shared_ptr<ReviewTool::AppStateVO>;
    using BundleResult = std::shared_ptr<AssetManagerRequestResult>;

    static constexpr Mvc::Note<State> APPLICATION_STATE_UPDATED{"BikeloftReviewToolNotes.ApplicationStateUpdated"};
    static constexpr Mvc::Note<State> SET_APPLICATION_STATE{"BikeloftReviewToolNotes.SetApplicationState"};
    static constexpr Mvc::Note<> LOAD_LOCALIZATION_DATA{"BikeloftReviewToolNotes.LoadLocalizationData"};
    static constexpr Mvc::Note<> LOAD_FEED_DATA{"BikeloftReviewToolNotes.LoadFeedData"};
    static constexpr Mvc::Note<> LOAD_MANIFEST{"BikeloftReviewToolNotes.LoadManifest"};
    static constexpr Mvc::Note<> MANIFEST_DATA_LOADED{"BikeloftReviewToolNotes.ManifestDataLoaded"};
    static constexpr Mvc::Note<> LOAD_ALL_MODELS{"BikeloftReviewToolNotes.LoadAllModels"};
    static constexpr Mvc::Note<std::string> LOAD_SEGMENT_SCENE{"BikeloftReviewToolNotes.LoadSegmentScene"};
    static constexpr Mvc::Note<> LOAD_ALL_SEGMENT_SCENES{"BikeloftReviewToolNotes.LoadAllSegmentScenes"};
    static constexpr Mvc::Note<std::string> SEGMENT_SCENE_CHANGED{"BikeloftReviewToolNotes.SegmentSceneChanged"};
    static constexpr Mvc::Note<BundleResult> SCENE_BUNDLE_LOAD_RESULT{"BikeloftReviewToolNotes.SceneBundleLoadResult"};
    static constexpr Mvc::Note<std::shared_ptr<SwitchSceneVO>> SWITCH_SEGMENT_SCENE{
        "BikeloftReviewToolNotes.SwitchSegmentScene"};
    static constexpr Mvc::Note<std::string> SEGMENT_SCENE_LOADED{"BikeloftReviewToolNotes.SegmentSceneLoaded"};
    static constexpr Mvc::Note<ReviewTool::LoginState> LOGIN_STATUS_CHANGED{
        "BikeloftReviewToolNotes.LoginStatusChanged"};
    // Body: an access token to store; without one the stored login is tested.
    static constexpr Mvc::Note<std::optional<std::string>> CHECK_LOGIN_STATUS{
        "BikeloftReviewToolNotes.CheckLoginStatus"};
    static constexpr Mvc::Note<std::shared_ptr<UserVO>> LOGIN_USER{"BikeloftReviewToolNotes.LogInUser"};
    static constexpr Mvc::Note<> LOGOUT_USER{"BikeloftReviewToolNotes.LogOutUser"};
    // None after a log-out.
    static constexpr Mvc::Note<std::shared_ptr<UserVO>> USER_CHANGED{"BikeloftReviewToolNotes.UserChanged"};
    static constexpr Mvc::Note<> REQUEST_UPDATE_SESSION_DATA{"BikeloftReviewToolNotes.RequestUpdateSessionData"};
    static constexpr Mvc::Note<std::shared_ptr<Session>> REQUEST_SELECT_SESSION{
        "BikeloftReviewToolNotes.RequestSelectSession"};
    // None keeps the current item.
    static constexpr Mvc::Note<std::shared_ptr<SessionItem>> REQUEST_SELECT_SESSION_ITEM{
        "BikeloftReviewToolNotes.RequestSelectSessionItem"};
    static constexpr Mvc::Note<std::shared_ptr<SessionItemStatusVO>> REQUEST_UPDATE_SESSION_ITEM_STATUS{
        "BikeloftReviewToolNotes.RequestUpdateSessionItemStatus"};
    // Body: the verdict.
    static constexpr Mvc::Note<std::string> REQUEST_SAVE_SESSION_ITEM_STATUS{
        "BikeloftReviewToolNotes.RequestSaveSessionItemStatus"};
    static constexpr Mvc::Note<std::shared_ptr<Session>> REQUEST_SESSION_FINISH{
        "BikeloftReviewToolNotes.RequestSessionFinish"};
    static constexpr Mvc::Note<std::shared_ptr<Session>> SELECTED_SESSION_CHANGED{
        "BikeloftReviewToolNotes.SelectedSessionChanged"};
    static constexpr Mvc::Note<std::shared_ptr<SessionItem>> SELECTED_SESSION_ITEM_CHANGED{
        "BikeloftReviewToolNotes.SelectedSessionItemChanged"};
    static constexpr Mvc::Note<std::shared_ptr<SessionItemStatusVO>> SESSION_ITEM_STATUS_UPDATED{
        "BikeloftReviewToolNotes.SessionItemStatusUpdated"};
    static constexpr Mvc::Note<std::shared_ptr<SessionItemStatusVO>> SESSION_ITEM_STATUS_CREATED{
        "BikeloftReviewToolNotes.SessionItemStatusCreated"};
    static constexpr Mvc::Note<> SESSION_FINISHED{"BikeloftReviewToolNotes.SessionFinished"};
    // Body: why the service did not conclude the session.
    static constexpr Mvc::Note<std::string> SESSION_FINISH_FAILED{"BikeloftReviewToolNotes.SessionFinishFailed"};
    // Body: the verdict whose post failed (it stays on its item as not saved).
    static constexpr Mvc::Note<std::shared_ptr<SessionItemStatusVO>> SESSION_ITEM_STATUS_POST_FAILED{
        "BikeloftReviewToolNotes.SessionItemStatusPostFailed"};
    static constexpr Mvc::Note<> REQUEST_ARTIST_CAMERA_SELECTED{"BikeloftReviewToolNotes.RequestArtistCameraSelected"};
    // Body: the service's or the transfer's message.
    static constexpr Mvc::Note<std::string> REVIEW_MANAGER_APIERROR{"BikeloftReviewToolNotes.ReviewManagerAPIError"};
    static constexpr Mvc::Note<> INPUT_KEYBOARD_RETURN_PRESSED{"BikeloftReviewToolNotes.InputKeyboardReturnPressed"};
    static constexpr Mvc::Note<BundleResult> MANDATORY_BUNDLES_LOAD_RESULT{
        "BikeloftReviewToolNotes.MandatoryBundlesLoadResult"};
    static constexpr Mvc::Note<BundleResult> MANDATORY_BUNDLES_DOWNLOAD_RESULT{
        "BikeloftReviewToolNotes.MandatoryBundlesDownloadResult"};

    static void Register(Mvc::Facade& aFacade);
};
