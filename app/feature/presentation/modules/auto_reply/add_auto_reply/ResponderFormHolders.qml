import QtQuick
import Pelnari.Widgets
import Pelnari.AutoReply

// The holders behind a responder form, wide or phone: the writer, the form's store picker and
// the form itself, with their toasts (the writer's only while the form is `shown`); `saved`
// once a save went through while it is shown.
QtObject {
    id: holders

    property bool shown: false
    property bool narrow: false
    readonly property AddAutoReplyCubit writer: AddAutoReplyCubit { objectName: "addAutoReplyHolder" }
    readonly property StoreAutoReplyCubit stores: StoreAutoReplyCubit { objectName: "formStoreHolder" }
    readonly property AutoReplyFormCubit form: AutoReplyFormCubit {
        objectName: "autoReplyFormHolder"
        narrow: holders.narrow
        stores: holders.stores
    }
    readonly property EffectToasts formToasts: EffectToasts { target: holders.form }
    readonly property EffectToasts writerToasts: EffectToasts {
        target: holders.writer
        enabled: holders.shown
    }
    readonly property Connections savedWatch: Connections {
        target: holders.writer
        function onStateChanged() {
            if (holders.shown && holders.writer.state.succeeded)
                holders.saved()
        }
    }

    signal saved()
}
