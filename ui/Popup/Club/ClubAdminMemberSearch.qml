import QtQuick
import QtQuick.Layouts
import Kit

// A member list with its search field, sort box and count, and its empty state.
Node {
    VStack {
        anchors.fill: parent
        spacing: Theme.gap

        HStack {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            InputField {
                objectName: "_inputMemberNickname"
                Layout.fillWidth: true
                icon: "search"
                placeholderTerm: "clubmembers_search_hint"
                limit: 12

                IconButton { objectName: "_goSearchCancelButton"; icon: "close"; visible: false }
            }
            Button { objectName: "_buttonSearch"; term: "common_search"; compact: true }
        }
        HStack {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            ComboBox {
                objectName: "_comboBoxFilter"
                sorts: true
                optionTerms: ["common_fee", "clubmembers_filter_rakeback", "clubmembers_filter_rakebacksent", "clubmembers_filter_winloss", "clubmembers_filter_hands", "clubmembers_filter_lastlogin"]
            }
            Label { objectName: "_textMemberCount"; Layout.fillWidth: true; role: Theme.Caption; color: Theme.secondary; horizontalAlignment: Text.AlignRight }
        }
        RecyclingList { objectName: "_scroll"; Layout.fillHeight: true; sidePadding: Theme.margin; spacing: Theme.gap; padding: 4; rowSize: 120 }
    }
    EmptyState { objectName: "_goNoData"; anchors.centerIn: parent; icon: "group"; term: "clubmembers_no_members"; visible: false }
}
