import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The wait for the account's migration after a sign-in: a ring and a please-wait text, no
// controls. It moves on to onboarding or the home frame by itself.
Item {
    id: page
    objectName: "migrationPage"

    CheckMigrationCubit {
        id: check
        objectName: "migrationCheckHolder"
    }
    GenerateUserCubit {
        id: generateUser
        objectName: "migrationUserHolder"
    }
    MigrationWait {
        id: wait
        objectName: "migrationWait"
        checkMigration: check
        generateUser: generateUser
    }
    Component.onCompleted: wait.start()

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.onSurface

        Rectangle {
            anchors.fill: parent
            anchors.margins: Scaled.w(16)
            radius: Scaled.r(10)
            color: AppTheme.colors.surface

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Scaled.w(24)
                spacing: Scaled.h(24)

                ProgressRing {
                    objectName: "migrationRing"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Scaled.r(40)
                    height: width
                }
                WrappedText {
                    objectName: "migrationText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTrId("auth_migration_wait")
                }
            }
        }
    }
}
