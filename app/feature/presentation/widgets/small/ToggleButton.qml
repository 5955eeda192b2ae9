import QtQuick
import Pelnari.Widgets

// An on/off switch that keeps its own position: `value` sets it once, when shown. A tap
// flips it and reports the new position.
SwitchPill {
    id: toggle

    property bool value: false

    signal changed(bool value)

    width: 40
    height: 20
    Component.onCompleted: on = value
    onTap: { on = !on; changed(on) }
}
