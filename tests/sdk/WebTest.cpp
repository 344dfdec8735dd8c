/*
 * Checks the SDK's web pages in two parts: the sheets and the states they report, and the web
 * shop, whose payments come back over HTTP. In the first part a page runs either through the
 * desktop's browser and sheet or through a FakePlugin whose messages the test sends. In the second
 * the test plays the browser: it takes the opened address, visits it and waits for the purchase
 * answer. The callbacks write into fixture members, so each test sees what was reported and how
 * often.
 */
#include "tests/sdk/SdkTest.h"

#include "engine/services/Desktop.h"
#include "engine/services/Http.h"
#include "engine/services/Terms.h"
#include "sdk/iap/IAP.h"

#include <QUrlQuery>

namespace {

using enum WebState;
using States = std::vector<WebState>;

class WebViewTest : public SdkTest {
protected:
    States Heard() {
        Settle();
        // Takes the states out and leaves the collector empty, so each comparison covers only what
        // came since the last one. The object itself stays where it is, and the callbacks pointing
        // to it remain valid.
        return std::exchange<States>(states, {});
    }

    void Offer(const QString& promotions) {
        // Lifts what an earlier command set up before the new answer is given. The promotions go
        // as one word of a list, so their JSON needs no quoting.
        driver.Switch({"resume"});
        driver.Switch({"answer", "backend/RunFunction", "data.result=" + promotions});
    }

    Answers<WebState> states;
};

TEST_F(WebViewTest, APageOpensInTheBrowserWhileTheSheetWaits) {
    Start();
    WebView::ShowWebView("https://news.example.com/today?id=1", states.Callback());
    driver.Run("opened https://news.example.com/today?id=1\n expect _textHost news.example.com");
    EXPECT_EQ(Heard(), States{Open});
    driver.Run("shot shots/web_page_sheet.png\n tap _buttonReopen");
    // The button opens the address in the browser again, which makes two openings for one sheet
    // and reports no further state.
    EXPECT_EQ(driver.OpenedAddresses().size(), 2);

    WebView::ShowWebView(WebViewMode::Right, {});
    driver.Run("opened */site/TermsOfService\n key Escape");
    EXPECT_EQ(Heard(), States{}) << "the key closes only the front sheet";
    driver.Run("tap _buttonDone\n gone WebPageSheet");
    EXPECT_EQ(Heard(), States{Close});
    // The desktop logs a page's states as the phone plug-in does.
    EXPECT_EQ(LastEvent("sarveth_webview_close").keys(), QStringList({"GameCode", "Location"}));
    EXPECT_EQ(LastEvent("sarveth_webview_close")["Location"].toString(), "Browser");
}

TEST_F(WebViewTest, APageThatCannotBeShownFailsAndCloses) {
    Start();
    // A browser that refuses every address: the caller hears Fail and then Close, so code that
    // waits for the page to close still goes on.
    Desktop::ReplaceBrowser([](const QUrl&) { return false; });
    WebView::ShowWebView("https://example.com", states.Callback());
    EXPECT_EQ(Heard(), (States{Fail, Close}));
    EXPECT_FALSE(driver.Sees("WebPageSheet"));

    // With a phone's plug-in in place, these addresses must be turned down before the plug-in is
    // asked, with the same two states as above.
    const auto& plugin = Install<FakePlugin>(Services::Get().plugin);
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "intent://pay", "/bin/sh", ""}) {
        WebView::ShowWebView(address, {}, states.Callback());
        EXPECT_EQ(Heard(), (States{Fail, Close})) << address;
    }
    EXPECT_TRUE(plugin.pages.empty());
}

TEST_F(WebViewTest, PromotionsFollowEachOtherAndCloseOnce) {
    Start();
    SignIn();
    WebView::ShowWebView(WebViewMode::Promotion, {}, states.Callback());
    EXPECT_EQ(Heard(), States{Close}) << "there are none";

    // The second address is no web page and is skipped, so three of the four are shown.
    Offer(
        R"([{"url":"https://a.example"},{"url":"file:///b"},{"url":"https://c.example"},{"url":"https://d.example"}])");
    // The second run shows that closing the promotions does not use them up.
    for (int run = 0; run < 2; ++run) {
        WebView::ShowWebView(WebViewMode::Promotion, {}, states.Callback());
        for (const QString host : {"a.example", "c.example"})
            driver.Run("expect _textHost " + host + "\n tap _buttonDone");
        driver.Run("expect _textHost d.example");
        // Three pages have opened and two have closed by now, yet the caller has heard a single
        // Open; Close comes with the last page.
        EXPECT_EQ(Heard(), States{Open});
        driver.Run("tap _buttonDone\n gone WebPageSheet");
        EXPECT_EQ(Heard(), States{Close});
    }
}

TEST_F(WebViewTest, LooksUpOnePromotion) {
    Start();
    SignIn();
    const auto lookUp = [&] { return Ask<PromotionInfoData>([](auto done) { WebView::GetPromotionURL("7", done); }); };
    EXPECT_FALSE(lookUp().isGetURl);
    driver.Run(
        "sandbox last backend/RunFunction name=GetPromotionData parameters.language=en parameters.promotionId=7");

    Offer(R"({"title":"Spring","url":"https://a.example"})");
    // This language changes two things: the backend function becomes GetPromotionSollu, and the
    // language is sent in small letters, where the plug-in gets zh-rCN.
    WebView::SetWebViewLanguage("SolluCN");
    const PromotionInfoData found = lookUp();
    EXPECT_TRUE(found.isGetURl);
    EXPECT_EQ(found.url, "https://a.example");
    driver.Run("sandbox last backend/RunFunction name=GetPromotionSollu parameters.language=zh-rcn");
}

TEST_F(WebViewTest, SpeaksThePhonePluginsFormats) {
    driver.SetSetting("system", "android");
    const auto& plugin = Install<FakePlugin>(Services::Get().plugin);
    Start();
    // Names are matched without regard to case, but the result keeps the phone's spelling:
    // "ZH-RTW" becomes "zh-rTW".
    for (const auto& [given, passed] :
         {std::pair{"JP", "ja"}, {"ZH-RTW", "zh-rTW"}, {"sollucn", "zh-rCN"}, {"KO", "ko"}}) {
        WebView::SetWebViewLanguage(given);
        EXPECT_EQ(plugin.language, passed);
    }
    WebView::ShowWebView("https://example.com", {.ShowFullScreen = false, .ShowNotToday = false}, states.Callback());
    // The settings are compared as text, so the order of the keys counts too. ShowNotToday arrives
    // as SetNotShowToday.
    EXPECT_EQ(plugin.pages.at(0).settings, R"({"SetShowDim":true,"SetShowControlPanel":true,"SetNotShowToday":false,)"
                                           R"("SetFloatingBack":true,"SetShowTitleBar":true})");

    // An empty text, an array, two numbers without a state and a state without a number: none may
    // reach the callback, so Heard below returns the played states alone.
    for (const char* stray : {"", "[1]", R"({"callBackNum":"2"})", R"({"callBackNum":"-2147483648"})",
                              R"({"WebViewState":"1","WebLocation":"PCWeb_Promotion"})"})
        NativePlugin::Send("SarvethGameObject", "Callback", stray);
    const States played{Open, WebPurchaseSuccess, WebState{9}};
    for (const WebState state : played)
        plugin.Play(state);
    EXPECT_EQ(Heard(), played);
    EXPECT_EQ(LastEvent("sarveth_webview_open").keys(), QStringList({"GameCode", "Location"}));
    // This event spells its keys in small letters, unlike the open event above; the difference is
    // part of the format.
    EXPECT_EQ(LastEvent("sarveth_webview_webpurchase_success").keys(), QStringList({"gamecode", "location"}));
}

class WebShopTest : public SdkTest {
protected:
    void SetUp() override {
        Start();
        SignIn();
        IAP::SetMarketStore(StoreOption::WebReal);
    }

    QString OpenPayPage() {
        IAP::OpenWebShop({}, answers.Callback());
        // The address is read only once the sheet is up; before that the last opened address could
        // be missing or belong to an earlier page.
        driver.Until("WebPageSheet");
        return driver.OpenedAddresses().last();
    }

    // Plays the browser, redirects included.
    HttpResponse Visit(const QString& address) {
        const Pending<HttpResponse> call = Http::Get(address);
        // Frames keep running while the request is out, which a blocking wait would prevent; the
        // return address can answer only while the game runs. The Settle after it leaves time for
        // the purchase to be checked with the backend.
        driver.Until([&] { return call.IsDone(); }, "the page");
        Settle();
        return call.Value();
    }

    static QString Argument(const QString& address, const QString& name) {
        // The return address is itself encoded inside the page's query and has to be decoded
        // before it can be visited.
        return QUrlQuery(QUrl(address)).queryItemValue(name, QUrl::FullyDecoded);
    }

    Answers<IAPResult> answers;
};

TEST_F(WebShopTest, APaymentComesBackThroughItsOneTimeAddress) {
    const QString page = OpenPayPage();
    const QString back = Argument(page, "return_url");
    EXPECT_TRUE(page.contains("/pay/real/paystation3/?access_token="));
    for (const QString language : {"KO", "EN"}) {
        Terms::SetLanguage(language);
        driver.Shot("shots/web_pay_sheet_" + language + ".png");
    }

    // A wrong last character gives 404 and no purchase answer, and the right address stays open
    // for the payment below.
    EXPECT_EQ(Visit(back.chopped(1) + "x?status=paid").status, 404);
    EXPECT_TRUE(answers.empty());

    // Choosing to pay leads the visit on to the return address, which answers with the closing
    // page; the sheet then goes without a tap.
    EXPECT_TRUE(Visit(page + "&choice=pay").body.contains("return to the game"));
    EXPECT_FALSE(driver.Sees("WebPageSheet"));
    // Status 0 means no HTTP answer at all, unlike the 404 before: the address has been shut after
    // its one use, and the count below shows that no second answer was given.
    EXPECT_EQ(Visit(back + "?status=paid").status, 0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(Codes(answers[0]), "Success 600000");
    const WebPurchaseData item = answers[0].WebTransactionList.at(0);
    EXPECT_EQ(item.ItemID, "jewels_60");

    // The purchase stays among the remaining transactions until it is consumed. The first call
    // removes it, and the second finds nothing and fails.
    const auto consume = [&](auto done) { IAP::ConsumeWebTestItem(item.ItemInstanceID, done); };
    EXPECT_EQ(Ask<IAPResult>(IAP::GetWebRemainTransactions).WebTransactionList.size(), 1u);
    EXPECT_EQ(Codes(Ask<IAPResult>(consume)), "Success 600000");
    EXPECT_EQ(Codes(Ask<IAPResult>(consume)), "IAPConsumeFail 609004");
    EXPECT_TRUE(Ask<IAPResult>(IAP::GetWebRemainTransactions).WebTransactionList.empty());
    // Neither the payment token nor the path of the return address may be written to the log or
    // the events.
    ExpectNeverLogged({Argument(page, "access_token"), QUrl(back).path()});
}

TEST_F(WebShopTest, ClosingTheSheetGivesNoAnswerAndShutsTheAddress) {
    IAP::SetMarketStore(StoreOption::WebQA);
    const QString page = OpenPayPage();
    EXPECT_TRUE(page.contains("/pay/qa/"));
    driver.Run("tap _buttonDone\n gone WebPageSheet");
    // Closing the sheet shuts the return address as well, so a payment finished later in the
    // browser gets no connection and the callback stays silent.
    EXPECT_EQ(Visit(Argument(page, "return_url") + "?status=paid").status, 0);
    EXPECT_TRUE(answers.empty());
}

TEST_F(WebShopTest, EachFailureHasItsOwnCode) {
    Visit(OpenPayPage() + "&choice=cancel");
    // A cancelled payment is answered without asking the backend about a purchase.
    driver.Run("sandbox received backend/GetPurchase 0");
    for (const QString call : {"GetPurchase", "GetInventory"}) {
        // The resume lifts the refusal of the round before, so each round fails at one call only:
        // first GetPurchase, then GetInventory.
        driver.Run("sandbox resume\n sandbox refuse backend/" + call + " 1000");
        Visit(OpenPayPage() + "&choice=pay");
    }
    // GetInventory is still refused from the last round, which makes this query fail.
    answers.push_back(Ask<IAPResult>(IAP::GetWebRemainTransactions));

    // These two purchases fail before there is a page to visit, so Ask can wait for the answer
    // directly.
    const auto buy = [&] { answers.push_back(Ask<IAPResult>([](auto done) { IAP::OpenWebShop({}, done); })); };
    Desktop::ReplaceBrowser([](const QUrl&) { return false; });
    buy();
    driver.Run("sandbox refuse backend/GetPaymentToken 1000");
    buy();

    std::vector<std::string> codes;
    std::ranges::transform(answers, std::back_inserter(codes), Codes);
    // In the order of the steps above: cancelled, GetPurchase refused, GetInventory refused,
    // remaining transactions refused, no browser, no payment token. The first and the fifth share
    // a code.
    EXPECT_EQ(codes, (std::vector<std::string>{"IAPPurchaseFail 604005", "IAPCanNotGetProduct 601000",
                                               "IAPCanNotGetWebPurcahseData 601000", "Fail 600000",
                                               "IAPPurchaseFail 604005", "IAPGetTokenFailed 601000"}));
}

} // namespace
