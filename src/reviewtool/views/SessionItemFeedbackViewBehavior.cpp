/*
 * Shows one feedback entry with its reviewer, date, comment and screenshot, and forwards its
 * buttons to callbacks by id. SetData fills the fields and, when the entry has files, starts a
 * coroutine that downloads the screenshot. A generation counter ties each download to the entry
 * that began it, so a late result is dropped after a change of entry or the end of the view.
 */
#include "src/reviewtool/views/SessionItemFeedbackViewBehavior.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/records/SessionItemStatusDataVO.h"
#include "src/reviewtool/records/SessionItemStatusFileVO.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"
#include "src/reviewtool/records/UserVO.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/InputFieldBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <ctime>

namespace ReviewTool {

namespace {

constexpr const char* SCREENSHOT_TYPE = "screenshot";

// Gives the day in the machine's local time zone, as in "05-03-2021". That takes 10 characters and
// a terminator, which fits the 16-byte buffer.
std::string FormatDate(ReviewTime aTime)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(aTime);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char text[16];
    std::strftime(text, sizeof(text), "%d-%m-%Y", &parts);
    return text;
}

} // namespace

void SessionItemFeedbackViewBehavior::DescribeProperties(Engine::PropertyTable<SessionItemFeedbackViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("FeedbackImage", &SessionItemFeedbackViewBehavior::FeedbackImage)
        .Reference("NavigatonArea", &SessionItemFeedbackViewBehavior::NavigatonArea)
        .Reference("CounterText", &SessionItemFeedbackViewBehavior::CounterText)
        .Reference("ReviewerText", &SessionItemFeedbackViewBehavior::ReviewerText)
        .Reference("DateText", &SessionItemFeedbackViewBehavior::DateText)
        .Reference("RightButton", &SessionItemFeedbackViewBehavior::RightButton)
        .Reference("LeftButton", &SessionItemFeedbackViewBehavior::LeftButton)
        .Reference("SubmitButton", &SessionItemFeedbackViewBehavior::SubmitButton)
        .Reference("CancelButton", &SessionItemFeedbackViewBehavior::CancelButton)
        .Reference("InputComment", &SessionItemFeedbackViewBehavior::InputComment);
}

void SessionItemFeedbackViewBehavior::OnStart()
{
    Engine::Ref<SessionItemFeedbackViewBehavior> self(this);
    // All four buttons share one handler and are told apart by the id each sends; a button missing
    // from the template is skipped.
    for (BigIconButtonBehavior* button :
         {RightButton.Get(), LeftButton.Get(), SubmitButton.Get(), CancelButton.Get()}) {
        if (!button)
            continue;
        button->OnClick.AddListener([self](const std::string& aId) {
            if (SessionItemFeedbackViewBehavior* view = self.Get())
                view->OnButtonClickHandler(aId);
        });
    }
}

void SessionItemFeedbackViewBehavior::OnDestroy()
{
    // Runs before the base class tears down, so the request is aborted and its coroutine will find
    // a newer generation.
    StopDownload();
    CoreViewBehavior::OnDestroy();
}

void SessionItemFeedbackViewBehavior::SetData(const std::shared_ptr<SessionItemStatusVO>& aEntry, int aPosition,
                                              int aTotal, bool aNew)
{
    // Stored even when null, since submit hands this entry back to the owner.
    feedbackData = aEntry;
    if (!aEntry)
        return;
    // A new entry has no neighbours to page through, so the navigation area is hidden.
    SetActive(NavigatonArea.Get(), !aNew);
    SetText(CounterText.Get(), std::to_string(aPosition) + "/" + std::to_string(aTotal));
    SetText(ReviewerText.Get(), aEntry->creator ? aEntry->creator->fullName : std::string());
    SetText(DateText.Get(), FormatDate(aEntry->updatedDate));
    // Positions count from 1: at 1 of 3 just the right button works, at 3 of 3 just the left, and
    // at 1 of 1 neither.
    SetInteractable(RightButton.Get(), aPosition < aTotal);
    SetInteractable(LeftButton.Get(), aPosition > 1);
    if (InputFieldBehavior* input = InputComment.Get())
        input->SetData({{"text", aEntry->comment}});
    if (aEntry->data && aEntry->data->files) {
        GetFeedbackScreenshot();
    } else {
        // Without files, an earlier entry's download must still be stopped, or its picture would
        // appear under this entry.
        StopDownload();
        SetImage(nullptr);
    }
}

void SessionItemFeedbackViewBehavior::SetActive(Engine::GameObject* aObject, bool aActive)
{
    if (aObject)
        aObject->SetActive(aActive);
}

void SessionItemFeedbackViewBehavior::SetText(UI::Text* aText, const std::string& aValue)
{
    if (aText)
        aText->SetText(aValue);
}

void SessionItemFeedbackViewBehavior::SetInteractable(BigIconButtonBehavior* aButton, bool aInteractable)
{
    if (aButton)
        aButton->SetInteractable(aInteractable);
}

std::string SessionItemFeedbackViewBehavior::GetScreenshotAddress(const SessionItemStatusVO& aEntry)
{
    if (!aEntry.data || !aEntry.data->files)
        return {};
    // The first screenshot with both a path and a name wins. The two are joined as they are, so
    // the path has to bring its own trailing separator.
    for (const SessionItemStatusFileVO& file : *aEntry.data->files)
        if (file.fileType == SCREENSHOT_TYPE && !file.filePath.empty() && !file.fileName.empty())
            return file.filePath + file.fileName;
    return {};
}

void SessionItemFeedbackViewBehavior::GetFeedbackScreenshot()
{
    // A slow download of an earlier entry must not land on this one.
    StopDownload();
    // The old picture goes at once, so the image stays blank while loading and also when the
    // address is empty, refused or fails to load.
    SetImage(nullptr);
    const std::string address = feedbackData ? GetScreenshotAddress(*feedbackData) : std::string();
    if (address.empty())
        return;
    if (!ReviewManagementProxy::IsAllowedAddress(address))
        return;
    _downloadAddress = address;
    // StopDownload has already moved the counter on, and this raises it again for the new
    // download. If an earlier one ran as generation 2, the next entry makes it 3 on stopping and 4
    // on starting, so the earlier coroutine no longer matches.
    StartCoroutine(
        DownloadScreenshot(Engine::Ref<SessionItemFeedbackViewBehavior>(this), address, ++_downloadGeneration));
}

void SessionItemFeedbackViewBehavior::StopDownload()
{
    // Raised before the abort, so a coroutine that resumes because of it already sees itself as
    // outdated.
    ++_downloadGeneration;
    if (Net::WebRequest* download = _download) {
        // Cleared before Abort, so nothing that runs during the abort finds the old pointer here.
        _download = nullptr;
        download->Abort();
    }
    _downloadAddress.clear();
}

// The address and the reference are taken by value because they must outlive the caller's locals
// while the coroutine is suspended. The view is reached through the reference and fetched again
// after the wait, as it may be gone by then.
Engine::Routine SessionItemFeedbackViewBehavior::DownloadScreenshot(Engine::Ref<SessionItemFeedbackViewBehavior> aSelf,
                                                                    std::string aAddress, int aGeneration)
{
    auto request = Net::WebRequest::Get(aAddress);
    request->SetTimeout(SCREENSHOT_TIMEOUT);
    // Connecting may not take longer than the whole request is allowed; a shorter connect timeout
    // already set is kept.
    request->SetConnectTimeout(std::min(SCREENSHOT_TIMEOUT, request->GetConnectTimeout()));
    request->SetMaxResponseBytes(SCREENSHOT_MAX_BYTES);
    // A redirect could lead anywhere the address check would have refused.
    request->SetFollowRedirects(false);
    // A borrowed pointer that lets StopDownload abort the request; the request itself is held by
    // this coroutine.
    if (SessionItemFeedbackViewBehavior* view = aSelf.Get())
        view->_download = request.get();
    co_await request->SendWebRequest();
    SessionItemFeedbackViewBehavior* view = aSelf.Get();
    // An outdated download leaves without touching _download, which may by now point to a newer
    // request.
    if (!view || view->_downloadGeneration != aGeneration)
        co_return;
    // Cleared before the request goes out of scope at the end of the coroutine, or a later
    // StopDownload would abort through a dangling pointer.
    view->_download = nullptr;
    view->_downloadAddress.clear();
    if (request->IsNetworkError() || request->IsHttpError())
        co_return;
    const std::string_view bytes = request->GetData();
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    view->SetImage(Render::Texture2D::LoadFromBytes(data));
}

// A null texture removes the sprite and sets the alpha to 0, which hides the image while its
// object stays active. A texture is shown whole, with the sprite's rectangle covering its full
// width and height.
void SessionItemFeedbackViewBehavior::SetImage(const std::shared_ptr<Render::Texture2D>& aTexture)
{
    UI::Image* image = FeedbackImage.Get();
    if (!image)
        return;
    std::shared_ptr<Render::Sprite> sprite;
    if (aTexture)
        sprite = Render::Sprite::Create(aTexture,
                                        Engine::Rect{0.0f, 0.0f, static_cast<float>(aTexture->GetWidth()),
                                                     static_cast<float>(aTexture->GetHeight())},
                                        glm::vec2(0.0f));
    image->SetSprite(sprite);
    Render::Color colour = image->GetColor();
    colour.a = sprite ? 1.0f : 0.0f;
    image->SetColor(colour);
}

std::string SessionItemFeedbackViewBehavior::GetComment() const
{
    const InputFieldBehavior* input = InputComment.Get();
    return input ? input->GetText() : std::string();
}

void SessionItemFeedbackViewBehavior::OnButtonClickHandler(const std::string& aButtonId)
{
    // The ids must match those the buttons send; any other id is ignored. Submit passes the entry
    // with the typed comment, while cancel passes just the comment.
    if (aButtonId == "right") {
        if (OnRightClick)
            OnRightClick();
    } else if (aButtonId == "left") {
        if (OnLeftClick)
            OnLeftClick();
    } else if (aButtonId == "submit") {
        if (OnSubmit)
            OnSubmit(feedbackData, GetComment());
    } else if (aButtonId == "cancel") {
        if (OnCancel)
            OnCancel(GetComment());
    }
}

} // namespace ReviewTool
