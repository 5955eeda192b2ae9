pragma Singleton
import QtQuick
import Pelnari.Core

// Design lengths scaled to the window: x by w, y by h, radii by r, font sizes by sp. Each
// function reads LayoutScale's factors itself, so a binding that calls it re-evaluates when the
// window is resized; a C++ call would hide what it reads from the binding.
QtObject {
    function w(length: real): real { return length * LayoutScale.widthFactor }
    function h(length: real): real { return length * LayoutScale.heightFactor }
    function r(length: real): real { return length * LayoutScale.radiusFactor }
    function sp(size: real): real { return size * LayoutScale.fontFactor }
}
