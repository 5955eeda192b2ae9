#pragma once

#include "core/abstract/effect.h"
#include "core/abstract/keyed_list_model.h"
#include "cubits/chat_assistants/chat_assistants_cubit.h"
#include "cubits/delete_chat_assistant/delete_chat_assistant_cubit.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AccountHelper;

// What the assistant table and the phone cards show of the list holder's rows, their
// selection, and the outcome of deletes. The selection is the rows' own marks: a refresh
// brings rows back unmarked, a delete and a new table unmark the rest, so a bulk delete only
// ever removes rows the user sees marked. Writes are for the roles that manage assistants.
class ChatAssistantTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChatAssistantsCubit* list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(
        DeleteChatAssistantCubit* deletes READ deletes WRITE setDeletes NOTIFY deletesChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // The rows for a view: its delegates keep their place when rows change; each row's
    // `cells` role is what it shows.
    Q_PROPERTY(KeyedListModelBase* model READ model CONSTANT)
    // Before the first page and during a refresh: placeholders instead of rows.
    Q_PROPERTY(bool firstLoading READ firstLoading NOTIFY changed)
    // A next page under way.
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    // The failure takes the list's place: nothing to show beside it.
    Q_PROPERTY(bool showsError READ showsError NOTIFY changed)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)
    Q_PROPERTY(bool canWrite READ canWrite NOTIFY canWriteChanged)
    // The ids of the delete under way.
    Q_PROPERTY(QVariantList deletingIds READ deletingIds NOTIFY changed)
public:
    explicit ChatAssistantTable(QObject* parent = nullptr);
    explicit ChatAssistantTable(AccountHelper& account, QObject* parent = nullptr);

    ChatAssistantsCubit* list() const { return m_list; }
    void setList(ChatAssistantsCubit* list);
    DeleteChatAssistantCubit* deletes() const { return m_deletes; }
    void setDeletes(DeleteChatAssistantCubit* deletes);

    QVariantList rows() const;
    KeyedListModelBase* model() { return &m_model; }
    int selectedCount() const;
    bool firstLoading() const;
    bool loadingMore() const;
    bool showsError() const;
    bool showsEmpty() const;
    bool allSelected() const;
    bool canWrite() const { return m_canWrite; }
    QList<qint64> selectedIds() const;

    Q_INVOKABLE void setSelected(qint64 id, bool selected);
    Q_INVOKABLE void selectAll(bool selected);
    Q_INVOKABLE void clearSelection();
    // False without the right to write or while a delete runs.
    Q_INVOKABLE bool remove(const QList<qint64>& ids);
    Q_INVOKABLE bool removeSelected();
    QVariantList deletingIds() const;

    // What one row shows; the words around these values are the screen's.
    static QVariantMap cells(const ChatAssistantEntity& row);
    // "dd-MM-y" and "HH:mm WIB" of a backend time; "-" and "" when absent or unreadable.
    static QStringList dateLines(const std::optional<QString>& time);

signals:
    void listChanged();
    void deletesChanged();
    void changed();
    void canWriteChanged();
    // The toasts of a failed next page and of deletes, shown as a holder's are.
    void effect(const Effect& effect);

private:
    void onListState();
    void onDeleteState();
    void followAccount();

    AccountHelper& m_account;
    void showRows();

    KeyedListModel<ChatAssistantEntity, qint64> m_model;
    int m_cellsRole = -1;
    QPointer<ChatAssistantsCubit> m_list;
    QPointer<DeleteChatAssistantCubit> m_deletes;
    bool m_canWrite = false;
    bool m_failedShown = false;
};
