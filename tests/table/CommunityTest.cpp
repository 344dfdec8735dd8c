#include "boot/GameSettingManager.h"
#include "engine/Stage.h"
#include "tests/table/TableFixture.h"

#include <QLineF>

namespace {

class Community : public TableFixture {};

TEST_F(Community, ThePlayerSendsEmoticonsAndPhrasesUntilTheServerSaysTooMany) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:500000:Ann");
    SitAt(401, 0, 500000);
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
                  wait 0.3
                  shot shots/community_phrases.png
                  tap "Nice hand!"
                  gone _chatBubblePages
                  expect _text_Chat Nice hand!
                  gone _text_Chat 4)");
    for (int sent = 2; sent < 6; ++sent)
        driver.Run("tap _goEmojiButton\n tap item_Emoticon_0\n wait 0.3");
    driver.Run(
        "until _goEmojiErrorUI 1\n shot shots/community_error.png\n gone _goEmojiErrorUI 2.2\n until _emoticonPages 0");
}

TEST_F(Community, EverySeatShowsItsOwnAndKeepsItOnScreen) {
    const QString longest = "That was the luckiest river I have ever seen";
    DataManager::Instance().chatBubbleStrings.push_back({99, {longest}});
    driver.Run(
        "sandbox table-hold 402\n sandbox table-opponents 402 0:500000 1:500000 2:500000 3:500000 4:500000 5:500000");
    OpenTable(402);
    for (int seat = 0; seat < 6; ++seat) {
        driver.Run(QString("sandbox table-emote 402 %1 phrase 99").arg(seat));
        const Node bubble = driver.Until("_bubbleBody", 1);
        driver.Wait(0.6);
        EXPECT_LT(
            QLineF(bubble.Parent().Position(), driver.Until(QString("Seat_%1/_buttonPlayer").arg(seat)).Position())
                .length(),
            42)
            << seat;
        EXPECT_GE(bubble.Position().x() - bubble.Size().width() / 2, 0) << seat;
        EXPECT_LE(bubble.Position().x() + bubble.Size().width() / 2, Stage::Width) << seat;
        driver.Run(QString("sandbox table-emote 402 %1 emoji %1\n gone _bubbleBody 0.5").arg(seat));
    }
    for (int seat = 0; seat < 6; ++seat)
        driver.Run(QString("sandbox table-emote 402 %1 %2")
                       .arg(seat)
                       .arg(seat % 3 == 2 ? "emoji 2"
                            : seat % 3    ? "phrase 99"
                                          : "phrase 2"));
    driver.Run("wait 1\n shot shots/community_seats.png\n pause 1\n gone _bubbleBody 0\n gone _emoticon 0");
}

TEST_F(Community, UnknownOnesAndAllWithTheSettingOffShowNothing) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:500000:Ann");
    OpenTable(401);
    const auto showsNothing = [&](const QString& fields) {
        driver.Run("sandbox push Emoji_INFO " + fields + "\n wait 0.6");
        return !driver.Sees("_emoticon") && !driver.Sees("_bubbleBody");
    };
    EXPECT_FALSE(showsNothing("emojiTy=1 emojiIdx=0 senderSeat=3"));
    for (const char* fields :
         {"emojiTy=0 senderSeat=3", "emojiTy=1 emojiIdx=24 senderSeat=3", "emojiTy=2 emojiIdx=500 senderSeat=3",
          "emojiTy=1 senderSeat=-1", "emojiTy=1 senderSeat=100"})
        EXPECT_TRUE(showsNothing(fields)) << fields;

    GameSettingManager& settings = GameSettingManager::Instance();
    settings.SetTempSettingData("emoji", 0);
    settings.Load(GameSettingManager::ToText(settings.GetTempSettingData()));
    EXPECT_TRUE(showsNothing("emojiTy=1 emojiIdx=0 senderSeat=3"));
}

} // namespace
