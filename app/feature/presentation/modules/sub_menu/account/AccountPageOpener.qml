import QtQuick
import QtQuick.Templates as T

// Opens the account pages of phones on top of the navigator that holds `from`: the profile
// form (its true result is `profileSaved`) and the password change (no result).
QtObject {
    id: opener

    property Item from: null

    signal profileSaved()

    function openEditProfile() {
        const page = opener.push("qrc:/qt/qml/Pelnari/SubMenu/account/EditProfilePage.qml")
        if (page)
            page.closed.connect((result) => { if (result) opener.profileSaved() })
    }
    function openChangePassword() {
        opener.push("qrc:/qt/qml/Pelnari/SubMenu/account/ChangePasswordPage.qml")
    }
    function push(route: string): var {
        for (let up = opener.from; up; up = up.parent) {
            if (up instanceof T.StackView)
                return (up as T.StackView).push(route)
        }
        return null
    }
}
