#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class BigIconButtonBehavior;
class InputFieldBehavior;
class SessionItemStatusVO;
namespace Engine {
class GameObject;
}
namespace Net {
class WebRequest;
}
namespace Render {
class Texture2D;
}
namespace UI {
class Image;
class Text;
} // namespace UI

namespace ReviewTool {

// The feedback dialog: one status entry of the current item at a time
// (reviewer, date, comment, screenshot), arrows through the history and the
// comment to submit or drop.
class SessionItemFeedbackViewBehavior : public Engine::ComponentT<SessionItemFeedbackViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionItemFeedbackViewBehavior> aTable);

    // The screenshot address comes from the service: only https (or the
    // local stand-in), a bounded size and time.
    static constexpr std::size_t SCREENSHOT_MAX_BYTES = 8u * 1024u * 1024u;
    static constexpr std::chrono::milliseconds SCREENSHOT_TIMEOUT{20000};

    // (comment)
    FreshOnCopy<std::function<void(const std::string&)>> OnCancel;
    // (shown entry, comment)
    FreshOnCopy<std::function<void(const std::shared_ptr<SessionItemStatusVO>&, const std::string&)>> OnSubmit;
    FreshOnCopy<std::function<void()>> OnRightClick;
    FreshOnCopy<std::function<void()>> OnLeftClick;
    Engine::Ref<UI::Image> FeedbackImage;
    Engine::Ref<Engine::GameObject> NavigatonArea;
    Engine::Ref<UI::Text> CounterText;
    Engine::Ref<UI::Text> ReviewerText;
    Engine::Ref<UI::Text> DateText;
    Engine::Ref<BigIconButtonBehavior> RightButton;
    Engine::Ref<BigIconButtonBehavior> LeftButton;
    Engine::Ref<BigIconButtonBehavior> SubmitButton;
    Engine::Ref<BigIconButtonBehavior> CancelButton;
    Engine::Ref<InputFieldBehavior> InputComment;
    std::shared_ptr<SessionItemStatusVO> feedbackData;

    void SetData(const std::shared_ptr<SessionItemStatusVO>& aEntry, int aPosition, int aTotal, bool aNew);
    static void SetActive(Engine::GameObject* aObject, bool aActive);
    static void SetText(UI::Text* aText, const std::string& aValue);
    static void SetInteractable(BigIconButtonBehavior* aButton, bool aInteractable);
    void GetFeedbackScreenshot();
    void SetImage(const std::shared_ptr<Render::Texture2D>& aTexture);
    std::string GetComment() const;
    void OnButtonClickHandler(const std::string& aButtonId);

    // filePath + fileName of the entry's first screenshot with both set; empty without.
    static std::string GetScreenshotAddress(const SessionItemStatusVO& aEntry);
    // A download running for an earlier entry.
    bool IsDownloading() const { return _download != nullptr; }
    const std::string& GetDownloadAddress() const { return _downloadAddress; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static Engine::Routine DownloadScreenshot(Engine::Ref<SessionItemFeedbackViewBehavior> aSelf, std::string aAddress,
                                              int aGeneration);
    void StopDownload();

    Net::WebRequest* _download = nullptr;
    std::string _downloadAddress;
    int _downloadGeneration = 0;
};

} // namespace ReviewTool
