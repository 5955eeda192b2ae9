import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.KitProbe

// A page that owns its holder: the echoed text or the failure, and the holder's toasts.
Item {
    id: page
    objectName: "echoPage"

    EchoCubit {
        id: echo
        objectName: "echoHolder"
    }

    Text {
        objectName: "echoText"
        anchors.centerIn: parent
        text: echo.state.loading ? "" : (echo.state.error || echo.state.text)
        font.pixelSize: Scaled.sp(14)
    }

    Connections {
        target: echo
        function onEffect(effect) { CustomToast.showEffect(effect) }
    }
}
