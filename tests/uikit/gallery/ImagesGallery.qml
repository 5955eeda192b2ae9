import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.KitGallery

// Pictures: assets (tinted vector, raster), a local file from a picker, a network picture
// that fails, nothing, a path in a remote field, initials and avatars.
GalleryPage {
    id: page
    property string localPicture: ""
    property string networkPicture: ""
    readonly property real box: Scaled.r(72)

    Column {
        spacing: Scaled.h(16)
        width: parent.width

        Flow {
            width: parent.width
            spacing: Scaled.w(24)
            CustomImage { objectName: "imageSvgAsset"; width: page.box; height: page.box
                          source: "assets/svg/ic_camera.svg"; tintColor: AppTheme.colors.primaryColor
                          fillMode: Image.PreserveAspectFit }
            CustomImage { objectName: "imagePngAsset"; width: page.box; height: page.box
                          source: "assets/images/ic_shopee.png"; fillMode: Image.PreserveAspectFit
                          tapEnabled: true }
            CustomImage { objectName: "imageLocalFile"; width: page.box; height: page.box
                          localFile: page.localPicture; tapEnabled: true }
            CustomImage { objectName: "imageNetwork"; width: page.box; height: page.box
                          source: page.networkPicture; tapEnabled: true; saveToGallery: true
                          photoName: "struk" }
            CustomImage { objectName: "imageNetworkFails"; width: page.box; height: page.box
                          source: "http://127.0.0.1:9/missing.png" }
            CustomImage { objectName: "imageNothing"; width: page.box; height: page.box }
            CustomImage { objectName: "imageRemotePath"; width: page.box; height: page.box
                          source: "/etc/passwd" }
        }
        Flow {
            width: parent.width
            spacing: Scaled.w(24)
            CustomInitialImage { objectName: "initialsTwoWords"; width: page.box; height: page.box
                                 name: "Siti Nurhaliza"; fontSize: Scaled.sp(24) }
            CustomInitialImage { width: page.box; height: page.box; name: "toko"
                                 color: "#5C7E39"; fontSize: Scaled.sp(24) }
            CustomInitialImage { objectName: "initialsFallback"; width: page.box; height: page.box
                                 name: ""; color: "#163A50"; fontSize: Scaled.sp(24) }
            CustomProfilePicture { objectName: "avatarNetwork"; width: page.box; height: page.box
                                   name: "Dewi Lestari"; imageUrl: page.networkPicture
                                   fontSize: Scaled.sp(24) }
            CustomProfilePicture { objectName: "avatarNoPicture"; width: page.box; height: page.box
                                   name: "Budi Santoso"; fontSize: Scaled.sp(24) }
            CustomProfilePicture { objectName: "avatarDefault"; width: page.box; height: page.box
                                   name: "Rina Wati"; color: "#7B61FF"; fontSize: Scaled.sp(24)
                                   defaultAvatarUrl: "https://cdn.example.id/default.png"
                                   imageUrl: "https://cdn.example.id/default.png" }
            CustomProfilePicture { objectName: "avatarRemotePath"; width: page.box; height: page.box
                                   name: "Agus"; color: "#DF4D4D"; fontSize: Scaled.sp(24)
                                   imageUrl: "C:\\Users\\agus\\me.png" }
        }
    }
}
