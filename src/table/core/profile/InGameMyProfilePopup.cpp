/*
 * Fills the popup for the player's own seat and picks the currency from the table's club number.
 * ShowPopup writes the balance, the buy-in and the result from local data and the popup's
 * parameters, then asks for the profile, and OnProfile puts in what the reply holds. A missing
 * table or an unknown club gives false before any of these texts is set.
 */
#include "boot/AccountManager.h"
#include "club/core/ClubManager.h"
#include "framework/text/MoneyText.h"
#include "table/core/profile/TableProfilePopup.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfo.h"

// The player's own profile, with the balance and how this stay at the table has gone.
class InGameMyProfilePopup final : public TableProfilePopup {
public:
    bool ShowPopup() override {
        const auto table = ShowSeatedPlayer();
        if (!table)
            return false;
        const int32_t club = table->myClubNumber;
        // Club number 0 stands for a table without a club, which plays for gold and needs no
        // lookup.
        if (club != 0 && !ClubManager::Instance().GetClub(club))
            return false;
        const auto money = club != 0 ? DataManager::MoneyType::Club_Chip : DataManager::MoneyType::Gold;
        _imageBalance.SetSprite(club != 0 ? "club_chip" : "gold");
        _textTotalBalance.SetText(
            GlobalFunction::DisplayChipText(TableCommonFuction::GetAvailableBalance(club), money));
        DisplayRealTimeResult(table->siNumber, GetParam().GetLong("totalBuyIn"), GetParam().GetLong("winLoss"), money);
        RequestProfile(*table, club);
        // The base class shows the popup last, once the fields above are filled.
        return TableProfilePopup::ShowPopup();
    }

private:
    void DisplayRealTimeResult(_e_si_no game, int64_t totalBuyIn, int64_t winLoss, DataManager::MoneyType money) {
        _textBuyIn.SetText(GlobalFunction::DisplayChipText(totalBuyIn, money));
        // A tournament shows the buy-in but no running result, so the text is a fixed term and the
        // colour is left alone.
        if (TableCommonFuction::IsTounamentGame(game))
            return _textWinloss.SetTerm("common_none");
        // Only a gain gets its sign here: 500 is led by a plus and coloured positive, while 0 has
        // no sign and the plain text colour.
        _textWinloss.SetText((winLoss > 0 ? "+" : "") + GlobalFunction::DisplayChipText(winLoss, money));
        _textWinloss.SetColor(winLoss > 0 ? "positive" : winLoss < 0 ? "negative" : "text");
    }

    bool OnProfile(const Profile& profile, const JsonReader&) override {
        UpdateProfileInfo(profile);
        // The label comes from the account, not from the profile, and is left out at a club table.
        if (!_isClubTable)
            ShowUserLabel(static_cast<int32_t>(AccountManager::Instance().userLabel));
        return true;
    }

    UI_FIELD(Label, _textTotalBalance);
    UI_FIELD(Image, _imageBalance);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Label, _textWinloss);
};

REGISTER_BEHAVIOUR(InGameMyProfilePopup);
