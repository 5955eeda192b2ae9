import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.KitProbe

// A page that owns its holder: the echoed text or the failure, the holder's toasts and the
// route of its last other effect.
Item {
    id: page
    objectName: "echoPage"

    property string followedRoute: ""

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

    EffectToasts {
        target: echo
        onOtherEffect: (effect) => page.followedRoute = effect.target
    }
}
