import QtQuick
import Kit

// An endless (or counted) strip of templates, filled through the SnapList handle.
SnapView {}
