import QtQuick
import Kit

Tappable {
    width: 100
}
