// The paper margins: shown and stored, "기본값" stored at once, Esc and "취 소" store nothing else.
#include "support/officefixture.h"

#include "common/ui.h"
#include "print/printsettings.h"
#include "settings/setmarginscr.h"
#include "support/scriptedui.h"

#include <QAbstractButton>
#include <QSpinBox>
#include <QtTest>

namespace {
// The member of PaperMargins an edit stands for.
int PaperMargins::*side(const QString &edit)
{
    // Any other name maps to right; the only names passed are the four spin box names.
    if (edit == QLatin1String("top")) return &PaperMargins::top;
    if (edit == QLatin1String("bottom")) return &PaperMargins::bottom;
    if (edit == QLatin1String("left")) return &PaperMargins::left;
    return &PaperMargins::right;
}
}

class TestSetMarginScr : public QObject
{
    Q_OBJECT
private slots:
    void marginsShowAndStore()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        // The stored millimetres, including a zero right margin, must come back as a PaperMargins
        // in top, bottom, left, right order.
        office.storeInfo({{"top", 25}, {"bottom", 20}, {"left", 5}, {"right", 0}});
        TSetMarginScr dialog;
        QCOMPARE(dialog.margins(), (PaperMargins{25, 20, 5, 0}));
        // Only left changes. Top and right are checked after OK to show that the untouched values
        // are written back as they were.
        dialog.findChild<QSpinBox *>("left")->setValue(30);
        dialog.findChild<QAbstractButton *>("OkBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(office.stored("top").toInt(), 25);
        QCOMPARE(office.stored("left").toInt(), 30);
        QCOMPARE(office.stored("right").toInt(), 0);
    }

    // Margins that leave too little paper are refused with the limit named; nothing is stored
    // and the dialog stays open. The limits themselves are accepted.
    void marginLimits_data()
    {
        // Top and bottom allow 0 to 40, and left and right allow 0 to 30. Each row sits just at a
        // limit or past one, and a refusal is matched on its start only.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("refusal");  // empty: accepted
        QTest::newRow("top at its limit") << "top" << 40 << QString();
        QTest::newRow("top over") << "top" << 41 << QStringLiteral("위쪽 여백은 0 ~ 40 mm");
        QTest::newRow("bottom 999") << "bottom" << 999 << QStringLiteral("아래쪽 여백은 0 ~ 40 mm");
        QTest::newRow("left at its limit") << "left" << 30 << QString();
        QTest::newRow("left over") << "left" << 31 << QStringLiteral("왼쪽 여백은 0 ~ 30 mm");
        QTest::newRow("right 999") << "right" << 999 << QStringLiteral("오른쪽 여백은 0 ~ 30 mm");
        QTest::newRow("right none") << "right" << 0 << QString();
    }
    void marginLimits()
    {
        QFETCH(QString, edit);
        QFETCH(int, value);
        QFETCH(QString, refusal);
        OfficeFixture office;
        QVERIFY(office.ok());
        // ScriptedUi with no answers records each message in shown. An accepted row must therefore
        // show no message, and a refused row exactly one.
        ScriptedUi scripted;
        scripted.install();
        TSetMarginScr dialog;
        dialog.show();
        dialog.findChild<QSpinBox *>(edit)->setValue(value);
        dialog.findChild<QAbstractButton *>("OkBtn")->click();
        if (refusal.isEmpty()) {
            QVERIFY(scripted.shown.isEmpty());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(office.stored(edit).toInt(), value);
            return;
        }
        QCOMPARE(scripted.shown.size(), 1);
        QVERIFY2(scripted.texts().first().startsWith(refusal), qPrintable(scripted.texts().first()));
        QVERIFY(dialog.isVisible());
        // On refusal the store must still hold that side's default, read from a value-initialised
        // PaperMargins through the side() member pointer.
        QCOMPARE(office.stored(edit).toInt(), (PaperMargins{}.*side(edit)));
    }

    void marginDefaultsStoredEvenAfterCancel()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        // These values sit at or past the limits, so the defaults below visibly replace every one
        // of them.
        office.storeInfo({{"top", 40}, {"bottom", 41}, {"left", 42}, {"right", 43}});
        TSetMarginScr dialog;
        dialog.show();
        // DefaultBtn stores the defaults at once and leaves the dialog open.
        dialog.findChild<QAbstractButton *>("DefaultBtn")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.margins(), PaperMargins::defaults());
        dialog.findChild<QSpinBox *>("top")->setValue(99);
        // Cancel drops the later 99 but not the defaults already stored, so the 17, 15, 12 and 10
        // that PaperMargins::defaults() gave remain.
        dialog.findChild<QAbstractButton *>("CancelBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(office.stored("top").toInt(), 17);
        QCOMPARE(office.stored("bottom").toInt(), 15);
        QCOMPARE(office.stored("left").toInt(), 12);
        QCOMPARE(office.stored("right").toInt(), 10);
    }

    void marginEscStoresNothing()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        TSetMarginScr dialog;
        dialog.show();
        QSpinBox *top = dialog.findChild<QSpinBox *>("top");
        top->setValue(33);
        // Esc goes to the focused spin box, not to the dialog, and must still reject and hide the
        // dialog; top stays at 17, its value when nothing is stored.
        QTest::keyClick(top, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(office.stored("top").toInt(), 17);
    }
};

QTEST_MAIN(TestSetMarginScr)
#include "tst_setmarginscr.moc"
