import QtQuick
import Kit

// The level, the time left in it, the next break, and the current and next blinds.
Item {
    id: panel

    property string behaviour: "TournamentBlindsInfoPanel"

    Label { objectName: "_textLevel"; width: parent.width / 2; height: 40; role: Theme.Heading; fit: true }
    Label { objectName: "_textLeftTime"; x: parent.width / 2; width: parent.width / 2; height: 40; role: Theme.Heading; color: Theme.countdown; centered: true }
    Label { objectName: "_textBreakTime"; x: parent.width / 2; y: 40; width: parent.width / 2; height: 30; role: Theme.Small; color: Theme.secondary; centered: true; fit: true }
    Divider { y: 76; width: parent.width }
    Column {
        y: 84
        width: parent.width / 2

        Label { width: parent.width; height: 26; term: "mtt_ingame_current"; role: Theme.Small; color: Theme.secondary }
        Label { objectName: "_textCurrentBlinds"; width: parent.width; height: 32; role: Theme.Strong; fit: true }
        Label { objectName: "_textCurrentAnte"; width: parent.width; height: 24; role: Theme.Small; color: Theme.secondary; fit: true }
    }
    Column {
        x: parent.width / 2
        y: 84
        width: parent.width / 2

        Label { width: parent.width; height: 26; term: "mtt_ingame_next"; role: Theme.Small; color: Theme.secondary }
        Label { objectName: "_textNextBlinds"; width: parent.width; height: 32; role: Theme.Strong; fit: true }
        Label { objectName: "_textNextAnte"; width: parent.width; height: 24; role: Theme.Small; color: Theme.secondary; fit: true }
    }
}
