#pragma once

#include "cubits/buyers/buyers_cubit.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The filter panel's own copy of the query's status, stores, tags and sentiment. It starts
// from the inbox's current query each time the panel opens; editing it changes nothing until
// Apply (the copy goes into the query) or Reset (all four are cleared). Search, order, view
// and page size always stay. Declared in QML without a holder, it takes the nearest
// BuyersCubit above it.
class FilterDraft : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(BuyersCubit* buyers MEMBER m_buyers NOTIFY buyersChanged)
    // Null while absent; "" is "all messages" (or all sentiments).
    Q_PROPERTY(QVariant status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(QStringList storeIds READ storeIds WRITE setStoreIds NOTIFY changed)
    Q_PROPERTY(QStringList tagIds READ tagIds WRITE setTagIds NOTIFY changed)
    Q_PROPERTY(QVariant sentiment READ sentiment WRITE setSentiment NOTIFY changed)
public:
    struct Values {
        std::optional<QString> status;
        QStringList storeIds;
        QStringList tagIds;
        std::optional<QString> sentiment;
    };

    using QObject::QObject;

    static Values valuesOf(const ConversationParam& query);
    static ConversationParam submitQuery(const ConversationParam& current, const Values& values);
    static ConversationParam resetQuery(const ConversationParam& current);

    QVariant status() const;
    void setStatus(const QVariant& status);
    QStringList storeIds() const { return m_values.storeIds; }
    void setStoreIds(const QStringList& ids);
    QStringList tagIds() const { return m_values.tagIds; }
    void setTagIds(const QStringList& ids);
    QVariant sentiment() const;
    void setSentiment(const QVariant& sentiment);

    // Both reload the list from its first page.
    Q_INVOKABLE void onSubmit();
    Q_INVOKABLE void onReset();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void buyersChanged();
    void changed();

private:
    QPointer<BuyersCubit> m_buyers;
    Values m_values;
};
