#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/widgets/AnimationController.h"
#include "net/NetworkManager.h"
#include "shop/ShopResults.h"
#include "shop/catalogue/ShopCatalogue.h"

namespace {

constexpr int kDays = 7;

// The picture of a reward's currency, or empty for one that shows none.
QString IconOf(_e_currency kind) {
    switch (kind) {
    case _e_currency::gold: return "mark/gold";
    case _e_currency::jewel: return "mark/jewel";
    case _e_currency::reword_point: return "mark/reward_point";
    default: return {};
    }
}

// The amount as the player reads it: gold in hundredths, reward points in hundredths of a point, the rest whole.
QString AmountOf(_e_currency kind, int64_t amount) {
    switch (kind) {
    case _e_currency::gold: return GlobalFunction::DisplayChipText(amount);
    case _e_currency::reword_point: return GlobalFunction::GroupDigits(amount / 100);
    default: return GlobalFunction::GroupDigits(amount);
    }
}

// The seven days of logins in a row, with the day reached today. Collecting sends the request and closes.
class DailyBonusPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        _dayCount = GetParam().Get<int32_t>("daycount");
        DataManager::Instance().DailyBonusCount = _dayCount;
        UpdataInfo();
        _isSendcollect = false;
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    void Awake() override {
        _buttonCollect.OnClick(this, [this] {
            if (_isSendcollect)
                return;
            UIUtil::PlayClick();
            _isSendcollect = true;
            NetworkManager::Instance().lcs_P_Dailybonus_Collect_REQ();
            ClosePopup();
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    void UpdataInfo() {
        for (const auto& marks : {_goSelectUI, _goCompleteUI})
            for (const Node& mark : marks)
                mark.SetActive(false);
        if (_dayCount < 1 || _dayCount > kDays || std::ssize(_textDayUI) < kDays)
            return;
        for (int day = 0; day < kDays; ++day)
            _textDayUI[day].SetTerm("common_date_days", day + 1);
        _goSelectUI[_dayCount - 1].SetActive(true);
        for (int day = 0; day < _dayCount - 1; ++day)
            _goCompleteUI[day].SetActive(true);

        const std::optional<QJsonArray> table = ShopCatalogue::Read(GameConfig::KEY_DAILYBONUS_INFO);
        if (!table)
            return;
        for (qsizetype day = 0; day < std::min<qsizetype>(table->size(), kDays); ++day) {
            const QJsonObject entry = table->at(day).toObject();
            const auto kind = static_cast<_e_currency>(entry["currency"].toInt());
            // A day's slot marks gold and jewels only: reward points and tickets read as their text alone.
            const QString icon = kind == _e_currency::reword_point ? QString() : IconOf(kind);
            _imageIconUI[day].SetActive(!icon.isEmpty());
            if (!icon.isEmpty())
                _imageIconUI[day].SetSprite(icon);
            _textReword[day].SetText(kind == _e_currency::ticket ? entry["ticket"].toString()
                                                                 : AmountOf(kind, entry["cnt"].toInteger()));
        }
    }

    UI_FIELDS(Node, _goSelectUI);
    UI_FIELDS(Node, _goCompleteUI);
    UI_FIELDS(Label, _textDayUI);
    UI_FIELDS(Label, _textReword);
    UI_FIELDS(Image, _imageIconUI);
    UI_FIELD(Button, _buttonCollect);
    UI_FIELD(Button, _buttonClose);

    int32_t _dayCount = 0;
    bool _isSendcollect = false;
};

// What today's bonus brought. Closing it lets the lobby go on with its queue.
class DailyBonusResultPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const auto kind = static_cast<_e_currency>(GetParam().Get<int32_t>("currency"));
        const int64_t amount = GetParam().Get<int32_t>("currency_cnt");
        const int32_t day = DataManager::Instance().DailyBonusCount;
        _imageCurrencyIcon.SetActive(false);
        _textCount.SetActive(true);
        _textTicketCount.SetActive(false);
        if (kind == _e_currency::ticket) {
            const std::optional<QJsonArray> table = ShopCatalogue::Read(GameConfig::KEY_DAILYBONUS_INFO);
            if (!table)
                return false;
            _textCount.SetActive(false);
            _textTicketCount.SetActive(true);
            // A day that the table has no entry for (a table shorter than the count of days) shows no text: the day's
            // entry would be read from outside the table.
            const bool known = day >= 1 && day <= table->size();
            _textTicketCount.SetText(known ? table->at(day - 1)["ticket"].toString() : QString());
        } else if (const QString icon = IconOf(kind); !icon.isEmpty()) {
            // Reward points come in hundredths here as in the table: written as received, 5 points would read 500.
            _textCount.SetText(AmountOf(kind, amount));
            _imageCurrencyIcon.SetSprite(icon);
            _imageCurrencyIcon.SetActive(true);
        }
        if (const QString picture = ShopCatalogue::Picture("dbonus_", day); !picture.isEmpty())
            _imageCurrency.SetSprite(picture);
        SoundManager::Instance().PlaySound(Sound::DailyBonus);
        SoundManager::Instance().PlaySound(Sound::Popup);
        if (_aniPopupHide)
            _aniPopupHide->PlayForward("DailyBonus_Result_1", [this] { ClosePopup(); });
        return InstantiatePopup::ShowPopup();
    }

    void ClosePopup() override {
        if (IsClose())
            return;
        InstantiatePopup::ClosePopup();
        ShopResults::NextLobbyPopup();
        SignalManager::Emit(stringSignalUpdateGold);
        const AccountManager& account = AccountManager::Instance();
        if (account.isNewCreatedUserID && account.accountType == AccountType::UserID) {
            PopupManager::Instance().ShowMessageBox(
                E_MESSAGEBOX_TYPE::YESNO,
                [](E_BUTTON_TYPE answer) {
                    if (answer == E_BUTTON_TYPE::Yes)
                        PopupManager::Instance().ShowEmailVerificationPopup();
                },
                Terms::Get("mail_verification_ingame"));
        }
    }

private:
    void Awake() override {
        for (const Button& button : {_buttonClose, _buttonOK}) {
            button.OnClick(this, [this] {
                UIUtil::PlayClick();
                ClosePopup();
            });
        }
    }

    UI_OPTIONAL(AnimationController, _aniPopupHide);
    UI_FIELD(Label, _textCount);
    UI_FIELD(Label, _textTicketCount);
    UI_FIELD(Image, _imageCurrency);
    UI_FIELD(Image, _imageCurrencyIcon);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonOK);
};

} // namespace

REGISTER_BEHAVIOUR(DailyBonusPopup);
REGISTER_BEHAVIOUR(DailyBonusResultPopup);
