import QtQuick
import Kit

Node { behaviour: "NeedsATitle" }
