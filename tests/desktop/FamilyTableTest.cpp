#include "desktop/link/LinkMessages.h"
#include "desktop/link/LocalLink.h"
#include "desktop/relay/RelayBodies.h"
#include "desktop/relay/RelayCatalogue.h"
#include "desktop/relay/RelayHandlers.h"
#include "desktop/table/TableRelay.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"
#include "table/core/records/TableInfoManager.h"
#include "tools/drive/Driver.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A table process of this test's own, and a lobby that records what it hears.
class FamilyTable : public testing::Test {
protected:
    void SetUp() override {
        driver.SetSetting("desktop", true);
        driver.Start();
        lobby.onConnected = [this](LocalLink::Server::Connection connection) { this->connection = connection; };
        lobby.onMessage = [this](LocalLink::Server::Connection, int16_t id, const QByteArray& body) {
            heard.emplace_back(id, body);
        };
        ASSERT_TRUE(lobby.Listen(FreePort(), 8));
        DesktopLink::Install(&table);
        table.Open(kKey, lobby.Port(), "token");
        UntilReal([&] { return !heard.empty(); });
        ASSERT_EQ(heard.front().first, relay::kHandshakeId);
        heard.clear();
    }

    void UntilReal(const std::function<bool()>& condition) {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 3000)
            driver.Step();
    }

    // The body of the next message that the lobby hears.
    QByteArray Next(int16_t id) {
        UntilReal([&] { return !heard.empty(); });
        EXPECT_FALSE(heard.empty());
        if (heard.empty())
            return {};
        const auto [heardId, body] = heard.front();
        heard.erase(heard.begin());
        EXPECT_EQ(heardId, id);
        return body;
    }

    static constexpr int64_t kKey = 3;
    Driver driver{{.bare = true}};
    LocalLink::Server lobby;
    LocalLink::Server::Connection connection{};
    std::vector<std::pair<int16_t, QByteArray>> heard;
    desktop::TableRelay& table = desktop::TableRelay::Instance();
};

} // namespace

// A subscription's start answer stays in the lobby, so the first push ends the overlay that the start showed.
TEST_F(FamilyTable, ATournamentPushEndsTheWaitOfItsStartRequest) {
    NetworkManager::Instance().lcs_tgm_P_MTT_InGame_Ranking_REQ(700, 0, 60, false);
    EXPECT_EQ(Next(6207).size(), 8 + 13);
    driver.Wait(0.1);
    ASSERT_TRUE(PopupManager::Instance().IsShowLoadingUI());

    P_MTT_InGame_Ranking_Change_INFO push;
    push.tour_no = 700;
    lobby.Send(connection, 6209, *relay::Encode(*relay::Find(6209), kKey, push));
    UntilReal([] { return !PopupManager::Instance().IsShowLoadingUI(); });
    EXPECT_FALSE(PopupManager::Instance().IsShowLoadingUI());

    // Even one that cannot be read.
    PopupManager::Instance().ShowLoadingUIWaitingForResponse(20);
    driver.Wait(0.1);
    lobby.Send(connection, 6209, relay::WriteKeyOnly(kKey));
    UntilReal([] { return !PopupManager::Instance().IsShowLoadingUI(); });
    EXPECT_FALSE(PopupManager::Instance().IsShowLoadingUI());
}

TEST_F(FamilyTable, AnEmojiRefusedForWantOfASeatEndsTheWaitAndShowsNothing) {
    PopupManager& popups = PopupManager::Instance();
    popups.ShowLoadingUIWaitingForResponse(20, false);
    driver.Wait(0.1);
    P_Emoji_RES refused;
    refused.errCd = _e_gcs_err_t::not_sitdown;
    lobby.Send(connection, 4024, *relay::Encode(*relay::Find(4024), kKey, refused));
    UntilReal([&] { return !popups.IsShowLoadingUI(); });
    EXPECT_FALSE(popups.IsShowLoadingUI());
    EXPECT_FALSE(popups.IsMessageBoxUp());
}

TEST_F(FamilyTable, LeavingSaysWhetherTheServerIsAskedAndGivesASitAndGoPlaceUpWithoutWaiting) {
    DesktopLink* desktop = DesktopLink::Current();
    desktop->RequestRegistrationCancel(kKey, 800, 55);
    desktop->RequestClose(kKey, false);
    desktop->RequestClose(kKey, true);

    const auto cancel = relay::Decode(6200, Next(6200));
    ASSERT_TRUE(cancel);
    const auto& request = *static_cast<const P_MTT_Registration_Cancel_REQ*>(cancel->message.message.body.value);
    EXPECT_EQ(cancel->gcKey, kKey);
    EXPECT_EQ(request._tournament_id, 800);
    EXPECT_EQ(request._table_no, 55);
    for (const bool direct : {false, true}) {
        const auto close = relay::ReadBody<relay::P_Close_REQ_PC>(Next(6000));
        ASSERT_TRUE(close);
        EXPECT_EQ(close->gcKey, kKey);
        EXPECT_EQ(close->body._isDirectClose, direct);
    }
    driver.Wait(0.1);
    EXPECT_FALSE(PopupManager::Instance().IsShowLoadingUI());
}

// A table that nobody can play at any more, once its notice is confirmed: the lobby ends the table at once, and the
// server is not asked, since there is nothing left to leave there.
TEST_F(FamilyTable, AClosedTableIsLeftThroughTheLobbyAtOnce) {
    TableCommonFuction::LeaveClosedTable(kKey);
    const auto close = relay::ReadBody<relay::P_Close_REQ_PC>(Next(6000));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->gcKey, kKey);
    EXPECT_TRUE(close->body._isDirectClose);
}

TEST_F(FamilyTable, ARebuyCarriesTheClubOfItsTable) {
    auto record = std::make_shared<TableInfo>();
    record->gcKey = kKey;
    record->index = kKey;
    record->myClubNumber = 9;
    TableInfoManager::Instance().AddTableInfo(record);
    NetworkManager::Instance().tgm_P_TGM_Rebuy_REQ(kKey, _e_mtt_rebuy_type(1), 9);
    const auto rebuy = relay::ReadBody<relay::P_TGM_Rebuy_REQ_PC>(Next(6300));
    ASSERT_TRUE(rebuy);
    EXPECT_EQ(int(rebuy->body.rebuy_ty), 1);
    EXPECT_EQ(rebuy->body.my_club_no, 9);
}
