#pragma once

#include "core/constants/enum_constans.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The template form: what is typed and chosen, the messages under the fields, the image (the
// local file shown, whether it was picked here, and the stored address a save keeps), and
// whether the signed-in user may change the template at all.
struct QuickReplyFormState {
    Q_GADGET
    QML_VALUE_TYPE(quickReplyFormState)
    Q_PROPERTY(bool editing READ editing)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString shortcut MEMBER shortcut)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString categoryKey READ categoryKey)
    Q_PROPERTY(QString groupKey READ groupKey)
    Q_PROPERTY(int shareScope READ shareScopeValue)
    Q_PROPERTY(QString nameError MEMBER nameError)
    Q_PROPERTY(QString shortcutError MEMBER shortcutError)
    Q_PROPERTY(QString contentError MEMBER contentError)
    Q_PROPERTY(QString groupError MEMBER groupError)
    Q_PROPERTY(QString imagePath MEMBER imagePath)
    Q_PROPERTY(bool imageLoading MEMBER imageLoading)
    Q_PROPERTY(bool mayEdit MEMBER mayEdit)
public:
    std::optional<QuickReplyEntity> quickReply;
    QString name;
    // Without its leading "/".
    QString shortcut;
    QString content;
    qint64 categoryId = -1;
    std::optional<qint64> groupId;
    ShareToGroupValueEnum shareScope = ShareToGroupValueEnum::all;
    QString nameError;
    QString shortcutError;
    QString contentError;
    QString groupError;
    // The local file the image box and the preview show: the fetched stored image or a pick.
    QString imagePath;
    // The stored image's address, which a save keeps unless a new image replaces it.
    std::optional<QString> imageAddress;
    bool imageLoading = false;
    bool imageChanged = false;
    bool mayEdit = true;

    bool editing() const { return quickReply.has_value(); }
    QString categoryKey() const {
        return categoryId == -1 ? QString() : QString::number(categoryId);
    }
    QString groupKey() const { return groupId ? QString::number(*groupId) : QString(); }
    int shareScopeValue() const { return int(shareScope); }

    bool operator==(const QuickReplyFormState&) const = default;
};
