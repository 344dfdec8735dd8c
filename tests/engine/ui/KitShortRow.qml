import QtQuick
import Kit

Tappable {
    height: 100
}
