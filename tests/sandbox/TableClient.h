// A scripted stand-in for a client's table. It keeps every message as it would travel, gives the answers that a client
// gives by itself, and follows the chips the way a client's screen does.
#pragma once

#include "protocol/table/ConnectMessages.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/PlayMessages.h"
#include "sandbox/core/World.h"

#include <gtest/gtest.h>

namespace sandbox {

// Send only stores a message; nothing is answered or counted until the test calls React. An answer
// given inside Send would call back into a handler that is still sending.
class TableClient final : public Tunnel {
public:
    TableClient(World& world, Account& owner) : Tunnel(owner), _world(world) {}

    void Send(MessageView message) override {
        // Storing the encoded bytes means that a test reads only what survives encoding and
        // decoding.
        EXPECT_TRUE(pk_encoder::write(message, _inbox.emplace_back(message.header->message_id(), QByteArray()).second));
    }
    void Close() override {}

    // Hands the request straight to its route without encoding it. A request with no route for a
    // tunnel throws at at().
    template <class Request>
    void Ask(const Request& request) {
        _world.router.Routes<Tunnel>().at(Request::kId).handle(*this, request);
    }
    void Connect(int tableNo) {
        Ask(P_Connect_REQ{.tableNo = tableNo, .userNo = account.userNo, .loginSessionKey = account.sessionKey});
    }
    void Sit(int8_t seat, int64_t chips) {
        Ask(P_Seat_REQ{._byte_isAdd = 1, ._byte_seatIdx = seat, ._byte_actSeatState = SD_SITDOWN});
        BuyIn(chips);
    }
    void BuyIn(int64_t chips) { Ask(P_Buyin_REQ{._byte_buyinTy = _e_buyin_t::buyin, ._long_buyinCurrency = chips}); }
    void Move(uint32_t flag, int64_t chips = 0) { Ask(P_Select_REQ{._uint_btnFlags = flag, ._long_betChip = chips}); }

    // Decodes the matching messages anew on each call, oldest first, whether or not React has seen
    // them, back to the last Forget.
    template <class T>
    std::vector<T> All() const {
        std::vector<T> found;
        for (const auto& entry : _inbox)
            if (const auto message = As<T>(entry))
                found.push_back(*message);
        return found;
    }
    template <class T>
    size_t Count() const {
        return std::ranges::count(_inbox, T::kId, &Entry::first);
    }
    // Throws when there has been none.
    template <class T>
    T Last() const {
        // With no such message 0 - 1 wraps to the largest size_t, which at() rejects.
        return All<T>().at(Count<T>() - 1);
    }
    std::vector<uint32_t> Ids() const {
        std::vector<uint32_t> ids;
        for (const auto& [id, bytes] : _inbox)
            ids.push_back(id);
        return ids;
    }
    void Forget() {
        // Reacts first, so that no unread prompt goes unanswered and no change of chips is lost
        // with the inbox.
        React();
        _inbox.clear();
        _read = 0;
    }

    void React() {
        // The size is read again each time round, so messages caused by an answer are handled in
        // the same call.
        while (_read < _inbox.size()) {
            // A copy, because an answer below can add to the inbox and move its entries. The
            // position advances before the entry is handled, so a nested React does not handle it
            // twice.
            const Entry entry = _inbox[_read++];
            // Chips come first, so onTurn sees the stacks and bets as they stand at the prompt.
            FollowChips(entry);
            // Kept for the end of the hand, where the confirmation has to name it.
            if (const auto number = As<P_Stage_Number_INFO>(entry))
                _handNumber = number->_long_stageNo;
            if (As<P_Blind_CMD>(entry))
                Ask(P_Blind_REQ{});
            if (const auto prompt = As<P_Select_CMD>(entry); prompt && onTurn)
                onTurn(*prompt);
            if (As<P_Hnd_Hst_Stage_End_Info>(entry) && confirmsResults)
                Ask(P_Stage_End_Complete_REQ{._stageNo = _handNumber});
        }
    }

    // When empty, turns are left to run out.
    std::function<void(const P_Select_CMD&)> onTurn;
    bool confirmsResults = true;
    // By seat number.
    std::map<int, int64_t> stacks, bets;

private:
    using Entry = std::pair<uint32_t, QByteArray>;

    template <class T>
    static std::optional<T> As(const Entry& entry) {
        if (entry.first != T::kId)
            return std::nullopt;
        T message;
        // A message that cannot be decoded fails the test but is still returned, perhaps only
        // partly filled.
        EXPECT_TRUE(pk_encoder::read(message, entry.second));
        return message;
    }

    void FollowChips(const Entry& entry) {
        if (const auto snapshot = As<P_Table_Data_INFO>(entry)) {
            for (const auto& seat : snapshot->seatDataList)
                stacks[seat.byte_seatIdx] = seat.userData.userChip;
            for (const auto& bet : snapshot->rPot._list_playerBetChip)
                bets[bet._byte_seatIdx] = bet._long_betChip;
        } else if (const auto seat = As<P_Seat_INFO>(entry); seat && seat->_uint_actSeatState == SD_SITDOWN) {
            stacks[seat->_byte_seatIdx] = seat->_userData.userChip;
            // The entry just written is removed again when the seat is given up.
            if (!seat->_byte_isAddAction)
                stacks.erase(seat->_byte_seatIdx);
        } else if (const auto buyIn = As<P_Buyin_INFO>(entry)) {
            stacks[buyIn->seat] = buyIn->userChip;
        } else if (const auto antes = As<P_Ante_INFO>(entry)) {
            // Antes lower the stacks but are not counted as bets.
            for (const auto& ante : antes->seatDataList)
                stacks[ante.seatIdx] = ante.userChip;
        } else if (const auto blind = As<P_Blind_INFO>(entry)) {
            stacks[blind->seatIdx] = blind->userChip;
            bets[blind->seatIdx] = blind->rBlind._long_betChip;
        } else if (const auto move = As<P_Select_INFO>(entry)) {
            const bool raises = move->rSelect._int_btnFlags & (CO_BTN_RAISE | CO_BTN_ALLIN_RAISE);
            const int64_t chips = raises ? move->rSelect._long_raiseChip : move->rSelect._long_betChip;
            // The one place where the stack is worked out and not just copied: 1000 less a raise
            // of 300 must be the 700 that the message states. A seat not seen before starts at 0
            // and so fails the check.
            EXPECT_EQ(stacks[move->seatIdx] -= chips, move->userChip);
            if (chips > 0)
                bets[move->seatIdx] += chips;
        } else if (const auto collected = As<P_ChipTable_INFO>(entry)) {
            // The bets have gone to the pot, so the next round starts from nothing; uncalled chips
            // return to their stacks.
            bets.clear();
            for (const auto& uncalled : collected->returnDataList)
                stacks[uncalled.returnSeatIdx] = uncalled.returnSeatUserChip;
        } else if (const auto payouts = As<P_AII_Payout_INFO>(entry)) {
            for (const auto& payout : payouts->payoutDataList)
                stacks[payout.seatIdx] = payout.userChip;
        } else if (const auto result = As<P_Result_INFO>(entry)) {
            for (const auto& player : result->resultList)
                stacks[player.seatIdx] = player.userChip;
        } else if (const auto runs = As<P_RIT_Result_INFO>(entry)) {
            for (const auto& player : runs->userDataList)
                stacks[player.seatIdx] = player.userChip;
        }
    }

    World& _world;
    std::vector<Entry> _inbox;
    // Index of the first entry that React has not handled, reset whenever the inbox is cleared.
    size_t _read = 0;
    int64_t _handNumber = 0;
};

} // namespace sandbox
