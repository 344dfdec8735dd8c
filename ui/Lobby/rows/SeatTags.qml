import QtQuick

// Only the seat counts that the filters offer are marked.
Row {
    height: 32
    spacing: 6

    FeatureTag { objectName: "_go2PlayerIcon"; term: "filter_maxseat"; label.termArgs: [2] }
    FeatureTag { objectName: "_go3PlayerIcon"; term: "filter_maxseat"; label.termArgs: [3] }
    FeatureTag { objectName: "_go6PlayerIcon"; term: "filter_maxseat"; label.termArgs: [6] }
    FeatureTag { objectName: "_go9PlayerIcon"; term: "filter_maxseat"; label.termArgs: [9] }
}
