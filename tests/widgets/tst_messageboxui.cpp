// The message-box Ui on real windows and Qt's own dialogs in Korean: the default button of a
// question (Enter never answers Yes to a question whose default is No), the stock dialogs' texts
// from Qt's Korean translations, Korean calendars, and the font dialog opening on the font asked.
#include "common/koreanfonts.h"
#include "common/koreantranslations.h"
#include "widgets/messageboxui.h"

#include <QCalendarWidget>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {
// Runs `inspect` on the modal dialog of type T once it is up, then closes it with `key`.
template <typename T>
void whenShown(std::function<void(T *)> inspect, Qt::Key key = Qt::Key_Escape)
{
    QTimer::singleShot(0, [inspect, key] {
        T *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<T *>(QApplication::activeModalWidget())) != nullptr);
        inspect(dialog);
        QTest::keyClick(dialog, key);
    });
}
}  // namespace

class TestMessageBoxUi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(InstallKoreanTranslations(*qApp)); }

    void enterTakesTheDefaultButton_data()
    {
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes/no") << false << int(Ui::DefaultYes) << "예" << int(Ui::Yes);
        QTest::newRow("yes/no, default no") << false << int(Ui::DefaultNo) << "아니오" << int(Ui::No);
        QTest::newRow("yes/no/cancel") << true << int(Ui::DefaultYes) << "예" << int(Ui::Yes);
        QTest::newRow("yes/no/cancel, default no") << true << int(Ui::DefaultNo) << "아니오" << int(Ui::No);
    }
    void enterTakesTheDefaultButton()
    {
        QFETCH(bool, withCancel);
        QFETCH(int, defaultButton);
        QFETCH(QString, defaultText);
        MessageBoxUi boxes;
        QString shownDefault;
        whenShown<QMessageBox>([&](QMessageBox *box) { shownDefault = box->defaultButton()->text(); },
                               Qt::Key_Return);
        const QString question = QString(11, QLatin1Char(' ')) + QStringLiteral("현재계약서를 삭제하겠읍니까???");
        const auto button = Ui::DefaultButton(defaultButton);
        const Ui::Answer answer = withCancel ? boxes.askYesNoCancel(question, QStringLiteral("계약서삭제"), button)
                                             : boxes.askYesNo(question, QStringLiteral("계약서삭제"), button);
        QCOMPARE(shownDefault, defaultText);
        QTEST(int(answer), "answer");
    }

    void stockDialogsSpeakKorean()
    {
        QColorDialog dialog;
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("확인"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
    }

    void calendarsShowKoreanNames()
    {
        QCalendarWidget calendar;
        calendar.setSelectedDate(QDate(2026, 3, 9));
        auto *month = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        QCOMPARE(month->text(), QStringLiteral("3월"));
        QCOMPARE(calendar.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("월"));
    }

    // An office font name is no installed family: the dialog opens on the face that draws it.
    void fontDialogOpensOnTheCurrentFont()
    {
        MessageBoxUi boxes;
        QString openedOn;
        QString okText;
        whenShown<QFontDialog>([&](QFontDialog *dialog) {
            openedOn = dialog->currentFont().family();
            if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
                okText = buttons->button(QDialogButtonBox::Ok)->text();
        });
        QVERIFY(!boxes.chooseFont(OfficeFont(QStringLiteral("바탕"), 12)));
        QCOMPARE(openedOn, InstalledFontFamily(QStringLiteral("바탕")));
        QCOMPARE(okText, QStringLiteral("확인"));
    }
};

QTEST_MAIN(TestMessageBoxUi)
#include "tst_messageboxui.moc"
