import QtQuick
import Kit

// Add-on, rebuy, bounty, turbo, hyper-turbo.
Row {
    height: 32
    spacing: 4

    FeatureIcon { name: "add_circle_outline"; size: 26; color: Theme.secondary }
    FeatureIcon { name: "autorenew"; size: 26; color: Theme.secondary }
    FeatureIcon { name: "gps_fixed"; size: 26; color: Theme.negative }
    FeatureIcon { name: "bolt" }
    FeatureIcon { name: "local_fire_department"; size: 26; color: Theme.orange }
}
