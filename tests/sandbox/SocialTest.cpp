/*
 * Tests the social side of the sandbox with logged-in players: gold transfers, following, and the
 * figures shown about a player. Transfers go over the socket, while lists, records and profiles
 * are read through form posts carrying the player's number and session key. The tests compare what
 * different answers say about the same event or player, so a change to one answer alone shows up
 * here.
 */
#include "protocol/lobby/AccountMessages.h"
#include "tests/sandbox/SandboxFixture.h"

class SandboxSocial : public SandboxFixture {
protected:
    // A form operation of the user endpoint, as that player.
    QJsonObject Form(const Player& player, int operation, const QString& fields, const QString& endpoint = "msg") {
        // The last two values go in with a single call, so a percent sign followed by a digit
        // inside the session key is not taken for a placeholder. An answer that is not a JSON
        // object comes back as an empty one.
        const QString form = QString("p=%1&userNo=%2&loginSessionKey=%3&%4")
                                 .arg(operation)
                                 .arg(player.account.userNo)
                                 .arg(player.account.loginSessionKey, fields);
        return QJsonDocument::fromJson(Web("/api/real/" + endpoint, form.toUtf8()).body).object();
    }
};

TEST_F(SandboxSocial, ATransferIsBookedOnceWithinItsLimitsAndTheReceiverIsTold) {
    using enum _e_lcs_err_t;
    // The switch's numbers are a hundredth of the amounts in the messages: 10000 is the least
    // transfer of 1'000'000, and 50000 the total of 5'000'000 that the first answer reports as
    // still free.
    ASSERT_TRUE(Switch("transfer-limits 10000 100000 50000"));
    Player sender = LogIn("demo");
    Player receiver = LogIn("friend");
    const int64_t to = receiver.account.userNo;
    const int64_t before = sender.account.userGold;

    EXPECT_EQ(sender.link->Ask<P_Gold_Transfer_MinMax_RES>(P_Gold_Transfer_MinMax_REQ()).balance, 5'000'000);
    const struct {
        int64_t gold;
        _e_lcs_err_t code;
    } cases[] = {
        {999'999, transfer_no_gold}, {3'000'000, no_error}, {2'000'001, transfer_no_gold}, {2'000'000, no_error}};
    int64_t sent = 0;
    // 999'999 is one below the least amount. After 3'000'000 there is 2'000'000 left, so 2'000'001
    // is refused and exactly 2'000'000 passes, leaving 0. The refused tries must not use up any of
    // the total.
    for (const auto& [gold, code] : cases) {
        const auto answer =
            sender.link->Ask<P_Gold_Transfer_RES>(P_Gold_Transfer_REQ{.recv_user_no = to, .gold = gold});
        EXPECT_EQ(answer.errCd, code) << gold;
        if (code != no_error)
            continue;
        sent += gold;
        EXPECT_EQ(answer.gold, before - sent);
        // Taken for each booked transfer, since the receiver's later Ask would otherwise meet this
        // push first.
        const auto pushed = receiver.link->Next<P_Gold_Transfer_INFO>();
        EXPECT_EQ(pushed.send_user_no, sender.account.userNo);
    }
    EXPECT_EQ(sender.link->Ask<P_Gold_Transfer_MinMax_RES>(P_Gold_Transfer_MinMax_REQ()).balance, 0);

    // The notices come once, each with its amount and sender.
    const auto notices = receiver.link->Ask<P_PupUpList_RES>(P_PupUpList_REQ()).data_list;
    ASSERT_EQ(notices.size(), 2u);
    // Index 1 is the second transfer, so the notices run oldest first, unlike the records below.
    EXPECT_EQ(notices[1].balance, 2'000'000);
    EXPECT_EQ(notices[1].nickname, "Demo");
    EXPECT_TRUE(receiver.link->Ask<P_PupUpList_RES>(P_PupUpList_REQ()).data_list.empty());

    // Both see the records, newest first, each from their own side.
    const QJsonArray received = Form(receiver, 16, "uno=0&type=2&page_rows=100&page=1")["list"].toArray();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0]["i"], "2000000");
    EXPECT_EQ(received[0]["nick"], "Demo");
    // The same query gives the sender no list at all, as this player received nothing.
    EXPECT_FALSE(Form(sender, 16, "uno=0&type=2&page_rows=100&page=1").contains("list"));
}

TEST_F(SandboxSocial, TheSecondAccountFollowsBackAndListsPage) {
    const Player player = LogIn("demo");
    EXPECT_EQ(Form(player, 2, "uno=1002")["result"], 0);
    ASSERT_TRUE(Switch("follow 31"));
    const QJsonObject first = Form(player, 1008, "page_rows=30&page=1");
    // The total counts the whole list and not the page: 31 entries make a page of 30 and a second
    // page of 1.
    EXPECT_EQ(first["tot"], 31);
    EXPECT_EQ(first["list"].toArray().size(), 30);
    EXPECT_EQ(Form(player, 1008, "page_rows=30&page=2")["list"].toArray().size(), 1);

    // The friend's own suggestions show that it follows the player.
    const Player other = LogIn("friend");
    const QJsonArray found = Form(other, 1006, "sort1=N&sort2=A&search=Demo&page_rows=30&page=1")["list"].toArray();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]["r"], 1);
}

// Every answer about a player tells the same: his level in the lists, in the lobby's short profile and in the table's
// profile of any game, and a player's own hands and biggest pot in his statistics and at a table.
TEST_F(SandboxSocial, EveryAnswerAboutAPlayerReadsTheSameRecord) {
    const Player player = LogIn("demo");
    const QJsonArray listed = Form(player, 1006, "sort1=L&sort2=D&search=&page_rows=100&page=1")["list"].toArray();
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(listed.size(), 3);
    for (const QJsonValue row : listed) {
        const QString uno = row["uno"].toString();
        const QJsonObject short_ = Form(player, 1, "uno=" + uno);
        EXPECT_EQ(short_["tier"], row["tier"]) << uno.toStdString();
        // The level must not depend on the game or club asked about.
        for (const QString game : {"si_no=101&club=0", "si_no=151&club=7", "si_no=2&club=0"})
            EXPECT_EQ(Form(player, 1001, "uno=" + uno + "&" + game, "profile")["tier"], row["tier"])
                << uno.toStdString() << " " << game.toStdString();
        // The short profile's figures of a game are the table's.
        for (const QJsonValue game : short_["list"].toArray()) {
            const QJsonObject table =
                Form(player, 1001, QString("uno=%1&si_no=%2&club=0").arg(uno).arg(game["sv"].toInt()), "profile");
            EXPECT_EQ(table["h"], game["h"]) << uno.toStdString();
            EXPECT_EQ(table["b"], game["b"]) << uno.toStdString();
        }
    }

    const QString self = QString::number(player.account.userNo);
    // Each room type goes with the club under which the table's profile is asked for the same
    // games.
    for (const auto& [roomType, club] : {std::pair{"11", "0"}, {"12", "7"}}) {
        const QJsonArray rows = Form(player, 1012, QString("roomtype=") + roomType, "profile")["list"].toArray();
        ASSERT_FALSE(rows.isEmpty());
        for (const QJsonValue row : rows) {
            const QJsonObject table = Form(
                player, 1001, QString("uno=%1&si_no=%2&club=%3").arg(self).arg(row["s"].toInt()).arg(club), "profile");
            // The count of hands is under another key for games numbered 1 and 2. English
            // formatting groups the digits, so 1234 must appear as "1,234".
            const QString played =
                QLocale(QLocale::English).toString(row["s"].toInt() <= 2 ? row["wint"].toInt() : row["hand"].toInt());
            // The separator is part of the comparison, so that a count of 234 cannot match the end
            // of "1,234".
            EXPECT_TRUE(table["h"].toString().endsWith(" / " + played)) << roomType << " " << row["s"].toInt();
            EXPECT_EQ(table["b"], row["biggest"]) << roomType << " " << row["s"].toInt();
        }
    }
}
