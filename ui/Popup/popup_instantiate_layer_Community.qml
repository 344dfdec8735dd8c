import QtQuick
import QtQuick.Layouts
import "../Table/popups"
import "../Table/popups/Emoticons.js" as Emoticons
import Kit

BottomSheet {
    id: sheet

    readonly property int perPage: 12

    behaviour: "CommunityPopup"
    scrimColor: Theme.shade

    component Dots: PageDots {
        property Pager pager

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        count: pager.count
        index: pager.nearest
    }

    Segments {
        objectName: "_tabs"
        parent: sheet.panel
        x: sheet.padding
        y: 20
        width: 400
        color: Theme.page

        Segment { term: "community_emoticons"; checked: true }
        Segment { term: "community_phrases" }
    }
    Pill {
        objectName: "_goEmojiErrorUI"
        parent: sheet.panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - Theme.gap
        term: "community_too_often"
        icon: "hourglass_empty"
        color: Theme.red
        visible: false
    }

    Node {
        Layout.fillWidth: true
        implicitHeight: 352

        Node {
            objectName: "_emojiTap"
            anchors.fill: parent

            Pager {
                id: emoticons
                objectName: "_emoticonPages"
                anchors.fill: parent
                anchors.bottomMargin: 28
                count: Math.ceil(Emoticons.all.length / sheet.perPage)

                Repeater {
                    model: emoticons.count

                    Grid {
                        id: page

                        required property int index

                        columns: 4

                        Repeater {
                            model: Math.min(sheet.perPage, Emoticons.all.length - page.index * sheet.perPage)

                            Tappable {
                                required property int index

                                objectName: "item_Emoticon_" + face.number
                                width: page.width / 4
                                height: page.height / 3

                                EmoticonFace { id: face; anchors.centerIn: parent; number: page.index * sheet.perPage + parent.index }
                            }
                        }
                    }
                }
            }
            Dots { pager: emoticons }
        }
        Node {
            id: phraseTab
            objectName: "_chatBubbleTap"
            anchors.fill: parent
            visible: false

            // Set once the pages are made, a moment after the tab opens.
            property bool built: false

            Pager { id: phrases; objectName: "_chatBubblePages"; anchors.fill: parent; anchors.bottomMargin: 28 }
            Dots { objectName: "_toggleGroup_chatBubble"; pager: phrases }
            EmptyState { anchors.centerIn: parent; visible: phraseTab.built && phrases.count === 0; term: "community_no_phrases"; icon: "chat_bubble_outline" }
        }
    }
}
