#include "platform/web/WebView.h"

namespace Web {

// Copies of the handlers: a handler may replace or drop itself, or the view.
void WebView::ReportMessage(const WebViewMessage& aMessage)
{
    if (MessageHandler handler = _onMessage)
        handler(aMessage);
}

void WebView::ReportLoadComplete(bool aSuccess, const std::string& aError)
{
    if (LoadHandler handler = _onLoadComplete)
        handler(aSuccess, aError);
}

void WebView::ReportJavaScriptFinished(const std::string& aResult)
{
    if (JavaScriptHandler handler = _onJavaScriptFinished)
        handler(aResult);
}

bool WebView::AskShouldClose()
{
    if (CloseHandler handler = _onShouldClose)
        return handler();
    return false;
}

} // namespace Web
