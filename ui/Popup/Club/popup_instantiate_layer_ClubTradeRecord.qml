import QtQuick
import QtQuick.Layouts
import Kit

// A member's trade records: the chips sent to him, claimed back and paid as rakeback.
Page {
    behaviour: "ClubTradeRecordPopup"
    titleTerm: "club_btn_TradeRecord"

    ClubRecordList { objectName: "_records"; anchors { fill: parent; topMargin: Theme.gap } }
}
