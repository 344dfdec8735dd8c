/*
 * Plays emoticons and phrases at sandbox tables, both as the player who sends them and as one who
 * receives them. Scripts tap the panel and read the last request, while the sandbox speaks for the
 * other seats. Further tests measure where each speech bubble lands, check the anchor chosen for a
 * seat, and push messages that must show nothing. The tables are held and given opponents before
 * they are opened, so the seats are known when a message comes.
 */
#include "boot/GameSettingManager.h"
#include "engine/Stage.h"
#include "table/actions/community/CommunityController.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/seats/SeatRing.h"
#include "tests/table/TableFixture.h"

#include <QLineF>
#include <QRectF>

namespace {

class Community : public TableFixture {};

TEST_F(Community, ThePlayerSendsEmoticonsAndPhrasesUntilTheServerSaysTooMany) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:500000:Ann");
    SitAt(401, 0, 500000);
    // Right after the tap on its tab the phrase list is still empty, and the notice that there are
    // no phrases must not flash up in that moment. The phrases then have 0.2 s to come.
    driver.Run(R"(tap _goEmojiButton
                  wait 0.6
                  shot shots/community_emoticons.png
                  drag _emoticonPages -400,0
                  tap item_Emoticon_18
                  gone _emoticonPages
                  sandbox last Emoji_REQ emojiTy=1 emodiIdx=18
                  expect _emoticon 🥳
                  gone _emoticon 4
                  tap _goEmojiButton
                  tap "Phrases"
                  gone "Nice hand!" 0
                  gone "No phrases are available." 0
                  until "Nice hand!" 0.2
                  shot shots/community_phrases.png
                  tap "Nice hand!"
                  gone _chatBubblePages
                  sandbox last Emoji_REQ emojiTy=2 emodiIdx=3
                  expect _text_Chat Nice hand!
                  gone _text_Chat 4)");
    // With the emoticon and the phrase above, these four make six sends.
    for (int sent = 2; sent < 6; ++sent)
        driver.Run("tap _goEmojiButton\n tap item_Emoticon_0\n wait 0.3");
    // A refused send leaves the pages open, which lets the next script tap an emoticon without
    // opening them first.
    driver.Run(
        "until _goEmojiErrorUI 1\n shot shots/community_error.png\n gone _goEmojiErrorUI 2.2\n until _emoticonPages 0");
    // Refused again while the notice shows, it still goes 2 s after it came.
    driver.Run(R"(tap item_Emoticon_0
                  until _goEmojiErrorUI 1
                  wait 1
                  tap item_Emoticon_0
                  wait 0.5
                  until _goEmojiErrorUI 0
                  gone _goEmojiErrorUI 0.7
                  until _emoticonPages 0)");
}

// A node's position is its centre, so the rectangle is moved there after it is given its size.
QRectF AreaOf(const Node& node) {
    QRectF area({}, node.Size());
    area.moveCenter(node.Position());
    return area;
}

class SeatsOfARing : public Community, public testing::WithParamInterface<int> {};

// A phrase stays by its sender, on the screen, and off every other player's name and stack.
TEST_P(SeatsOfARing, ShowEachTheirOwnAndKeepThemOnScreen) {
    const int tableNo = GetParam();
    const int seats = tableNo == 402 ? 6 : 9;
    const QString longest = "That was the luckiest river I have ever seen";
    // The phrase is added under an index of its own, so that the widest bubble is tested whatever
    // phrases the server gave.
    DataManager::Instance().chatBubbleStrings.push_back({99, {longest}});
    QString opponents;
    for (int seat = 0; seat < seats; ++seat)
        opponents += QString(" %1:500000").arg(seat);
    driver.Run(QString("sandbox table-hold %1\n sandbox table-opponents %1").arg(tableNo) + opponents);
    OpenTable(tableNo);
    for (int seat = 0; seat < seats; ++seat) {
        driver.Run(QString("sandbox table-emote %1 %2 phrase 99").arg(tableNo).arg(seat));
        const Node bubble = driver.Until("_bubbleBody", 1);
        driver.Wait(0.6);
        // The bubble's parent is what stands at the sender, because the body itself is shifted to
        // stay on the screen.
        EXPECT_LT(
            QLineF(bubble.Parent().Position(), driver.Until(QString("Seat_%1/_buttonPlayer").arg(seat)).Position())
                .length(),
            48)
            << seat;
        const QRectF area = AreaOf(bubble);
        EXPECT_TRUE(QRectF(0, 0, Stage::Width, Stage::Height).contains(area)) << seat;
        for (int other = 0; other < seats; ++other)
            for (const char* plate : {"_textName", "_textChips"})
                EXPECT_TRUE(other == seat ||
                            !area.intersects(AreaOf(driver.Until(QString("Seat_%1/%2").arg(other).arg(plate)))))
                    << seat << " covers " << other << plate;
        // An emoticon from the same seat takes the bubble's place. The bubble must be gone before
        // the next round, where the search for _bubbleBody would otherwise find the old one.
        driver.Run(QString("sandbox table-emote %1 %2 emoji %2\n gone _bubbleBody 0.5").arg(tableNo).arg(seat));
    }
    // All seats speak at once for the picture: seats 0, 3 and 6 with a usual phrase, 1, 4 and 7
    // with the longest, and the others with an emoticon.
    for (int seat = 0; seat < seats; ++seat)
        driver.Run(QString("sandbox table-emote %1 %2 %3")
                       .arg(tableNo)
                       .arg(seat)
                       .arg(seat % 3 == 2 ? "emoji 2"
                            : seat % 3    ? "phrase 99"
                                          : "phrase 2"));
    driver.Run(QString("wait 1\n shot shots/community_seats_%1.png\n pause 1\n gone _bubbleBody 0\n gone _emoticon 0")
                   .arg(seats));
}

INSTANTIATE_TEST_SUITE_P(, SeatsOfARing, testing::Values(402, 502));

// The anchor follows the seats of the ring, whatever number of players the table takes.
TEST_F(Community, EachSeatOfARingHasItsAnchor) {
    driver.Run("sandbox table-hold 502\n sandbox table-opponents 502 3:500000:Ann");
    OpenTable(502);
    // One seat's controller serves for all cases, as the anchor depends on the arguments and the
    // table's record, not on the seat it was taken from.
    CommunityController* community = ViewOf(1)->GetSeatRing()->GetPlayerSeat(3)->GetCommunityController();
    ASSERT_TRUE(community);
    using Ring = DataManager::SeatRingType;
    // Seat 8 of a full ring keeps anchor 1 though the table takes only 8 players, because the kind
    // of ring decides and not maxPlayer.
    const struct {
        Ring ring;
        int maxPlayer;
        int seat;
        int anchor;
    } cases[] = {{Ring::FullRing, 8, 8, 1}, {Ring::FullRing, 9, 2, 3}, {Ring::FullRing, 7, 6, 2},
                 {Ring::FullRing, 9, 4, 0}, {Ring::SixMax, 5, 1, 3},   {Ring::SixMax, 6, 5, 2},
                 {Ring::SixMax, 6, 3, 0},   {Ring::HeadsUp, 2, 1, 0},  {Ring::FourMax, 4, 3, 0}};
    for (const auto& [ring, maxPlayer, seat, anchor] : cases) {
        Table(1)->ringType = ring;
        Table(1)->maxPlayer = maxPlayer;
        community->Enable_Community(1, seat);
        EXPECT_EQ(community->Root().Get("anchorIndex").toInt(), anchor) << int(ring) << " " << maxPlayer << " " << seat;
    }
    community->Enable_Community(99, 8);
    EXPECT_EQ(community->Root().Get("anchorIndex").toInt(), 0);
}

TEST_F(Community, UnknownOnesAndAllWithTheSettingOffShowNothing) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:500000:Ann");
    OpenTable(401);
    const auto showsNothing = [&](const QString& fields) {
        driver.Run("sandbox push Emoji_INFO " + fields + "\n wait 0.6");
        return !driver.Sees("_emoticon") && !driver.Sees("_bubbleBody");
    };
    // A valid emoticon has to show first, or the checks below would pass even if nothing ever did.
    // The next push comes 0.6 s later, and by its check this emoticon must have gone too.
    EXPECT_FALSE(showsNothing("emojiTy=1 emojiIdx=0 senderSeat=3"));
    for (const char* fields :
         {"emojiTy=0 senderSeat=3", "emojiTy=1 emojiIdx=24 senderSeat=3", "emojiTy=2 emojiIdx=500 senderSeat=3",
          "emojiTy=1 senderSeat=-1", "emojiTy=1 senderSeat=100"})
        EXPECT_TRUE(showsNothing(fields)) << fields;

    GameSettingManager& settings = GameSettingManager::Instance();
    settings.SetTempSettingData("emoji", 0);
    // The changed value sits in the temporary data until it is written out as text and loaded, as
    // a saved setting would be. The same message that showed an emoticon above must then show
    // nothing.
    settings.Load(GameSettingManager::ToText(settings.GetTempSettingData()));
    EXPECT_TRUE(showsNothing("emojiTy=1 emojiIdx=0 senderSeat=3"));
}

} // namespace
