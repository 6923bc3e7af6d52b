// The desk calculator's keys: what each shows and what pressing it does.
#include "app/calculator.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestCalculator : public QObject
{
    Q_OBJECT
private slots:
    // Each face presses its own key: the sign key reads "+/-", the operators as on a desk.
    void keyFaces_data()
    {
        QTest::addColumn<QStringList>("faces");
        QTest::addColumn<QString>("display");
        QTest::newRow("sign") << QStringList{"1", "2", "+/-"} << "-12";
        QTest::newRow("divide") << QStringList{"9", "÷", "2", "="} << "4.5";
        QTest::newRow("times") << QStringList{"9", "×", "2", "="} << "18";
        QTest::newRow("back") << QStringList{"9", "8", "←"} << "9";
    }
    void keyFaces()
    {
        QFETCH(QStringList, faces);
        CalculatorDialog calculator;
        // The keys are collected once; every face below is looked up among them.
        const QList<QPushButton *> buttons = calculator.findChildren<QPushButton *>();
        for (const QString &face : faces) {
            QPushButton *key = nullptr;
            // No break: if two keys showed the same face, the last one found would be pressed.
            for (QPushButton *b : buttons)
                if (b->text() == face)
                    key = b;
            // A missing face fails the row with that face in the message, instead of crashing on a
            // null key.
            QVERIFY2(key, qPrintable(face));
            key->click();
        }
        // The first QLineEdit child is read as the display and compared with the row's expected
        // text.
        QTEST(calculator.findChild<QLineEdit *>()->text(), "display");
    }

    // Checks every key's face, so a sign key whose text came out with the wrong symbol fails even
    // if no row presses it.
    void noFaceIsMangled()
    {
        CalculatorDialog calculator;
        QStringList faces;
        for (QPushButton *b : calculator.findChildren<QPushButton *>())
            faces << b->text();
        QVERIFY(faces.contains(QStringLiteral("+/-")));
        QVERIFY(!faces.contains(QStringLiteral("+÷-")));
    }
};

// QTEST_MAIN creates the application the dialogs need and runs every private slot as a test.
QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
