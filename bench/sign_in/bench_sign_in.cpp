/*
 * Signs in through the page's own fields and keys, and times how long the inbox takes to show its
 * rows. The tree's navigator swaps pages when the app root asks for it, while runUntil keeps
 * events flowing and checks what is on screen. signInToInbox needs the sign-in page to be shown
 * already, and stops at the first step that fails.
 */
#include "bench_sign_in.h"

#include "cubits/tts_stores_issue/tts_stores_issue_cubit.h"
#include "support/http_fixture.h"
#include "ui_support/field_typing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

SignInTree SignInTree::load(int width, int height) {
    // Replacing from null clears the whole stack, and Immediate skips the transition, so no
    // animation adds to the measured time.
    const QByteArray page = R"(
    T.StackView {
        id: navigator
        objectName: "rootNavigator"
        anchors.fill: parent
        initialItem: "qrc:/qt/qml/Pelnari/Auth/screens/LoginPage.qml"
        Component.onCompleted: appRoot.navigator = navigator
    }
    Connections {
        target: appRoot
        function onReplaceStackRequested(route) { navigator.replace(null, route, T.StackView.Immediate) }
    })";
    SignInTree tree;
    loadInto(tree, windowQml(width, height, page), QStringLiteral("qrc:/bench_sign_in/Tree.qml"),
             width, height);
    return tree;
}

bool runUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    // WaitForMoreEvents sleeps until an event comes; without this timer an idle program would
    // check neither the condition nor the limit.
    QTimer wake;
    wake.start(2);
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A positive count alone is not enough: the first row's item must be on screen too.
bool inboxRowsShown(const QmlTree& tree) {
    QQuickItem* list = tree.shownItem(QStringLiteral("buyerListView"));
    return list && list->property("count").toInt() > 0 &&
           tree.shownItem(QStringLiteral("buyerItem0"));
}

bool signInPageShown(const QmlTree& tree) {
    return tree.shownItem(QStringLiteral("loginEmailField")) != nullptr;
}

QString signInToInbox(const SignInTree& tree, qint64* elapsedMs) {
    QQuickWindow* window = tree.window();
    const auto fill = [&](const char* field, const QString& text) {
        QQuickItem* owner = tree.shownItem(QLatin1String(field));
        QQuickItem* input = textInputOf(owner);
        if (!input)
            return false;
        input->forceActiveFocus();
        typeKeys(window, text);
        // Read back from the field, so lost or altered keys count as a failure.
        return owner->property("text").toString() == text;
    };
    if (!fill("loginEmailField", seedEmail()) || !fill("loginPasswordField", seedPassword()))
        return QStringLiteral("the sign-in fields took no text");
    // Draws the filled form before the clock starts.
    nextFrame(window, frameLimitMs);
    QElapsedTimer signIn;
    signIn.start();
    QTest::keyClick(window, Qt::Key_Return);
    if (!runUntil([&] { return inboxRowsShown(tree); }) || !nextFrame(window, frameLimitMs))
        return QStringLiteral("the inbox showed no rows after sign-in");
    // Taken before the wait for the stores, which therefore does not count.
    if (elapsedMs)
        *elapsedMs = signIn.elapsed();
    // The frame offers the seeded TikTok Shop stores' binding once it has read them.
    TtsStoresIssueCubit* toBind = nullptr;
    // Looked up anew on each pass, as the holder may not exist yet.
    if (!runUntil([&] {
            toBind = tree.find<TtsStoresIssueCubit>(QStringLiteral("ttsStoresIssueHolder"));
            return toBind && toBind->state().page >= 1 && !toBind->state().refreshing;
        }))
        return QStringLiteral("the stores to bind were not read");
    if (toBind->state().count() > 0 && !tree.closeStartBinding())
        return QStringLiteral("the binding offered at start did not close");
    return {};
}
