import QtQuick
import QtQuick.Layouts
import Kit

Node {
    id: bar

    readonly property real textX: 128
    readonly property real textWidth: shop.x - textX

    component Balance: Tappable {
        property alias valueName: pill.objectName
        property alias sprite: pill.sprite

        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        implicitWidth: pill.implicitWidth
        implicitHeight: pill.implicitHeight
        radius: height / 2
        fill: Theme.card

        Pill { id: pill; anchors.fill: parent; color: Theme.clear; label.fit: true }
    }

    behaviour: "LobbyTopBar"

    Tappable {
        objectName: "_buttonProfile"
        x: Theme.margin
        y: Theme.margin
        width: 88
        height: 88
        radius: 44

        Portrait { objectName: "_playerPortrait"; size: 88 }
        Flag { objectName: "_imageNationalFlag"; x: 58; y: 64; width: 32; height: 24 }
    }
    HStack {
        x: bar.textX
        y: 18
        width: Math.min(implicitWidth, bar.textWidth)
        height: 40

        Label { objectName: "_textNickName"; role: Theme.Strong; Layout.fillWidth: true }
        PlayerLabel { objectName: "_goAmbassador"; term: "lobby_ambassador" }
        PlayerLabel { objectName: "_goTeamPro"; pro: true; term: "lobby_team_pro" }
    }
    HStack {
        x: bar.textX
        y: 66
        width: Math.min(implicitWidth, bar.textWidth)
        spacing: 10

        Balance { objectName: "_buttonGoldShop"; valueName: "_textUserGold"; sprite: "mark/gold" }
        Balance { objectName: "_buttonJewelShop"; valueName: "_textUserJewel"; sprite: "mark/jewel" }
    }
    IconButton { id: shop; objectName: "_buttonShop"; x: parent.width - width; y: 36; icon: "storefront" }
}
