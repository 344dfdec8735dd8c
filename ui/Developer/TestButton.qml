import QtQuick
import Kit

Button { width: 210; compact: true; label.size: 20 }
