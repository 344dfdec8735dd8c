import QtQuick
import Kit

// `sprite` is a two-letter country code; an unknown one is blank.
Picture {
    implicitWidth: 40
    implicitHeight: 30
    atlas: "national_flag"
    radius: 4
}
