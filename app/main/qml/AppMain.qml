import QtQuick
import QtQuick.Window
import Pelnari.Core
import Pelnari.SubMenu
import Pelnari.Auth
import Pelnari.Main

// The app root. The window starts as the host's: hidden at (10, 10), 900 x 600; the theme and
// window step of start-up centres, maximises, shows and focuses it.
Window {
    id: root
    objectName: "appMainWindow"
    x: 10
    y: 10
    width: 900
    height: 600
    visible: false
    title: Application.displayName
    color: AppTheme.colors.scaffoldBackgroundColor

    // The state holders shared by every page for the life of the root: pages reach them as
    // LanguageCubit.state and ThemeCubit.state.
    LanguageCubit {
        id: languageCubit
        objectName: "languageCubit"
    }
    ThemeCubit {
        id: themeCubit
        objectName: "themeCubit"
    }
    // The latest published version, for the start checks and every later update prompt.
    AppVersionCubit {
        objectName: "appVersionCubit"
    }
    // The minute-by-minute secret-store refresh; nothing reads its state.
    VaultUpdateCubit {
        objectName: "vaultUpdateCubit"
        Component.onCompleted: listenVaultUpdate()
    }

    AppLocale {
        id: appLocale
        objectName: "appLocale"
        languageCode: languageCubit.state.languageCode
    }
    // Dark exactly when the theme state says so; never a choice that follows the system.
    Binding { target: AppTheme; property: "dark"; value: themeCubit.state.isDarkMode }

    AppRoot {
        id: appRoot
        objectName: "appRoot"
        window: root
    }

    AppMainPage {
        anchors.fill: parent
        appRoot: appRoot
    }
}
