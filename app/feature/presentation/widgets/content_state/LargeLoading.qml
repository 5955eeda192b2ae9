import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The big ring over a list or a form while a write is on its way.
AppLoading {
    ringWidth: Scaled.r(50)
    ringHeight: Scaled.r(50)
}
