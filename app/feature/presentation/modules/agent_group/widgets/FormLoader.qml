import QtQuick
import QtQuick.Templates as T
import Pelnari.Core

// Makes a form of this module when `show` asks for it: `desktopForm` on wide windows,
// `phoneForm` on phones (file names beside this one), with `properties`. It goes again when
// the form closes; `saved` repeats the form's (with the groups an agent form sent).
Loader {
    id: opener

    property string desktopForm: ""
    property string phoneForm: ""
    signal saved(bool ownAccount, var groupIds)

    function show(properties: var) {
        opener.setSource(Qt.resolvedUrl(LayoutScale.isMobile ? opener.phoneForm : opener.desktopForm),
                         properties)
    }
    property bool closing: false

    onLoaded: (opener.item as T.Popup).open()

    Connections {
        target: opener.item
        ignoreUnknownSignals: true
        function onSaved(payload: var) {
            opener.saved(payload?.ownAccount ?? false, payload?.groupIds ?? [])
        }
        function onClosed() { opener.closing = true }
    }
    // Unloaded after the form's own closed signal has run.
    Timer {
        interval: 0
        running: opener.closing
        onTriggered: { opener.closing = false; opener.source = "" }
    }
}
