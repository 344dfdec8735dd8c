import QtQuick
import Kit

Item {
    property string behaviour
}
