#pragma once

#include "platform/web/WebView.h"

#include <memory>

namespace Web {

// A web view that hands everything to another one and reports what that one
// reports: the base of views that watch or change a part of the traffic.
class ForwardingWebView : public WebView {
public:
    explicit ForwardingWebView(std::unique_ptr<WebView> aInner);

    void AddMessageScheme(const std::string& aScheme) override { _inner->AddMessageScheme(aScheme); }
    bool Load(const std::string& aUrl) override { return _inner->Load(aUrl); }
    void Stop() override { _inner->Stop(); }
    std::string GetUrl() const override { return _inner->GetUrl(); }
    void Show() override { _inner->Show(); }
    void Hide() override { _inner->Hide(); }
    bool IsVisible() const override { return _inner->IsVisible(); }
    void SetInsets(const WebViewInsets& aInsets) override { _inner->SetInsets(aInsets); }
    WebViewInsets GetInsets() const override { return _inner->GetInsets(); }
    void SetTransparentBackground(bool aTransparent) override { _inner->SetTransparentBackground(aTransparent); }
    void CleanCache() override { _inner->CleanCache(); }
    void EvaluateJavaScript(const std::string& aScript) override { _inner->EvaluateJavaScript(aScript); }
    void SendPointerEvent(const WebPointerEvent& aEvent) override { _inner->SendPointerEvent(aEvent); }
    void SendKeyEvent(Input::KeyCode aKey, bool aDown) override { _inner->SendKeyEvent(aKey, aDown); }
    void SendText(const std::string& aText) override { _inner->SendText(aText); }
    std::shared_ptr<Render::Texture2D> GetTexture() override { return _inner->GetTexture(); }

    WebView& GetInner() { return *_inner; }

protected:
    // What the inner view reports, before it goes on to this view's handlers.
    virtual void OnInnerMessage(const WebViewMessage& aMessage) { ReportMessage(aMessage); }
    virtual void OnInnerLoadComplete(bool aSuccess, const std::string& aError) { ReportLoadComplete(aSuccess, aError); }
    virtual void OnInnerJavaScriptFinished(const std::string& aResult) { ReportJavaScriptFinished(aResult); }

private:
    std::unique_ptr<WebView> _inner;
};

} // namespace Web
