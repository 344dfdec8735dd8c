import QtQuick
import "../Table/popups"
import Kit

// The looks are in the order of E_NOTICE_TYPE.
Node {
    behaviour: "TableNoticePopup"
    anchors.fill: parent

    NoticePlate {
        objectName: "_goMessageType"
        labelName: "_textMsg"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 52
        border.color: Theme.gold
        visible: false
    }
    NoticeBanner { objectName: "_goMessageType"; term: "notice_run_twice"; icon: "filter_2"; clipName: "Run_It_3_Times_1" }
    NoticeBanner { objectName: "_goMessageType"; term: "notice_run_3times"; icon: "filter_3"; clipName: "Run_It_3_Times_1" }
    NoticeBanner { objectName: "_goMessageType"; term: "notice_insurance"; icon: "security"; tint: Theme.jewel; clipName: "Insurance_1" }
    NoticeBanner { objectName: "_goMessageType"; term: "notice_showdown"; icon: "style" }
    NoticeBanner { objectName: "_goMessageType"; term: "notice_final_table"; icon: "emoji_events"; clipName: "FinalTable_1" }
    NoticeBanner { objectName: "_goMessageType"; term: "notice_game_start"; icon: "flag"; tint: Theme.positive; clipName: "GameStart_1" }
}
