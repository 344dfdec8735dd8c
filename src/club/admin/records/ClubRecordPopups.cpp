// The two popups of a club's chip movements: the rakeback records of the settlement screens, and a member's trade
// records. Both hold the one record list.

#include "club/admin/records/ClubRecordList.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"

// Shows the record list under one of two titles. Each ShowPopup calls Start, so a popup shown
// again asks for today's rows anew.
class ClubRakebackRecordPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        const JQVariant& bag = GetParam();
        // The title changes only the caption; the list is started the same way for both.
        switch (bag.Get<ClubRecordTitle>("Title", ClubRecordTitle::RakebackRecord)) {
        case ClubRecordTitle::RakebackRecord: _textTitle.SetTerm("common_rakeback_record"); break;
        case ClubRecordTitle::TradeRecord: _textTitle.SetTerm("club_btn_TradeRecord"); break;
        }
        // Only with this mark does ReadRecords take a row's "t" into account, which gives amounts
        // about agents their own colour. The other host settings keep their defaults: newest
        // first, with a button that cancels a search.
        _records->Start(bag.GetInt("ClubNumber"), {.readsAgentMark = true});
        return true;
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(ClubRecordList, _records);
};

// Differs from the popup above in its fixed title and its host settings: the sort direction is
// left alone and the cancel button stays hidden, whatever is typed.
class ClubTradeRecordPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        UIUtil::PlayClick();
        _records->Start(GetParam().GetInt("ClubNumber"), {.newestFirst = false, .cancelsSearch = false});
        return true;
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(ClubRecordList, _records);
};

REGISTER_BEHAVIOUR(ClubRakebackRecordPopup);
REGISTER_BEHAVIOUR(ClubTradeRecordPopup);
