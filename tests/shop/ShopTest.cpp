#include "boot/AccountManager.h"
#include "boot/GameConfig.h"
#include "boot/GameSettingManager.h"
#include "engine/Widgets.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "shop/catalogue/ShopCatalogue.h"
#include "shop/rewards/WheelMotion.h"
#include "shop/store/IAPManager.h"
#include "tools/drive/Driver.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

TEST(StoreReceipt, TheAppStoresReceiptGoesInPiecesOfAThousandAndALastOneAlways) {
    const struct {
        qsizetype length;
        std::vector<qsizetype> pieces;
    } cases[] = {{2500, {1000, 1000, 500}}, {2000, {1000, 1000, 0}}, {0, {0}}, {999, {999}}};
    for (const auto& [length, pieces] : cases) {
        const QString text(length, 'r');
        const QStringList split = IAPManager::SplitString(text, 1000);
        std::vector<qsizetype> sizes;
        for (const QString& piece : split)
            sizes.push_back(piece.size());
        EXPECT_EQ(sizes, pieces) << length;
        EXPECT_EQ(split.join(QString()), text);
    }
}

TEST(StoreReceipt, PricesAndMarketsAreTheServersOwn) {
    for (const auto& [hundredths, sent] : {std::pair<int64_t, int32_t>{99, 99},
                                           {120'000, 120'000},
                                           {-5, 0},
                                           {int64_t{1} << 40, std::numeric_limits<int32_t>::max()}}) {
        sarveth::Product product;
        product.price = hundredths;
        EXPECT_EQ(IAPManager::PriceOf(product), sent) << hundredths;
    }
    using sarveth::StoreOption;
    EXPECT_EQ(IAPManager::MarketFor(_e_platform::android), StoreOption::GooglePlayStore);
    EXPECT_EQ(IAPManager::MarketFor(_e_platform::ios), StoreOption::AppleInAppStore);
    for (const _e_platform other :
         {_e_platform::pc, _e_platform::android_apk, _e_platform::ios_enterprise, _e_platform::none})
        EXPECT_EQ(IAPManager::MarketFor(other), StoreOption::WebReal);
}

TEST(ShopCatalogue, ANameIsThePlayersLanguageElseEnglishElseNothing) {
    const QString name = "1^Hoodie|x^broken|4|4^후드티";
    EXPECT_EQ(ShopCatalogue::LocalizeFor(name, 4), "후드티");
    EXPECT_EQ(ShopCatalogue::LocalizeFor(name, 3), "Hoodie");
    EXPECT_EQ(ShopCatalogue::LocalizeFor("2^連帽衫", 3), "");
    EXPECT_EQ(ShopCatalogue::LocalizeFor("plain", 1), "");
    EXPECT_EQ(ShopCatalogue::LocalizeFor("2^a^b", 2), "a");
}

class ShopAnswers : public testing::Test {
protected:
    void SetUp() override { driver.Run("include sign_in\n sandbox forget"); }

    void Push(const QString& words) { driver.Run("sandbox push " + words + "\n wait 1"); }
    int64_t Jewels() const { return AccountManager::Instance().GetCurrency(_e_currency::jewel); }

    Driver driver;
};

// The codes that the error boxes only log are no success: nothing is credited, shown or consumed.
TEST_F(ShopAnswers, OnlyZeroOneAndTwoCredit) {
    for (const int code : {-2105, -2037}) {
        Push(QString("Jewel_Shop_Xsolla_RES errCd=%1 product_id=jewels_60 data.jewel_cnt=60 "
                     "data.after_jewel_cnt=999 data.jewel_seq=90")
                 .arg(code));
        driver.Run("gone _diapurchaseSuccess 0\n gone _textMsg 0");
        EXPECT_EQ(Jewels(), 120);
        Push(QString("SYS_Coupon_RES errCd=%1").arg(code));
        driver.Run("gone _textMsg 0");
    }
    Push("Jewel_Shop_Xsolla_RES errCd=2 product_id=jewels_60 data.jewel_cnt=60 data.after_jewel_cnt=180 "
         "data.jewel_seq=91");
    driver.Run("expect _diapurchaseSuccess/_textDiamondCount 60\n tap _diapurchaseSuccess/_buttonOK");
    EXPECT_EQ(Jewels(), 180);

    Push("SYS_Coupon_RES errCd=-5611");
    driver.Run("expect _textMsg \"This coupon has reached its limit*\"\n tap _buttonConfirm\n gone _textMsg");
    Push("SYS_Coupon_RES errCd=0");
    driver.Run("expect _textMsg \"Your coupon has been redeemed.\"");
}

// The gold answer knows no other success than 0, and a refusal leaves the balances.
TEST_F(ShopAnswers, GoldIsBoughtOnlyOnZero) {
    driver.Run("sandbox balance jewels 1000\n wait 1\n sandbox refuse Gold_Shop_REQ 1 1");
    PopupManager::Instance().ShowAskGoldPurchasePopup(2, 1, 20, 5'000'000);
    driver.Run("tap _askGoldPurchase/_buttonOK\n until _purchaseFail\n"
               " expect _textPurchaseFail \"*(Error Code:1)\"\n tap _purchaseFail/_buttonOK\n gone _purchaseFail");
    EXPECT_EQ(Jewels(), 1000);
}

// No screen asks it, but a ticket bought with reward points is a reward item, whatever view asks for it.
TEST_F(ShopAnswers, TheTicketQuestionBuysWithRewardPoints) {
    driver.Run("sandbox balance points 1000\n wait 1");
    PopupManager::Instance().ShowAskTicketPurchasePopup(9, 4, 80'000, "1^Sunday Main Event ticket", 1);
    driver.Run("expect _askTicketPurchase/_textPurchaseString "
               "\"Exchange 800 reward points for Sunday Main Event ticket?\"\n"
               " tap _askTicketPurchase/_buttonOK\n until _ticketPurchaseSuccess\n"
               " expect _ticketPurchaseSuccess/_textTicket \"Sunday Main Event ticket\"\n"
               " sandbox last RP_Shop_REQ product_num=4 email=\"\"\n sandbox received Gold_Shop_REQ 0");
}

TEST_F(ShopAnswers, TheShopShowsNoPointsLeftOnlyFromAnAnswerAboutPoints) {
    driver.Run("sandbox balance points 123.45\n tap _buttonShop\n expect _textRP 123");
    Push("Get_Balance_RES currency=11 data.reward_point=0");
    driver.Run("expect _textRP 123");
    Push("Get_Balance_RES currency=16 data.reward_point=0");
    driver.Run("expect _textRP 0");
}

// Each purchase popup closes with its own buttons, and an answer goes to the one that asked first.
TEST_F(ShopAnswers, StackedPurchasePopupsEachCloseThemselves) {
    driver.Run("sandbox balance jewels 1000\n wait 1");
    PopupManager& popups = PopupManager::Instance();
    popups.ShowAskGoldPurchasePopup(2, 1, 20, 5'000'000);
    popups.ShowAskGoldPurchasePopup(2, 3, 100, 30'000'000);
    driver.Run("wait 1\n tap _askGoldPurchase[1]/_buttonOK\n until _goldPurchaseSuccess\n"
               " expect _goldPurchaseSuccess/_textGold 300,000\n sandbox last Gold_Shop_REQ product_num=3");
    driver.Run("tap _goldPurchaseSuccess/_buttonOK\n gone _goldPurchaseSuccess\n until _askGoldPurchase 0");
    driver.Run("tap _askGoldPurchase/_buttonOK\n expect _goldPurchaseSuccess/_textGold 50,000\n"
               " tap _goldPurchaseSuccess/_buttonOK\n gone popup_instantiate_layer_Purchase");
    EXPECT_EQ(Jewels(), 880);
}

} // namespace

namespace {

class DailyBonus : public testing::Test {
protected:
    Driver driver;
};

// Reward points are hundredths in the table and in the answer alike. A day's slot marks only gold and jewels: of the
// seven days, the ticket's and the points' show no mark, so five marks are seen.
TEST_F(DailyBonus, PointsReadAlikeInTheSlotAndTheResult) {
    driver.Run("sandbox dailybonus 5\n include sign_in\n until _buttonCollect\n expect _textReword[4] 5\n"
               " until _imageIconUI[4] 0\n gone _imageIconUI[5] 0\n gone _goCompleteUI[4] 0\n until _goCompleteUI[3] "
               "0\n until _goSelectUI 0");
    driver.Run("tap _buttonCollect\n expect popup_instantiate_layer_DailyBonus_result/_textCount 5");
    EXPECT_EQ(AccountManager::Instance().GetCurrency(_e_currency::jewel), 120);
}

// A refused collection shows no result and lets the lobby go on with its queue, the daily promotions included.
TEST_F(DailyBonus, ARefusalMovesTheLobbyOn) {
    driver.Run("sandbox dailybonus 3\n include sign_in\n until _buttonCollect\n sandbox forget");
    Preferences::DeleteKey(GameConfig::KEY_SHOW_PROMOTION_WEB);
    for (const char* refusal : {"-2105", "-2999"}) {
        driver.Run(QString("sandbox refuse Dailybonus_Collect_REQ %1 1\n tap _buttonCollect\n gone _buttonCollect\n"
                           " wait 1\n gone popup_instantiate_layer_DailyBonus_result 0")
                       .arg(refusal));
        if (QString(refusal) == "-2999")
            driver.Run("tap _buttonConfirm\n gone _textMsg");
        driver.Run("sandbox received backend/RunFunction 1\n sandbox forget");
        Preferences::DeleteKey(GameConfig::KEY_SHOW_PROMOTION_WEB);
        driver.Run("sandbox push PupUpList_RES data_list=[{\"type\":2,\"balance\":3}]\n until _buttonCollect");
    }
    driver.Run("tap _buttonCollect\n until popup_instantiate_layer_DailyBonus_result/_textCount\n"
               " tap popup_instantiate_layer_DailyBonus_result/_buttonOK\n"
               " gone popup_instantiate_layer_DailyBonus_result");
    EXPECT_EQ(AccountManager::Instance().GetCurrency(_e_currency::jewel), 125);
}

} // namespace

namespace {

// In single precision: 176 additions of 0.085 stay below 15, the 177th passes it, and from there the speed holds.
TEST(MiniGame, TheWheelSpeedsUpToItsTopAndSlowsToRestAtZero) {
    WheelMotion wheel;
    wheel.Spin();
    bool stopped = false;
    int frames = 0;
    while (wheel.currentSpeed < wheel.maxSpeed) {
        wheel.Step(stopped);
        ++frames;
    }
    EXPECT_EQ(frames, 177);
    const float top = wheel.currentSpeed;
    EXPECT_NEAR(top, 15.045F, 0.001F);
    for (int i = 0; i < 50; ++i) {
        const float angle = wheel.Step(stopped).value_or(-1);
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 360);
    }
    EXPECT_EQ(wheel.currentSpeed, top);

    wheel.Stop();
    frames = 0;
    std::optional<float> shown;
    do {
        shown = wheel.Step(stopped);
        ++frames;
    } while (!stopped && frames < 1000);
    EXPECT_EQ(frames, 335);
    EXPECT_EQ(shown, 0.0F);
    EXPECT_FALSE(wheel.isStop);
    EXPECT_TRUE(wheel.inAction);
    // At rest the wheel stays at 0, though its angle has run on for the next spin.
    EXPECT_NE(wheel.nowAngle, 0);
    EXPECT_EQ(wheel.Step(stopped), std::nullopt);
    EXPECT_FALSE(stopped);
}

class MiniGameScreen : public testing::Test {
protected:
    Driver driver;
};

TEST_F(MiniGameScreen, SpinAndStopTakeTurns) {
    driver.Run("include sign_in");
    PopupManager::Instance().ShowMiniGamePopup();
    driver.Run("tap _buttonSpin\n gone _buttonSpin 0\n wait 3\n"
               " tap _buttonStop\n gone _buttonStop 0\n until _buttonSpin 20\n wait 1");
    EXPECT_EQ(driver.Until("_goMachine").Rotation(), 0);
    for (const QString language : {"EN", "KO"}) {
        Terms::SetLanguage(language);
        driver.Shot("shots/shop_minigame_" + language.toLower() + ".png");
    }
    driver.Run("tap popup_instantiate_fullscreen_minigame/_buttonClose\n gone _buttonSpin");
}

} // namespace

namespace {

class TableShop : public testing::Test {
protected:
    int Rows(const QString& list) { return ListView(driver.Until(list)).Count(); }

    Driver driver;
};

// The lists follow the stored catalogues each time a tab is shown; the web shop's row stays when nothing else is sold.
TEST_F(TableShop, ListsFollowTheCatalogueAsTheyAreShown) {
    driver.Run("set system android\n include sign_in");
    Preferences::SetString(GameConfig::KEY_DIASHOP_INFO, "[]");
    PopupManager::Instance().ShowIngameShopPopup();
    EXPECT_EQ(Rows("_goDiamondPanel/_list"), 1);
    driver.Run("expect _goDiamondPanel/_list/Dia1/_goXsolla/_buttonWebShop \"Web shop\"\n tap _tabGold");
    EXPECT_EQ(Rows("_goGoldPanel/_list"), 5);

    Preferences::SetString(GameConfig::KEY_GOLDSHOP_INFO, R"([{"num":9,"i_idx":1,"vt":0,"price":5,"qt":100}])");
    Preferences::SetString(GameConfig::KEY_DIASHOP_INFO, "no JSON");
    driver.Run("tap _tabDiamond\n until _goDiamondPanel/_list");
    EXPECT_EQ(Rows("_goDiamondPanel/_list"), 0);
    driver.Run("tap _tabGold\n expect _goGoldPanel/_list/Gold1/_textGoldCount 1");
    EXPECT_EQ(Rows("_goGoldPanel/_list"), 1);
}

} // namespace

namespace {

class LobbyDiamonds : public testing::Test {
protected:
    Driver driver;
};

// On a phone the web shop takes every item into the list unless the store is in review; its button shows when either
// the web shop is offered or the store is not in review. Six items, one of them featured.
TEST_F(LobbyDiamonds, TheWebShopAndTheStoreReviewShareOutTheCatalogue) {
    driver.Run("set system android\n include sign_in");
    const struct {
        bool useWebShop;
        bool inReview;
        bool featured;
        bool webButton;
    } cases[] = {
        {true, false, false, true}, {false, true, true, false}, {false, false, true, true}, {true, true, true, true}};
    for (const auto& [useWebShop, inReview, featured, webButton] : cases) {
        GameConfig::isUseXsolla = useWebShop;
        GlobalFunction::isBlock = inReview;
        driver.Run("tap _buttonShop\n until _diaShop/_scroll");
        // Six items or five in the list make three rows of two.
        EXPECT_EQ(ListView(driver.Until("_diaShop/_scroll")).Count(), 3) << useWebShop << inReview;
        EXPECT_EQ(driver.Sees("_diaShop/_bestItem"), featured) << useWebShop << inReview;
        EXPECT_EQ(driver.Sees("_diaShop/_goXsollaPurchase"), webButton) << useWebShop << inReview;
        if (featured)
            driver.Run("expect _diaShop/_bestItem/_textJewelCount 8,400");
        driver.Run("tap popup_instantiate_fullscreen_Shop/_buttonClose\n gone _diaShop");
    }
    GameConfig::isUseXsolla = true;
    GlobalFunction::isBlock = false;

    // A store that sells nothing now still leaves the way to the web shop; no stored catalogue at all leaves none.
    for (const auto& [catalogue, webButton] : {std::pair{"[]", true}, std::pair{"", false}}) {
        Preferences::SetString(GameConfig::KEY_DIASHOP_INFO, catalogue);
        driver.Run("tap _buttonShop\n until _diaShop/_scroll");
        EXPECT_EQ(ListView(driver.Until("_diaShop/_scroll")).Count(), 0) << catalogue;
        EXPECT_EQ(driver.Sees("_diaShop/_goXsollaPurchase"), webButton) << catalogue;
        driver.Run("tap popup_instantiate_fullscreen_Shop/_buttonClose\n gone _diaShop");
    }
}

} // namespace

namespace {

// The drawings and Material glyphs shown below an item: a drawing as "ATLAS/NAME", a glyph as "icon:NAME".
void Marks(const QQuickItem* item, QStringList& marks) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QString sprite = item->property("sprite").toString();
    if (!sprite.isEmpty() && item->property("atlas").isValid()) {
        const QString atlas = item->property("atlas").toString();
        marks << (atlas.isEmpty() ? sprite : atlas + "/" + sprite);
    }
    if (item->property("decorative").toBool() && !item->property("text").toString().isEmpty())
        marks << "icon:" + item->property("text").toString();
    for (const QQuickItem* child : item->childItems())
        Marks(child, marks);
}

QStringList MarksOf(const Node& node) {
    QStringList marks;
    if (node.Item())
        Marks(node.Item(), marks);
    return marks;
}

class DiamondMark : public testing::Test {
protected:
    Driver driver;
};

// A price in diamonds carries the mark that the diamond balance above it shows, and no other glyph.
TEST_F(DiamondMark, GoldPricesShowTheBalancesJewelMark) {
    driver.Run("include sign_in\n tap _buttonGoldShop\n until _goldShop/_scroll/GridGold[1]");
    const Node lobbyBalance = driver.Until("popup_instantiate_fullscreen_Shop/_textDiamond");
    const QStringList balance = MarksOf(lobbyBalance);
    ASSERT_EQ(balance, QStringList{"mark/jewel"});
    const QVariant lobbyText[] = {lobbyBalance.Get("role"), lobbyBalance.Get("textColor")};
    for (const char* price : {"GridGold[0]/_goLeft/_buttonBuy", "GridGold[1]/_goRight/_buttonBuy"})
        EXPECT_EQ(MarksOf(driver.Until(QString("_goldShop/_scroll/") + price)), balance) << price;
    driver.Run("tap popup_instantiate_fullscreen_Shop/_buttonClose\n gone _goldShop");

    PopupManager::Instance().ShowIngameShopPopup();
    driver.Run("tap _tabGold\n until _goGoldPanel/_list/Gold1");
    const Node tableBalance = driver.Until("popup_instantiate_layer_IngameShop/_textDiamond");
    EXPECT_EQ(MarksOf(tableBalance), balance);
    // The balance itself reads as in the lobby's shop.
    EXPECT_EQ(tableBalance.Get("role"), lobbyText[0]);
    EXPECT_EQ(tableBalance.Get("textColor"), lobbyText[1]);
    EXPECT_EQ(MarksOf(driver.Until("_goGoldPanel/_list/Gold1/_buttonBuy")), balance);
    driver.Run("tap popup_instantiate_layer_IngameShop/_buttonClose\n gone _goGoldPanel");

    // So does a nickname change that costs diamonds, before and once the new name can be sent.
    driver.Run("sandbox nickname-price 30\n tap _buttonProfile\n tap _btnChangeNickName");
    EXPECT_EQ(MarksOf(driver.Until("_goDiaInactiveBtn")), balance);
    driver.Run("type _inputNickname Rivera");
    EXPECT_EQ(MarksOf(driver.Until("_btnDiaConfirm")), balance);
}

// Reward points carry the profile's mark in the shop's balance and on every price in points.
TEST_F(DiamondMark, RewardPointsShowTheProfilesMark) {
    driver.Run("sandbox balance points 1500\n include sign_in\n tap _buttonProfile");
    const QStringList profile = MarksOf(driver.Until("popup_instantiate_fullscreen_LobbyProfile/_textRP").Parent());
    ASSERT_EQ(profile, QStringList{"mark/reward_point"});
    driver.Run("tap popup_instantiate_fullscreen_LobbyProfile/_buttonClose\n tap _buttonShop\n tap _tabReward\n"
               "until _rpShop/_scroll/GridRP[0]");
    EXPECT_EQ(MarksOf(driver.Until("popup_instantiate_fullscreen_Shop/_textRP")), profile);
    EXPECT_EQ(MarksOf(driver.Until("_rpShop/_scroll/GridRP[0]/_goLeft/_buttonBuy")), profile);
}

} // namespace

namespace {

// A sold-out reward item is drawn in grey, (135, 135, 135) times each pixel: its picture, its button (surface and
// border) and the button's mark. An item on sale keeps its colours.
TEST(RewardItems, ASoldOutItemIsGreyedWithItsButton) {
    Driver driver;
    driver.Run(
        "sandbox soldout 4\n include sign_in\n tap _buttonShop\n tap _tabReward\n until _rpShop/_scroll/_goSoldOut");
    const QColor grey(135, 135, 135);
    const auto tints = [&](const Node& item) {
        // The picture's, then the button's mark's: the drawing inside the button.
        QList<QColor> found{item.Find("_imageRPItem").Get("tint").value<QColor>()};
        for (const QQuickItem* child : item.Find("_buttonBuy").Item()->childItems())
            if (child->property("sprite").toString() == "reward_point")
                found << child->property("tint").value<QColor>();
        return found;
    };
    const Node soldOut = driver.Until("_rpShop/_scroll/_goSoldOut").Parent();
    const Node onSale = driver.Until("_rpShop/_scroll/GridRP[0]/_goLeft");
    EXPECT_EQ(tints(soldOut), (QList<QColor>{grey, grey}));
    EXPECT_EQ(tints(onSale), (QList<QColor>{QColor(Qt::transparent), QColor(Qt::transparent)}));
    const QColor line = onSale.Find("_buttonBuy").Get("border.color").value<QColor>();
    const QColor greyLine = soldOut.Find("_buttonBuy").Get("border.color").value<QColor>();
    EXPECT_EQ(greyLine.red(), line.red() * 135 / 255);
    driver.Run("wheel _rpShop/_scroll -3\n wait 1\n shot shots/shop_rewards_soldout.png");
}

} // namespace
