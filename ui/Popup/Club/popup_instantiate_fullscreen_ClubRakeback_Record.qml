import QtQuick
import QtQuick.Layouts
import Kit

// The rakeback (or trade) records of a club: its chip movements by period, kind and nickname.
Page {
    behaviour: "ClubRakebackRecordPopup"
    titleTerm: "common_rakeback_record"

    ClubRecordList { objectName: "_records"; anchors { fill: parent; topMargin: Theme.gap } }
}
