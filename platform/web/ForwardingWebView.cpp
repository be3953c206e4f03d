/*
 * Takes ownership of the inner view, which must not be null, and routes its reports through this
 * object, mostly via virtual hooks that derived views can override before handlers hear of them.
 */
#include "platform/web/ForwardingWebView.h"

namespace Web {

ForwardingWebView::ForwardingWebView(std::unique_ptr<WebView> aInner) : _inner(std::move(aInner))
{
    _inner->SetMessageHandler([this](const WebViewMessage& aMessage) { OnInnerMessage(aMessage); });
    _inner->SetLoadCompleteHandler(
        [this](bool aSuccess, const std::string& aError) { OnInnerLoadComplete(aSuccess, aError); });
    _inner->SetJavaScriptFinishedHandler([this](const std::string& aResult) { OnInnerJavaScriptFinished(aResult); });
    _inner->SetShouldCloseHandler([this] { return AskShouldClose(); });
}

} // namespace Web
