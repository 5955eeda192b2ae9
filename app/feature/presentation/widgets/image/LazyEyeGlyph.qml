import QtQuick

// EyeGlyph, made only while `active` (the password shows): inputs whose password stays hidden
// never load it, nor the shape drawing it needs.
Loader {
    active: false
    source: Qt.resolvedUrl("EyeGlyph.qml")
}
