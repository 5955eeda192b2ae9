import QtQuick
import Pelnari.Widgets

// A switch that always draws the `value` it is given (none counts as on). A tap only asks
// for the other position; the owner moves it by changing `value`.
SwitchPill {
    id: toggle

    property var value: null

    signal changed(bool value)

    on: value === null || value === undefined || value === true
    onTap: changed(!on)
}
