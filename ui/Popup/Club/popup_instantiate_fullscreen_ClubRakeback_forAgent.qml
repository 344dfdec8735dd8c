import QtQuick
import QtQuick.Layouts
import Kit

// An agent's rakeback settlement: his downline, paid from his agent chips.
Page {
    behaviour: "ClubRakebackForAgentPopup"
    titleTerm: "rakeback_title"
    actions: [
        IconButton { objectName: "_buttonRecord"; icon: "history" },
        IconButton { objectName: "_buttonExport"; icon: "file_download" },
        IconButton { objectName: "_buttonGuide"; icon: "help_outline" }
    ]

    ClubRakebackBody {
        anchors { fill: parent; topMargin: Theme.gap }

        LabelledValue { term: "rakeback_agent_chips"; valueName: "_textChips"; valueColor: Theme.gold; boxed: true }
        LabelledValue { term: "rakeback_downline_max"; valueName: "_textDownlineMaxRakeback" }
    }
}
