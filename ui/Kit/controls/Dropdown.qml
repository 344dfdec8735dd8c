import QtQuick
import Kit

// One of `options` (texts) or `optionTerms`, chosen from a list that opens above everything else.
Tappable {
    id: dropdown

    property var optionTerms: []
    property var options: optionTerms.map(key => Terms.get(key))
    // An icon for each option, shown at its end and in place of the arrow.
    property var optionIcons: []
    property int index: 0
    property bool open: false
    property alias label: label
    property alias arrow: arrow
    readonly property int optionHeight: 72
    signal changed(int index)
    // Every tap on an option, also on the one already chosen.
    signal picked(int index)

    function showTerms(keys) {
        optionTerms = keys
        options = Qt.binding(() => optionTerms.map(key => Terms.get(key)))
    }

    function showTexts(texts) {
        options = texts
    }

    function pick(option) {
        open = false
        index = option
        picked(option)
    }

    function screen() {
        let found = parent
        for (let item = parent; item && item.parent; item = item.parent) {
            if (item.width === Theme.screenWidth && item.height === Theme.screenHeight)
                found = item
        }
        return found
    }

    implicitWidth: 280
    implicitHeight: Theme.touchSize + 4
    fill: Theme.raised
    opacity: interactable ? 1 : Theme.disabledOpacity
    onClicked: open = options.length > 0
    onIndexChanged: changed(index)
    onVisibleChanged: open = false

    Label {
        id: label
        x: 20
        width: arrow.x - x
        height: dropdown.height
        text: dropdown.options[dropdown.index] ?? ""
        fit: true
    }
    Icon {
        id: arrow
        x: dropdown.width - size - Theme.gap
        height: dropdown.height
        name: dropdown.optionIcons[dropdown.index] ?? "expand_more"
        color: Theme.secondary
    }
    Loader {
        active: dropdown.open
        sourceComponent: Item {
            Blocker {
                id: cover

                readonly property point origin: dropdown.mapToItem(parent, 0, 0)

                parent: dropdown.screen()
                z: 1000000
                onClicked: dropdown.open = false

                Rectangle {
                    readonly property real below: cover.origin.y + dropdown.height + 8

                    x: Math.min(cover.origin.x, cover.width - width - Theme.gap)
                    y: below + height < cover.height ? below : Math.max(0, cover.origin.y - height - 8)
                    width: Math.max(dropdown.width, 240)
                    height: Math.min(dropdown.options.length, 7.5) * dropdown.optionHeight + 16
                    radius: Theme.smallRadius
                    color: Theme.raised
                    border.color: Theme.line
                    border.width: 2

                    ListView {
                        anchors.fill: parent
                        anchors.margins: 8
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: dropdown.options
                        Component.onCompleted: positionViewAtIndex(dropdown.index, ListView.Contain)
                        delegate: Tappable {
                            id: option

                            required property int index
                            required property string modelData

                            objectName: "Option_" + index
                            width: ListView.view.width
                            height: dropdown.optionHeight
                            radius: Theme.gap
                            onClicked: dropdown.pick(index)

                            Label {
                                x: Theme.gap
                                width: (optionIcon.name ? optionIcon.x : option.width - x) - x
                                height: option.height
                                text: option.modelData
                                color: option.index === dropdown.index ? Theme.gold : Theme.text
                                fit: true
                            }
                            Icon {
                                id: optionIcon
                                x: option.width - size - 4
                                height: option.height
                                size: 28
                                name: dropdown.optionIcons[option.index] ?? ""
                                color: Theme.secondary
                            }
                        }
                    }
                }
            }
        }
    }
}
