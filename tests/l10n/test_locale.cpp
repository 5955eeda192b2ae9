/*
 * Checks that a stored language code leads to the same language wherever a text is looked up. Each
 * row stores a code, lets a LanguageCubit read it and passes the cubit's code to an AppLocale
 * inside a small QML item. The resolved code, a qsTrId text in QML and a text from UiContext are
 * then compared with the row. UiContext is mounted while that item is still alive.
 */
#include "core/configs/stored_preference.h"
#include "core/constants/preference_keys.h"
#include "core/services/ui_context.h"
#include "cubits/language/language_cubit.h"
#include "l10n/app_localizations.h"
#include "main/qml/app_locale.h"
#include "qml_plugin_imports.h"
#include "support/qml_messages.h"
#include "support/test_registry.h"
#include "ui_support/ui_test_env.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

class LocaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useIsolatedSettings(); }
    // Runs after each row, also after a failed one. The invalid QVariant is what the "nothing
    // stored" row writes too, so no code leaks into the next row.
    void cleanup() { storePreference(PreferenceKeys::language, QVariant()); }

    // The locale comes from the stored language code, else "id"; the root serves only "en"
    // and "id" and falls back to "en" for any other language.
    void localeFromStoredLanguage_data() {
        QTest::addColumn<QVariant>("stored");
        // "state" is the code as the cubit holds it, "resolved" the one AppLocale settles on. They
        // differ for "in" and "fr", which the cubit passes on unchanged.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QString>("addText");
        QTest::newRow("nothing stored") << QVariant() << "id"
                                        << "id"
                                        << "Tambah";
        QTest::newRow("en") << QVariant("en") << "en"
                            << "en"
                            << "Add";
        QTest::newRow("legacy in") << QVariant("in") << "in"
                                   << "id"
                                   << "Tambah";
        QTest::newRow("unsupported fr") << QVariant("fr") << "fr"
                                        << "en"
                                        << "Add";
    }
    void localeFromStoredLanguage() {
        QFETCH(QVariant, stored);
        QFETCH(QString, state);
        QFETCH(QString, resolved);
        QFETCH(QString, addText);
        storePreference(PreferenceKeys::language, stored);
        // Made only after the preference is stored, because its state is compared at once, without
        // waiting for a reload.
        LanguageCubit cubit;
        QCOMPARE(cubit.state().languageCode, state);

        // qsTrId in QML and the texts of the UI context speak the root's language.
        QQmlEngine engine;
        watchQmlMessages();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import QtQuick\nimport Pelnari.Main\n"
                                            "Item {\n property alias code: locale.languageCode\n"
                                            " property string add: qsTrId(\"add\")\n"
                                            " AppLocale { id: locale }\n}\n"),
                          QUrl());
        // The code goes through the alias on the root item, so AppLocale receives it as part of
        // creation. The item is declared after the engine and is therefore destroyed before it.
        std::unique_ptr<QObject> item(component.createWithInitialProperties(
            {{QStringLiteral("code"), cubit.state().languageCode}}));
        QVERIFY2(item, qPrintable(component.errorString()));
        // The QML id is not visible from C++, so the object is found by its type among the item's
        // children.
        auto* locale = item->findChild<AppLocale*>();
        QVERIFY(locale);
        QCOMPARE(locale->resolvedCode(), resolved);
        QCOMPARE(item->property("add").toString(), addText);

        QObject navigator;
        UiContext::instance().mount(&navigator);
        QVERIFY(UiContext::instance().localizations());
        QCOMPARE(UiContext::instance().localizations()->text("add"), addText);
        // The UiContext instance is shared and outlives this slot, while the navigator is a local,
        // so it is unmounted before it goes out of scope.
        UiContext::instance().unmount(&navigator);
    }
};

PELNARI_TEST(LocaleTest)

#include "test_locale.moc"
