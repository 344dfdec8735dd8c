import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    component Entry: VStack {
        property alias term: name.term
        property alias textName: text.objectName

        Layout.fillWidth: true
        spacing: 4

        Label { id: name; role: Theme.Strong; color: Theme.gold; Layout.fillWidth: true }
        Paragraph { id: text; role: Theme.Caption; color: Theme.secondary }
    }

    behaviour: "ProfileExplanationPopup"
    titleTerm: "profile_explanation_title"

    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(820, implicitContentHeight)
        property real implicitContentHeight: body.implicitHeight
        spacing: 20

        Entry { term: "profile_stat_vpip"; textName: "_textVPIP" }
        Entry { term: "profile_stat_per"; textName: "_textPER" }
        Entry { term: "profile_stat_cbet"; textName: "_textCBet" }
        Entry { term: "profile_stat_3bet"; textName: "_text3Bet" }
        Entry { term: "profile_stat_wtsd"; textName: "_textWTSD" }
        Entry { term: "profile_stat_wmsd"; textName: "_textWMSD" }
    }
}
