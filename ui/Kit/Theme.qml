pragma Singleton
import QtQuick

// Every colour and measure of the client, for the 720 x 1280 design surface.
QtObject {
    enum Role { Body, Strong, Title, Heading, Caption, Small, Display }
    enum Kind { Secondary, Primary, Positive, Danger, Outline, Ghost }
    enum Action { Fade, Scale, ToLeft, ToRight, ToBottom, ToTop, NoAction }
    enum Content { AnyText = 0, Integer = 2, Decimal = 3, Alphanumeric = 4, Email = 6, Password = 7, Pin = 8, Amount = 9 }

    readonly property color page: "#0D1219"
    readonly property color bar: "#121822"
    readonly property color card: "#171F2B"
    readonly property color raised: "#232D3D"
    readonly property color line: "#2C3749"
    readonly property color scrim: "#B3000000"
    readonly property color loadingScrim: "#C8000000"
    readonly property color shade: "#66000000"
    readonly property color clear: "transparent"

    readonly property color text: "#F2F5FA"
    readonly property color secondary: "#9AA7BA"
    readonly property color muted: "#66738A"
    readonly property color tabIdle: "#8B90B4"
    // The game tab on show, full white beside the idle ones.
    readonly property color tabSelected: "#FFFFFF"
    readonly property color textOnGold: "#161B24"
    readonly property color positive: "#45D68C"
    readonly property color negative: "#FF6B70"
    readonly property color countdown: "#FFBE32"

    readonly property color gold: "#F5C451"
    readonly property color green: "#17794F"
    readonly property color red: "#B8353B"
    readonly property color blue: "#3E7BFA"
    readonly property color orange: "#D9772B"
    readonly property color purple: "#6C5CE0"
    readonly property color teal: "#1F9AA8"
    readonly property color jewel: "#5CC8FF"
    readonly property color badge: "#E5484D"

    readonly property color holdem: "#16674A"
    readonly property color omaha: "#1F4E8C"
    readonly property color ofc: "#8A3B2B"
    readonly property color seats: "#14573C"
    readonly property color bannerStart: "#2B1F66"
    readonly property color bannerEnd: "#7A2F6E"

    readonly property color feltCentre: "#1F8A60"
    readonly property color feltEdge: "#0E5039"
    readonly property color feltRed: "#862A34"
    readonly property color feltBlue: "#205596"
    readonly property color feltPurple: "#54398F"
    readonly property color feltLine: "#26FFFFFF"
    readonly property color feltText: "#99FFFFFF"
    readonly property color rail: "#232D3D"
    readonly property color plate: "#10151E"
    readonly property color cardFace: "#FBFAF7"
    readonly property color suitRed: "#D6303A"
    readonly property color suitBlack: "#161B24"
    readonly property color tagFold: "#4A5568"
    readonly property color tagCall: "#1FA06A"
    readonly property color tagBet: "#3E9BFF"
    readonly property color callAmount: "#FFE502"

    readonly property string emojiFont: "Noto Color Emoji"

    readonly property int screenWidth: 720
    readonly property int screenHeight: 1280
    readonly property int margin: 24
    readonly property int gap: 12
    readonly property int radius: 20
    readonly property int smallRadius: 16
    readonly property int dialogRadius: 28
    readonly property int rowHeight: 124
    readonly property int buttonHeight: 88
    readonly property int barHeight: 96
    readonly property int touchSize: 64
    readonly property real disabledOpacity: 0.4

    function fontSize(role: int): int {
        return [26, 26, 34, 30, 22, 18, 72][role]
    }

    function fontWeight(role: int): int {
        return role === Theme.Body || role === Theme.Caption ? Font.Normal : Font.DemiBold
    }

    // The colour of a surface under the pointer.
    function touched(base: color, hovered: bool, pressed: bool): color {
        if (!hovered && !pressed)
            return base
        if (base.a === 0)
            return pressed ? "#24FFFFFF" : "#12FFFFFF"
        return Qt.tint(base, pressed ? "#38000000" : "#14CFE0FF")
    }
}
