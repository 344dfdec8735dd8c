import QtQuick
import Kit

Label { term: "no_such_term" }
