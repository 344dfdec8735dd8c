#include "account/profile/CountrySearch.h"
#include "account/profile/LobbyProfilePopup.h"
#include "account/profile/ProfileChangeImagePopup.h"
#include "account/profile/ProfileFigures.h"
#include "account/profile/UserInfoPanel.h"
#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/tables/Countries.h"
#include "engine/Stage.h"
#include "engine/services/Paths.h"
#include "framework/PopupManager.h"
#include "sdk/gallery/PlatformManager.h"
#include "tests/support/IdleDesktop.h"
#include "tools/drive/Driver.h"
#include "tournament/TournamentManager.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

TEST(ProfileFigures, ExperienceIsAShareOfTheNextLevel) {
    struct Case {
        int64_t experience, nextLevel;
        const char* text;
        double share;
    };
    for (const Case& c :
         {Case{452, 1000, "45.20%", 0.452}, Case{1, 3, "33.33%", 1.0 / 3}, Case{2, 3, "66.67%", 2.0 / 3},
          Case{0, 0, "0.00%", 0}, Case{5, -1, "0.00%", 0}, Case{1000, 1000, "100.00%", 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProfileFigures::ExperienceText(c.experience, c.nextLevel), c.text);
        EXPECT_DOUBLE_EQ(ProfileFigures::ExperienceShare(c.experience, c.nextLevel), c.share);
    }
    EXPECT_EQ(ProfileFigures::WholeRewardPoints(ProfileFigures::ParseNumber("12399")), 123);
    EXPECT_EQ(ProfileFigures::ParseNumber("a lot"), 0);
    EXPECT_EQ(ProfileFigures::ParseNumber("9223372036854775807"), INT64_MAX);
}

TEST(ProfileFigures, TheBestHandShowsItsCardsAndItsName) {
    EXPECT_EQ(ProfileFigures::BestHandSprites("As Kd", 3),
              (QStringList{"spade_ace_variation_0", "diamond_king_variation_0"}));
    // Beyond the card views, and a text that is no card.
    EXPECT_EQ(ProfileFigures::BestHandSprites("AS kd Qh Jc Ts 9h", 5).size(), 5);
    EXPECT_EQ(ProfileFigures::BestHandSprites("Xx", 5), QStringList{"card_back_variation_0"});
    EXPECT_EQ(ProfileFigures::HandRankTerm(11001), "handrank_royalflush");
    EXPECT_EQ(ProfileFigures::HandRankTerm(11010), "handrank_highcard");
    EXPECT_EQ(ProfileFigures::HandRankTerm(11011), "");
    EXPECT_EQ(ProfileFigures::HandRankTerm(0), "");
}

TEST(CountrySearch, ALowerCaseSearchFindsEveryCapitalisation) {
    const auto names = [](const std::vector<int>& codes) {
        QStringList found;
        for (const int code : codes)
            found << Countries::all[code].name;
        return found;
    };
    EXPECT_EQ(names(SearchCountries("kor")), QStringList{"South Korea"});
    EXPECT_EQ(names(SearchCountries("Kor")), QStringList{"South Korea"});
    EXPECT_TRUE(SearchCountries("KOR").empty());
    const std::vector<int> united = SearchCountries("united");
    EXPECT_GE(united.size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(united));
}

TEST(ProfileChangeImage, AnAvatarNameSaysWhichBuiltInAvatarItIs) {
    EXPECT_EQ(ProfileChangeImagePopup::BuiltInNumber("avata_03.png"), 3);
    EXPECT_EQ(ProfileChangeImagePopup::BuiltInNumber("avata_07.jpg"), 7);
    EXPECT_EQ(ProfileChangeImagePopup::BuiltInNumber("avata_0x.png"), 0);
    EXPECT_EQ(ProfileChangeImagePopup::BuiltInNumber("1001_up_3.jpg"), -1);
}

// A wide picture with red sides and a green middle: only the middle may remain.
TEST(PlatformManager, AWidePictureBecomesItsMiddleSquareAsJpeg) {
    QImage wide(1000, 500, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QPainter(&wide).fillRect(250, 0, 500, 500, Qt::green);
    QBuffer png;
    ASSERT_TRUE(wide.save(&png, "PNG"));

    const QByteArray jpeg = PlatformManager::PreparePicture(png.data());
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    const QImage square = QImage::fromData(jpeg, "JPEG");
    ASSERT_EQ(square.size(), QSize(165, 165));
    for (const QPoint corner : {QPoint(0, 0), QPoint(164, 0), QPoint(0, 164), QPoint(164, 164), QPoint(82, 82)}) {
        const QColor colour = square.pixelColor(corner);
        EXPECT_GT(colour.green(), 200) << corner.x() << "," << corner.y();
        EXPECT_LT(colour.red(), 60) << corner.x() << "," << corner.y();
    }
    EXPECT_TRUE(PlatformManager::PreparePicture("no picture").isEmpty());
}

// Nothing opens these two; a test puts them up.
TEST(ProfileScreens, ThePlayerPanelLoadsEachTimeItIsShown) {
    Driver driver;
    driver.Run("include sign_in");
    driver.Switch({"player", "3000000007", "Panelist"});
    driver.Switch({"player", "3000000008", "Second"});
    auto* panel = Instantiate<UserInfo_Panel>("Profile/UserInfoPanel", Stage::Overlay());
    ASSERT_TRUE(panel);
    panel->Root().SetLocalPosition({24, 240});
    panel->UpdateInfo(3000000007);
    driver.Run("expect UserInfoPanel/_textNickName Panelist\n"
               "until _toggleGameHistory[2]\n"
               "gone _toggleGameHistory[3] 0\n"
               "sandbox last msg/1 uno=3000000007\n"
               // The biggest win is shown as the server wrote it, in hundredths.
               "expect _textBiggestPot 4358095\n"
               "tap _toggleGameHistory[2]\n"
               "expect _textWinPlayed *\n"
               "tap _buttonFollow\n"
               "until _buttonUnFollow\n"
               "tap _buttonUnFollow\n"
               "until _buttonFollow\n"
               "until _buttonTransfer\n"
               "shot shots/profile_panel.png\n"
               "tap _buttonTransfer\n"
               "expect _textMsg \"Under development\"\n"
               "tap \"OK\"");
    // A second player while it is shown changes nothing until it is shown again.
    panel->UpdateInfo(3000000008);
    driver.Run(
        "wait 1\n expect UserInfoPanel/_textNickName Panelist\n tap _buttonClose\n gone UserInfoPanel/_textNickName");
    panel->UpdateInfo(3000000008);
    driver.Run("expect UserInfoPanel/_textNickName Second");
}

TEST(ProfileScreens, AReportSendsItsReasonsAndTheOwnOneOnlyWhenTicked) {
    Driver driver;
    driver.Run("include sign_in");
    PopupManager::Instance().ShowReportPopup(900001, "Ann");
    driver.Run("expect _textNick Ann\n"
               "tap _toggleTooAbuse\n"
               "type _InputDirectText Rude in the chat\n"
               "wait 0.5\n"
               "shot shots/profile_report.png\n"
               "tap _btnSend\n"
               "expect _textMsg \"Thank you. Your report has been sent.\"\n"
               "tap \"OK\"\n"
               "gone _textNick\n"
               "sandbox last profile/5 uno=900001 r1=0 r2=0 r3=1 reason=");

    driver.Wait(1); // past the close, which a reopening would cancel
    PopupManager::Instance().ShowReportPopup(900001, "Ann");
    driver.Run("sandbox web profile/5 500 1\n"
               "tap _toggleBadPlay\n tap _toggleTooBadPlay\n tap _toggleTooAbuse\n tap _toggleDirect\n"
               "type _InputDirectText Rude in the chat\n"
               "tap _btnSend\n"
               "gone _loadingPopup\n"
               "until _textNick 0\n"
               "sandbox received profile/5 2\n"
               // Sent again, after the server failed.
               "tap _btnSend\n"
               "expect _textMsg \"Thank you. Your report has been sent.\"\n"
               "sandbox last profile/5 r1=1 r2=1 r3=1 \"reason=Rude in the chat\"\n"
               "tap \"OK\"\n"
               "gone _textNick");

    // An answer without a readable result is an answer all the same: told as not sent, and the popup closes.
    driver.Wait(1);
    PopupManager::Instance().ShowReportPopup(900001, "Ann");
    driver.Run("sandbox web profile/5 garbage 1\n"
               "tap _btnSend\n"
               "expect _textMsg \"The report could not be sent.\"\n"
               "gone _loadingPopup\n"
               "tap \"OK\"\n"
               "gone _textNick");
}

TEST(ProfileScreens, TheReportAndThePanelInKorean) {
    Driver driver;
    driver.Run("prefer IntroLanguage 4\n include sign_in");
    PopupManager::Instance().ShowReportPopup(900001, "가나다라마바사아자차카타");
    driver.Run(
        "tap _toggleDirect\n type _InputDirectText 채팅에서 욕설\n wait 0.5\n shot shots/profile_korean_report.png\n"
        "tap _buttonClose\n gone _textNick");
    driver.Switch({"player", "3000000007", "가나다라마바사아자차카타"});
    auto* panel = Instantiate<UserInfo_Panel>("Profile/UserInfoPanel", Stage::Overlay());
    ASSERT_TRUE(panel);
    panel->UpdateInfo(3000000007);
    driver.Run("until _buttonTransfer\n expect _textWinPlayed *\n shot shots/profile_korean_panel.png");
}

// The club mark editor takes the same road, with the club's number, and is answered only while it waits.
TEST(PlatformManager, AClubMarkIsUploadedForItsClubAndARefusalSaysItsCode) {
    Driver driver;
    driver.Run("include sign_in");
    std::vector<PlatformManager::Uploaded> delivered;
    const auto keep = [&](const PlatformManager::Uploaded& uploaded) { delivered.push_back(uploaded); };

    ASSERT_TRUE(PlatformManager::Instance().UploadClubImage(1234, keep));
    driver.Run("type _inputPath ../tests/journeys/files/profile_wide_picture.png\n"
               "tap _buttonOpen\n"
               "gone PictureDialog\n"
               "wait 1\n"
               "sandbox last blob/1 club=1234 imageFileName=image.png");
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].name, "1234_mark_1.jpg");
    EXPECT_EQ(delivered[0].version, 1);
    EXPECT_TRUE(Paths::ReadFile(delivered[0].pictureFile).has_value());
    driver.Run("sandbox picture 1234_mark_1.jpg 165x165");

    driver.Run("sandbox refuse blob/2 -3");
    ASSERT_TRUE(PlatformManager::Instance().UploadUserImage(keep));
    driver.Run("type _inputPath ../tests/journeys/files/profile_wide_picture.png\n"
               "tap _buttonOpen\n"
               "expect _textMsg *(Error -3)\n"
               "tap \"OK\"\n"
               "gone _loadingPopup");
    EXPECT_EQ(delivered.size(), 1u);
}

// For a club's flag the choice goes to the caller, and nothing to the server.
TEST(ProfileScreens, AClubsFlagIsHandedToTheCaller) {
    Driver driver;
    driver.Run("include sign_in\n sandbox forget");
    QStringList chosen;
    PopupManager::Instance().ShowProfileChangeFlagPopup(ChangeFlagPopupType::Club, "kr",
                                                        [&](const QString& code) { chosen << code; });
    driver.Run("until FlagRow\n"
               "type _inputField south korea\n"
               "until FlagRow/_goCheck\n"
               "gone _goConfirmBtn 0\n"
               "type _inputField canada\n"
               "tap _scroll/\"Canada\"\n"
               "tap _goConfirmBtn\n"
               "gone popup_instantiate_layer_Profile_ChangeFlag\n"
               "sandbox received Edit_Avatar_REQ 0");
    EXPECT_EQ(chosen, QStringList{"CA"});
}

// In the desktop edition a nickname stays while any table process plays.
TEST(ProfileScreens, TheDesktopKeepsTheNicknameWhileATableIsPlayed) {
    struct Playing final : IdleDesktop {
        int tables = 1;
        int GetPlayTableCount() const override { return tables; }
    } desktop;
    Driver driver;
    driver.Run("include sign_in");
    EXPECT_TRUE(LobbyProfilePopup::CheckChangeNickName()); // the one-window edition asks nobody

    DataManager::isMultiClient = true;
    DesktopLink::Install(&desktop);
    EXPECT_FALSE(LobbyProfilePopup::CheckChangeNickName());
    driver.Run("expect _textMsg \"You cannot change your nickname while you are registered for a tournament or seated "
               "at a table.\"\n tap \"OK\"\n gone _textMsg");
    desktop.tables = 0;
    EXPECT_TRUE(LobbyProfilePopup::CheckChangeNickName());
    // A registration keeps it too, with no table yet.
    TournamentManager::Instance().AddRegistList(7015, 0, 0, 1, 0);
    EXPECT_FALSE(LobbyProfilePopup::CheckChangeNickName());
    driver.Run("expect _textMsg \"You cannot change your nickname*\"\n tap \"OK\"\n gone _textMsg");
    TournamentManager::Instance().RemoveRegistList(7015);
    EXPECT_TRUE(LobbyProfilePopup::CheckChangeNickName());
    DesktopLink::Install(nullptr);
    DataManager::isMultiClient = false;
}

TEST(ProfileScreens, TheOwnProfileShowsThePlayersBadge) {
    Driver driver;
    driver.Run("include sign_in");
    AccountManager::Instance().userLabel = _e_client_label::_e_client_labelTeamPro;
    PopupManager::Instance().ShowLobbyProfilePopup();
    driver.Run(
        "until _goTeamPro\n gone _goAmbassador 0\n expect _textExp *%\n wait 0.5\n shot shots/profile_badge.png");
}

// A player's label is one capsule wherever it shows: in the own profile as in the list of conversations.
TEST(ProfileScreens, ALabelLooksAlikeInTheProfileAndTheConversations) {
    Driver driver;
    driver.Run("include sign_in");
    AccountManager::Instance().userLabel = _e_client_label::_e_client_labelTeamPro;
    PopupManager::Instance().ShowLobbyProfilePopup();
    const Node own = driver.Until("popup_instantiate_fullscreen_LobbyProfile/_goTeamPro");
    const QVariant ownLook[] = {own.Get("color"), own.Get("icon"), own.Get("role")};
    driver.Run(
        "tap popup_instantiate_fullscreen_LobbyProfile/_buttonClose\n"
        R"(sandbox answer msg/1011 list=[{"num":31,"uno":"3000000001","new":2,"n":"Far","chat":"First","dt":"2020-05-03 10:00:00","i":"avata_02.png","r":1,"st":2}])"
        "\n tap _buttonMenu\n tap btn_Message");
    const Node listed = driver.Until("_scrollMessage/item_UserMessage[0]/_goTeamPro");
    const QVariant listedLook[] = {listed.Get("color"), listed.Get("icon"), listed.Get("role")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ownLook[i], listedLook[i]) << i;
}

// Opened again for a second player while the first one's answer is still on its way: only the second one is shown,
// and the relation buttons act on the second one.
TEST(ProfileScreens, AShortProfileReopenedForAnotherPlayerIgnoresTheFirstAnswer) {
    Driver driver;
    driver.Run("sandbox player 3000000011 Slowpoke avata_02.png\n"
               "sandbox player 3000000012 Newcomer avata_03.png\n"
               "include sign_in\n"
               "sandbox delay msg/1 2 1");
    PopupManager::Instance().ShowMiniProfilePopup(3000000011, "avata_02.png", 0);
    driver.Run("until popup_instantiate_layer_UserMiniProfile");
    PopupManager::Instance().ShowMiniProfilePopup(3000000012, "avata_03.png", 0);
    driver.Run("expect _textNickName Newcomer\n"
               "wait 2.5\n"
               "expect _textNickName Newcomer\n"
               "expect _textUID \"(UID: 3000000012)\"\n"
               "tap _buttonFollow\n"
               "until _buttonUnFollow\n"
               "sandbox last msg/2 uno=3000000012");
}

// A second picture picked while the first one's upload waits: the late first answer is dropped, so the picture shown
// is never paired with another upload's name.
TEST(PlatformManager, ALateAnswerOfAnEarlierUploadDeliversNothing) {
    Driver driver;
    driver.Run("include sign_in\n sandbox delay blob/2 2 1");
    std::vector<PlatformManager::Uploaded> delivered;
    const auto keep = [&](const PlatformManager::Uploaded& uploaded) { delivered.push_back(uploaded); };
    for (int pick = 0; pick < 2; ++pick) {
        ASSERT_TRUE(PlatformManager::Instance().UploadUserImage(keep));
        driver.Run("type _inputPath ../tests/journeys/files/profile_wide_picture.png\n"
                   "tap _buttonOpen\n"
                   "gone PictureDialog");
    }
    driver.Run("wait 3\n sandbox received blob/2 2");
    // The server numbers pictures in the order it stores them: the second pick, answered first, is number 1.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].version, 1);
    EXPECT_EQ(delivered[0].name, "1001_up_1.jpg");
}

// A refused nickname says why on the message line: its own words for jewels, a game and a taken name, and the code's
// name (or number) for any other refusal.
TEST(ProfileScreens, ARefusedNicknameSaysWhyOnTheMessageLine) {
    const std::pair<const char*, const char*> refusals[] = {
        {"-5614", "You do not have enough diamonds."},
        {"-5615", "You cannot change your nickname during a game."},
        {"-5602", "This nickname is already taken."},
        {"-5601", "gold_cnt_over"},
        {"-5999", "-5999"},
    };
    Driver driver;
    driver.Run("include sign_in");
    for (const auto& [code, shown] : refusals) {
        PopupManager::Instance().ShowProfileChangeNickPopup("Demo");
        driver.Run(QString("until popup_instantiate_layer_Profile_ChangeNick\n"
                           "sandbox refuse Edit_NickName_REQ %1 1\n"
                           "type _inputNickname Rivera\n"
                           "tap _btnFree\n"
                           "tap _btnConfirm\n"
                           "expect _textError \"%2\"\n"
                           "tap popup_instantiate_layer_Profile_ChangeNick/_buttonClose\n"
                           "gone popup_instantiate_layer_Profile_ChangeNick")
                       .arg(code, shown));
    }
}

// The own page's account figures come with the profile's answer: a refused one leaves them as the page starts, while
// the statistics still come.
TEST(ProfileScreens, TheOwnPageKeepsItsStartingFiguresWhenTheProfileIsRefused) {
    Driver driver;
    driver.Run("include sign_in\n sandbox refuse profile/2011 -1 1");
    PopupManager::Instance().ShowLobbyProfilePopup();
    driver.Run("until popup_instantiate_fullscreen_LobbyProfile\n"
               "expect _gameInfoNLHPLO/_textWinningRate *%\n"
               "expect _textLevel \"Lv. 0\"\n"
               "expect _textExp 0.00%\n"
               "gone popup_instantiate_fullscreen_LobbyProfile/\"Demo\" 0\n"
               // A balance that changes still reaches the page.
               "sandbox balance jewels 345\n"
               "expect _textJewel 345");
}
