#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/tts_stores_issue/tts_stores_issue_state.h"

class AccountHelper;
class GetTtsStoresIssueUseCase;

// The TikTok Shop stores to bind, fetched a page at a time. A failed page leaves the state as
// it was.
class TtsStoresIssueCubit : public PELNARI_CUBIT(TtsStoresIssueState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(TtsStoresIssueCubit, TtsStoresIssueState)
    // Only admins (or a session without a cached user) can act on these stores.
    Q_PROPERTY(bool canBind READ canBind NOTIFY canBindChanged)
public:
    explicit TtsStoresIssueCubit(QObject* parent = nullptr);
    TtsStoresIssueCubit(GetTtsStoresIssueUseCase& stores, AccountHelper& account,
                        QObject* parent = nullptr);

    bool canBind() const { return m_canBind; }

    // The next page, or page 1 again on a refresh; nothing after an empty page or while a
    // page is on its way.
    Q_INVOKABLE void getStores(bool isRefresh = false);
    // Asks the frame that declares this holder for its one binding dialog (the dialog effect
    // "ttsBinding"); nothing unless the user may bind.
    Q_INVOKABLE void offerBinding();

signals:
    void canBindChanged();

private:
    void readRole();

    GetTtsStoresIssueUseCase& m_stores;
    AccountHelper& m_account;
    bool m_canBind = true;
    bool m_loading = false;
};
