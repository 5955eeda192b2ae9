#include "core/utils/upper_case_text_formatter.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class UpperCaseTextFormatterTest : public QObject {
    Q_OBJECT
private slots:
    void typedCodeShowsInCapitals() {
        const TextEditingValue old{u"pr"_s, 2, 2, -1, -1};
        const TextEditingValue typed{u"pro"_s, 3, 3, 0, 3};
        const TextEditingValue shown = UpperCaseTextFormatter::formatEditUpdate(old, typed);
        QCOMPARE(shown, (TextEditingValue{u"PRO"_s, 3, 3, 0, 3}));
    }

    void longerCapitalKeepsCursorBehindSameLetter() {
        // "ß" becomes "SS": the cursor after "ß" moves one place on, a selection of "x" with it.
        const TextEditingValue typed{u"aßx"_s, 2, 3, -1, -1};
        const TextEditingValue shown = UpperCaseTextFormatter::formatEditUpdate({}, typed);
        QCOMPARE(shown.text, u"ASSX"_s);
        QCOMPARE(shown.selectionBase, 3);
        QCOMPARE(shown.selectionExtent, 4);
        QCOMPARE(shown.composingStart, -1);
    }
};

PELNARI_TEST(UpperCaseTextFormatterTest)
#include "test_upper_case_text_formatter.moc"
