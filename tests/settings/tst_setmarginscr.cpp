// The paper margins: shown and stored, "기본값" stored at once, Esc and "취 소" store nothing else.
#include "officefixture.h"

#include "settings/setmarginscr.h"

#include <QAbstractButton>
#include <QSpinBox>
#include <QtTest>

class TestSetMarginScr : public QObject
{
    Q_OBJECT
private slots:
    void marginsShowAndStore()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        office.storeInfo({{"top", 25}, {"bottom", 20}, {"left", 5}, {"right", 0}});
        TSetMarginScr dialog;
        QCOMPARE(dialog.margins(), (PaperMargins{25, 20, 5, 0}));
        dialog.findChild<QSpinBox *>("left")->setValue(30);
        dialog.findChild<QAbstractButton *>("OkBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(office.stored("top").toInt(), 25);
        QCOMPARE(office.stored("left").toInt(), 30);
        QCOMPARE(office.stored("right").toInt(), 0);
    }

    void marginDefaultsStoredEvenAfterCancel()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        office.storeInfo({{"top", 40}, {"bottom", 41}, {"left", 42}, {"right", 43}});
        TSetMarginScr dialog;
        dialog.show();
        dialog.findChild<QAbstractButton *>("DefaultBtn")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.margins(), PaperMargins::defaults());
        dialog.findChild<QSpinBox *>("top")->setValue(99);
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
        QTest::keyClick(top, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(office.stored("top").toInt(), 17);
    }
};

QTEST_MAIN(TestSetMarginScr)
#include "tst_setmarginscr.moc"
