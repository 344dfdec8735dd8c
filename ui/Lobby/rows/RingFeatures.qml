import QtQuick
import Kit

Row {
    height: 32
    spacing: 6

    FeatureTag { term: "list_rake_cap" }
    FeatureTag { term: "mtt_blinds_ante" }
    FeatureIcon { name: "bolt" }
}
