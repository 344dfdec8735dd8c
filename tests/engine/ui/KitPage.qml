import QtQuick
import Kit

ScrollView {
    Card { implicitHeight: 2000 }
}
