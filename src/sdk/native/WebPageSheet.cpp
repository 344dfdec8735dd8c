/*
 * Opens an address in the browser and reports the page's states to one delegate, which both entry
 * points store before they do anything else. A page that opens reports Open, and Close when the
 * sheet is closed. The pay page adds an outcome before the Close, brought by the browser's visit
 * to a loopback address. Close tests IsBeingDestroyed, so a second call reports nothing.
 */
#include "sdk/native/WebPageSheet.h"

#include "engine/Input.h"
#include "engine/services/Desktop.h"
#include "engine/services/LoopbackReturn.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"
#include "sdk/Services.h"

namespace sarveth {

REGISTER_BEHAVIOUR(WebPageSheet);

void WebPageSheet::Awake() {
    _buttonReopen.OnClick(this, &WebPageSheet::OnClickReopen);
    _buttonDone.OnClick(this, &WebPageSheet::OnClickClose);
}

// Early, so that the screen behind does not act on the same key.
void WebPageSheet::EarlyUpdate() {
    // TakeBack is asked last, so that a sheet that is covered by another, or is already going,
    // does not use up the key.
    if (!IsBeingDestroyed() && Root().Parent().Children().back() == Root() && Input::TakeBack())
        Close();
}

void WebPageSheet::Show(const QString& address, WebViewDelegate report) {
    _report = std::move(report);
    if (!OpenPage(address, BrowserFailure::Tell))
        Close();
}

void WebPageSheet::ShowPayPage(const QString& address, WebViewDelegate report) {
    _report = std::move(report);
    _textTitle.SetTerm("web_pay_title");
    _textHint.SetTerm("web_pay_hint");
    _buttonDone.Caption().SetTerm("common_close");

    const auto finish = [this](bool paid) {
        // The sheet may have been closed before the visit comes; Close has then been reported, and
        // no outcome may follow it.
        if (IsBeingDestroyed())
            return;
        _report(paid ? WebState::WebPurchaseSuccess : WebState::WebPurchaseFail);
        Close();
    };
    // Listening comes first, because the page's address has to contain the loopback one. That is
    // added with "&", so the given address must already have a query. Without a listener no page
    // is opened.
    const std::optional<LoopbackReturn> back = LoopbackReturn::Listen(Terms::Get("web_pay_return"));
    // The pay page's address carries the payment's token, and the shop tells of a payment that failed.
    if (!back ||
        !OpenPage(address + "&return_url=" + QUrl::toPercentEncoding(back->address), BrowserFailure::CallerTells))
        return finish(false);
    back->visit.Then(this, [finish](const QUrlQuery& query) { finish(query.queryItemValue("status") == "paid"); });
}

bool WebPageSheet::OpenPage(const QString& address, BrowserFailure failure) {
    _address = address;
    _failure = failure;
    _textHost.SetText(QUrl(address).host(QUrl::FullyEncoded));
    const bool opened = OpenUrl(address, failure);
    if (!opened)
        JQDebug::LogErr(kLog, "The browser could not be opened");
    _report(opened ? WebState::Open : WebState::Fail);
    return opened;
}

void WebPageSheet::OnClickReopen() {
    UIUtil::PlayClick();
    OpenUrl(_address, _failure);
}

void WebPageSheet::OnClickClose() {
    UIUtil::PlayClick();
    Close();
}

void WebPageSheet::Close() {
    if (IsBeingDestroyed())
        return;
    _report(WebState::Close);
    Destroy();
}

} // namespace sarveth
