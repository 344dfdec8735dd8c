import QtQuick
import QtQuick.Layouts
import Kit

// For a scene to place: a word that gifts are waiting in the inbox.
Dialog {
    behaviour: "GiftBoxPopup"
    titleTerm: "inbox_gift_box"
    visible: false

    Icon { name: "redeem"; size: 120; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
    Paragraph { term: "inbox_gift_box_text"; centered: true }
}
