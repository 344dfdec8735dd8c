pragma Singleton
import QtQuick
import Kit.Native

QtObject {
    // A binding that calls this follows the language, because it reads the revision.
    function get(key, args) {
        return key ? Native.term(key, args ?? [], Native.termRevision) : ""
    }
}
