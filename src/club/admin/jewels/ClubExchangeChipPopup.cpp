// Club chips for jewels, for the club's hosts: the jewels to spend, what they buy at the club's rate, and the order.

#include "club/admin/jewels/JewelExchange.h"
#include "club/core/ClubScreens.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"

// Lets a host type an amount of jewels, shows the club chips it buys, and sends the order on
// confirming. ShowPopup takes the balance and the rate from the popup's parameters, and the later
// calculations read both from the fields. Edits go through Refresh, the end of an edit through
// CutToHundreds, and confirming cuts and calculates again before it sends.
class ClubExchangeChipPopup final : public InstantiatePopup, public ClubExchangeScreen {
public:
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        const JQVariant& bag = GetParam();
        _clubNumber = bag.GetInt("ClubNumber");
        _currentJewel = std::max<int64_t>(bag.GetLong("CurrentJewel"), 0);
        _textCurrentJewel.SetText(GlobalFunction::DisplayChipText(_currentJewel, DataManager::MoneyType::Jewel));
        _exchangeRate = bag.GetInt("ExchangeRate");
        // The limit is the digit count of the balance: 1250 allows four characters. 9999 still
        // fits, so Refresh has to cap the value too.
        _inputJewel.SetLimit(static_cast<int>(QString::number(_currentJewel).size()));
        DisplayNotice(_exchangeRate);
        return true;
    }

    void SetExchangeRate(int32_t rate) override {
        // Stored before Refresh, which prices the typed jewels from the field and not from the
        // argument.
        _exchangeRate = rate;
        DisplayNotice(rate);
        Refresh();
    }

private:
    void Awake() override {
        _inputJewel.OnChanged(this, [this](const QString&) { Refresh(); });
        _inputJewel.OnEndEdit(this, [this](const QString&) { CutToHundreds(); });
        _buttonConfirm.OnClick(this, &ClubExchangeChipPopup::OnClickConfirmButton);
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    void DisplayNotice(int32_t rate) {
        _textExchangeNotice.SetTerm("excahnge_pop_info", QString::number(int64_t(rate) * JewelExchange::kLot));
    }

    // Caps the field at the balance and shows what the jewels buy; the field keeps what is typed below that. Under two
    // characters nothing changes, and the chips keep their last figure.
    void Refresh() {
        const QString text = _inputJewel.Text();
        if (text.size() < 2)
            return;
        const std::optional<int64_t> jewels = JewelExchange::Capped(text, _currentJewel);
        if (!jewels)
            return;
        // Rewritten only when number and text differ: with a balance of 1250, 9999 becomes 1250
        // and 0500 becomes 500.
        if (QString::number(*jewels) != text.trimmed())
            _inputJewel.SetText(QString::number(*jewels));
        // Priced on whole hundreds before the field is cut: 1250 at rate 10 shows 12000. An
        // overflow empties the label, which stops the confirm handler.
        const std::optional<int64_t> chips = JewelExchange::Chips(*jewels, _exchangeRate);
        _textExchangeChips.SetText(chips ? QString::number(*chips) : QString());
    }

    void CutToHundreds() {
        const std::optional<int64_t> jewels = JewelExchange::Capped(_inputJewel.Text(), _currentJewel);
        // 1250 becomes 1200, 70 stays 70, and a text that is no number is left alone.
        if (jewels && QString::number(JewelExchange::Spent(*jewels)) != _inputJewel.Text())
            _inputJewel.SetText(QString::number(JewelExchange::Spent(*jewels)));
    }

    void OnClickConfirmButton() {
        UIUtil::PlayClick();
        CutToHundreds();
        // Nothing is worked out yet while the chips figure is empty.
        if (_inputJewel.Text().isEmpty() || _textExchangeChips.Text().isEmpty())
            return;
        // Worked out from the field again, since the label can lag: if 1200 is replaced by 5 in
        // one edit, it still reads 12000, but Chips gives 0 and the message appears.
        const int64_t jewels = JewelExchange::Capped(_inputJewel.Text(), _currentJewel).value_or(0);
        const std::optional<int64_t> chips = JewelExchange::Chips(jewels, _exchangeRate);
        if (!chips || !JewelExchange::MayExchange(jewels, *chips)) {
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("-8010"));
            return;
        }
        // Chips travel in hundredths: 1200 jewels at rate 10 send 1200000. Chips has already ruled
        // out an overflow of this product.
        NetworkManager::Instance().lcs_club_P_Club_Exchange_Jewel_Chip_REQ(_clubNumber, jewels, *chips * 100);
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Label, _textCurrentJewel);
    UI_FIELD(InputField, _inputJewel);
    UI_FIELD(Label, _textExchangeChips);
    UI_FIELD(Label, _textExchangeNotice);
    UI_FIELD(Button, _buttonConfirm);

    int32_t _clubNumber = -1;
    int64_t _currentJewel = 0;
    int32_t _exchangeRate = 10;
};

REGISTER_BEHAVIOUR(ClubExchangeChipPopup);
