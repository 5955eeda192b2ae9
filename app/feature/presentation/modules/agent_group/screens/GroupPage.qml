import QtQuick
import Pelnari.AgentGroup

// The group list as a page of its own, on its own GroupCubit.
OwnedListPage {
    objectName: "groupPage"
    holder: GroupCubit { objectName: "groupHolder" }
    phone: Component { GroupMobileScreen {} }
    wide: Component { GroupScreen {} }
}
