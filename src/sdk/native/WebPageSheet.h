#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "engine/services/Desktop.h"
#include "sdk/webview/WebView.h"

namespace sarveth {

// Stands for a page that is open in the browser. The client cannot see the browser, so closing the sheet is what
// closes the page. It lies above the popups, as a web view would.
class WebPageSheet final : public Behaviour {
public:
    void Show(const QString& address, WebViewDelegate report);
    // Adds a return address to the page's, and closes by itself when the browser brings the outcome there.
    void ShowPayPage(const QString& address, WebViewDelegate report);

private:
    void Awake() override;
    void EarlyUpdate() override;
    bool OpenPage(const QString& address, BrowserFailure failure);
    void OnClickReopen();
    void OnClickClose();
    void Close();

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textHost);
    UI_FIELD(Label, _textHint);
    UI_FIELD(Button, _buttonReopen);
    UI_FIELD(Button, _buttonDone);

    QString _address; // may carry a payment token
    BrowserFailure _failure = BrowserFailure::Tell;
    WebViewDelegate _report;
};

} // namespace sarveth
