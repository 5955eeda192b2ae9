import QtQuick
import Pelnari.Widgets

// The title bar of the account pages: the kit's form bar.
FormAppBar {}
