import QtQuick
import QtQuick.Layouts
import Kit

Node {
    behaviour: "GameSettingPopupAccountTab"

    component Entry: Tappable {
        id: entry

        property alias icon: icon.name
        property alias term: label.term
        property alias arrow: arrow.name
        property alias valueName: value.objectName

        Layout.fillWidth: true
        implicitHeight: Theme.buttonHeight
        radius: Theme.smallRadius

        Icon { id: icon; x: 16; height: entry.height; size: 32; color: Theme.secondary }
        Label { id: label; x: 68; width: value.x - x; height: entry.height }
        Label { id: value; x: arrow.x - width - 8; height: entry.height; size: 24 }
        Icon { id: arrow; x: entry.width - size - 16; height: entry.height; size: 28; name: "chevron_right"; color: Theme.muted }
    }

    VStack {
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gap

        Card {
            implicitHeight: 132

            Label { x: Theme.margin; y: 22; term: "setting_signed_in"; role: Theme.Caption }
            HStack {
                x: Theme.margin
                y: 58
                width: parent.width - 2 * x
                height: 52

                Picture { objectName: "_imageLinkAccount"; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
                Label { objectName: "_textLinkAccount"; Layout.fillWidth: true; role: Theme.Heading }
                Label { objectName: "_textUID"; role: Theme.Caption }
            }
        }
        Group {
            sidePadding: 8

            Entry { objectName: "_goBindEmail"; icon: "mail"; term: "setting_email"; valueName: "_textBindEmailButton" }
            Entry { objectName: "_goCoupon"; icon: "redeem"; term: "common_coupon" }
            Entry { objectName: "_buttonContactUs"; icon: "headset_mic"; term: "common_contactus" }
        }
        Group {
            sidePadding: 8

            Entry { objectName: "_buttonTerms"; icon: "description"; term: "setting_terms"; arrow: "open_in_new" }
            Entry { objectName: "_buttonPrivacyPolicy"; icon: "security"; term: "setting_privacy"; arrow: "open_in_new" }
            Entry { objectName: "_buttonHomePage"; icon: "public"; term: "setting_home_page"; arrow: "open_in_new" }
        }
        Button {
            objectName: "_buttonLogout"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            term: "setting_logout"
            icon: "exit_to_app"
            kind: Theme.Outline
        }
        Label { objectName: "_textVersion"; Layout.fillWidth: true; Layout.topMargin: Theme.gap; role: Theme.Caption; centered: true }
    }
}
