// The expected bytes are worked out by hand: the sandbox shares the codec, so only they can show a wrong encoding.

#include "protocol/club/ClubChipMessages.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/lobby/RingMessages.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

std::string Hex(const char* spaced) {
    return QByteArray::fromHex(spaced).toHex().toStdString();
}

std::string Encoded(MessageView message) {
    QByteArray bytes;
    EXPECT_TRUE(pk_encoder::write(message, bytes));
    return bytes.toHex().toStdString();
}

std::string Body(MessageView message) {
    return Encoded(message).substr(2 * pk_encoder::kHeaderSize);
}

template <class T>
std::optional<T> FromBody(const char* hex) {
    QByteArray bytes = QByteArray(pk_encoder::kHeaderSize, '\0') + QByteArray::fromHex(hex);
    qToLittleEndian<uint16_t>(bytes.size(), bytes.data());
    T message;
    return pk_encoder::read(message, bytes) ? std::optional(message) : std::nullopt;
}

TEST(Codec, WritesPlainAndRelayedHeaders) {
    EXPECT_EQ(Encoded(P_SNG_List_End_REQ{}), Hex("0800 6500 2e08 00 00"));

    QByteArray relayed;
    ASSERT_TRUE(pk_encoder::relay_write(P_Close_REQ{}, 0x0102030405060708, relayed));
    EXPECT_EQ(relayed.toHex().toStdString(), Hex("1100 0b00 6104 01 00 0807060504030201 00"));
}

TEST(Codec, ReadsOnlyAHeaderOfTheRightLengthAndKind) {
    const struct {
        const char* hex;
        bool plain;
        bool relayed;
    } cases[] = {
        {"0900 0b00 6104 00 00 00", true, false},
        {"1100 0b00 6104 01 00 0100000000000000 00", false, true},
        {"0a00 0b00 6104 00 00 00", false, false},
        {"0800 0b00 6104 00 00 00", false, false},
        {"0900 0b00 6104 01 00 00", false, false},
        {"0900 0b00 6104 02 00 00", false, false},
        {"0200", false, false},
        {"", false, false},
    };
    for (const auto& [hex, plain, relayed] : cases) {
        P_Close_REQ message;
        EXPECT_EQ(pk_encoder::read(message, QByteArray::fromHex(hex)), plain) << hex;
        EXPECT_EQ(pk_encoder::read_relay(message, QByteArray::fromHex(hex)), relayed) << hex;
    }
}

TEST(Codec, WritesTheBytesThatServersExpect) {
    EXPECT_EQ(Body(P_Check_Version_REQ{}), Hex("00 0800 312e372e302e30 00"));
    EXPECT_EQ(Body(P_RingGame_Table_Info_Start_REQ{.e_idx = 40, .si_no = _e_si_no::OFC_NORMAL}),
              Hex("00000000 28000000 9700 01 03 00"));
    EXPECT_EQ(Body(P_MTT_Lists_Start_REQ{.join_list = {7, -2}}),
              Hex("00000000 00000000 01 0f 03 03 0000 0200 07000000 feffffff"));
    EXPECT_EQ(Body(P_GS_Info_REQ{.reqDataList = {{5, 1}, {6, 2}}}), Hex("0200 05000000 01000000 06000000 02000000"));
    EXPECT_EQ(Body(P_Seat_REQ{._byte_isAdd = 1,
                              ._byte_seatIdx = 3,
                              ._byte_actSeatState = SD_SITDOWN,
                              .gps = {_e_gps::network, 1.5, -2.0}}),
              Hex("01 03 10000000 02 000000000000f83f 00000000000000c0"));

    // The table state is eight bytes and second in one, four bytes and first in the other.
    EXPECT_EQ(Body(P_Blind_REQ{._byte_betActionTy = _e_bet_action::ReserveBtn,
                               ._uint_tableState = CO_STATE_BLIND,
                               ._rBlind = {CO_BTN_POST, 200, 100}}),
              Hex("02 0400000000000000 08000000 c800000000000000 6400000000000000"));
    EXPECT_EQ(Body(P_Select_REQ{._uint_tableState = CO_STATE_BET_SECOND,
                                ._byte_betActionTy = _e_bet_action::Normal,
                                ._uint_btnFlags = CO_BTN_RAISE,
                                ._long_betChip = 0x100000001}),
              Hex("10000000 01 00020000 0100000001000000"));
}

TEST(Codec, WritesTexts) {
    EXPECT_EQ(Body(P_Chat_REQ{}), Hex("0000"));
    EXPECT_EQ(Body(P_Chat_REQ{.chatMsg = "aé한"}), Hex("0400 61 3f 3f 00"));
    EXPECT_EQ(Body(P_Edit_NickName_REQ{.nick_name = "aé한"}), Hex("0700 61 c3a9 ed959c 00"));
}

TEST(Codec, ReadsTextsLeniently) {
    EXPECT_EQ(FromBody<P_Chat_REQ>("0100 00").value().chatMsg, "");
    EXPECT_EQ(FromBody<P_Chat_REQ>("0400 61 c3a9 7a").value().chatMsg, "a??");
    EXPECT_EQ(FromBody<P_Edit_NickName_REQ>("0600 ed959c ff 61 00").value().nick_name, QString("한\uFFFD"
                                                                                               "a"));
    EXPECT_EQ(FromBody<P_Edit_NickName_REQ>("0500 efbbbf 61 00").value().nick_name.size(), 2);
    EXPECT_FALSE(FromBody<P_Chat_REQ>("0400 61 62 00"));
}

TEST(Codec, KeepsUnnamedCodesAndReadsAnyByteAsABool) {
    const auto answer = FromBody<P_Check_Version_RES>("7eeaffff 80 00 0000").value();
    EXPECT_EQ(ErrorName(answer.errCd), "-5506");
    EXPECT_EQ(Body(answer), Hex("7eeaffff 01 00 0000"));
    EXPECT_EQ(ErrorName(_e_lcs_err_t{-2103}), "login_multi_login");
    EXPECT_EQ(ErrorName(_e_gcs_err_t{-1116}), "not_your_turn");
}

TEST(Codec, ChecksListCounts) {
    EXPECT_EQ(FromBody<P_Show_Rabbit_Card_INFO>("0200 3300 0000").value().cardList, (std::vector<uint16_t>{51, 0}));
    EXPECT_FALSE(FromBody<P_Show_Rabbit_Card_INFO>("0300 3300 0000"));
    EXPECT_FALSE(FromBody<P_Show_Rabbit_Card_INFO>("ffff"));
    // A list of numbers takes none of its items unless all of them have arrived.
    QByteArray cut = QByteArray(pk_encoder::kHeaderSize, '\0') + QByteArray::fromHex("0300 3300 0000 00");
    qToLittleEndian<uint16_t>(cut.size(), cut.data());
    P_Show_Rabbit_Card_INFO partial;
    EXPECT_FALSE(pk_encoder::read(partial, cut));
    EXPECT_TRUE(partial.cardList.empty());
    EXPECT_EQ(FromBody<P_Club_ClaimBack_Confirm_RES>("01000000 07000000 0000000000000000 00000000 0200 02006100 0000")
                  .value()
                  .userlist,
              (std::vector<QString>{"a", ""}));

    // This push counts its rows with a signed number.
    EXPECT_TRUE(FromBody<P_MTT_Lists_Change_INFO>("00000000 00000000 00000000 00000000 00 ffff").value().datas.empty());

    P_LEVEL_UP_INFO flood;
    EXPECT_FALSE(pk_encoder::read(flood, QByteArray::fromHex("0f00 0c00 a308 00 00 ffff 0102000300")));
    EXPECT_EQ(flood.data_list.capacity(), 0u);
}

TEST(Codec, RefusesToWriteMoreThanTheLargestMessage) {
    const auto fits = [](qsizetype characters) {
        QByteArray bytes;
        return pk_encoder::write(P_Chat_REQ{.chatMsg = QString(characters, 'x')}, bytes);
    };
    EXPECT_TRUE(fits(10229));
    EXPECT_FALSE(fits(10230));
    EXPECT_FALSE(fits(65536));
}

} // namespace
