import QtQuick
import Kit

Pill {
    objectName: "_goRecommend"
    height: 30
    visible: false
    role: Theme.Small
    color: Theme.gold
    term: "list_recommended"
}
