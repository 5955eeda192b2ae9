import QtQuick
import Pelnari.Widgets

// The one way a page shows a holder's effects: `EffectToasts { target: orders }`. Toast
// effects go to the toast; any other effect comes out of `otherEffect` for the page to follow.
Connections {
    signal otherEffect(var effect)

    function onEffect(effect) {
        if (!CustomToast.showEffect(effect))
            otherEffect(effect)
    }
}
