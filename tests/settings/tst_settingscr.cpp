// The settings dialog: how stored settings show, what "확인" writes where, the enabling rules,
// and that "닫기" and Esc store nothing.
#include "support/officefixture.h"
#include "support/scriptedui.h"

#include "app/sounds.h"
#include "common/sharedstate.h"
#include "data/officedata.h"
#include "print/printoutput.h"
#include "settings/programsettings.h"
#include "settings/settingpages.h"
#include "settings/settingscr.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

namespace {
// Names the store a setting lives in: the office info, the registry key from
// OfficeFixture::configKey(), or the Sound section read through ContIni().
enum Store { Info, Reg, Ini };

// Writes one value to the chosen store. Registry and INI values go through toString, so an int
// such as 2 arrives as the text "2" and the loader must parse it back.
void store(OfficeFixture &office, Store where, const QString &key, const QVariant &value)
{
    if (where == Info)
        office.storeInfo({{key, value}});
    else if (where == Reg)
        Registry().setValue(OfficeFixture::configKey(), key, value.toString());
    else
        ContIni().setValue(QStringLiteral("Sound"), key, value.toString());
}
}  // namespace

class TestSettingScr : public QObject
{
    Q_OBJECT
private slots:
    void storedValueShows_data()
    {
        // Each row stores one raw value and names the key and value that load must show for it.
        // shownKey can differ from key, because CoverPrint feeds both the CoverPrint box and
        // CoverPrintMode.
        QTest::addColumn<int>("where");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("storedValue");
        QTest::addColumn<QString>("shownKey");
        QTest::addColumn<QVariant>("shown");

        // The lambda keeps each row to one call and casts the Store enum to int, because the
        // column is declared as int.
        auto row = [](const char *name, Store where, const char *key, QVariant storedValue, const char *shownKey,
                      QVariant shown) {
            QTest::newRow(name) << int(where) << QString::fromLatin1(key) << storedValue << QString::fromLatin1(shownKey)
                                << shown;
        };
        row("moneydisp 2", Info, "moneydisp", QStringLiteral("2"), "moneydisp", QStringLiteral("2"));
        // Values outside the known choices fall back to a fixed choice. moneydisp 7 shows 3, an
        // empty won shows 3, space 9 shows 3, fontsize 0 shows 2, Check 0 shows 4, and contnum 0
        // rises to 1.
        row("moneydisp other shows digits", Info, "moneydisp", QStringLiteral("7"), "moneydisp", QStringLiteral("3"));
        row("won empty shows won", Info, "won", QString(), "won", QStringLiteral("3"));
        row("won 2", Info, "won", QStringLiteral("2"), "won", QStringLiteral("2"));
        row("space 1", Info, "space", 1, "space", 1);
        row("space other shows wide", Info, "space", 9, "space", 3);
        row("fontsize 1 small", Info, "fontsize", 1, "fontsize", 1);
        row("fontsize other large", Info, "fontsize", 0, "fontsize", 2);
        row("Check 3", Info, "Check", 3, "Check", 3);
        row("Check other square", Info, "Check", 0, "Check", 4);
        row("copies below range", Info, "contnum", 0, "contnum", 1);
        row("arrival", Info, "arrival", 45, "arrival", 45);
        // LogoBold keeps only clGray; any other text, clBlack included, shows as clSilver.
        row("LogoBold gray strong", Reg, "LogoBold", QStringLiteral("clGray"), "LogoBold", QStringLiteral("clGray"));
        row("LogoBold other pale", Reg, "LogoBold", QStringLiteral("clBlack"), "LogoBold", QStringLiteral("clSilver"));
        row("CoverPrint 0 unchecked", Reg, "CoverPrint", 0, "CoverPrint", false);
        // One stored CoverPrint splits into a box and a mode. 0 is unchecked, 2 is checked with
        // mode 2, 1 gives mode 1, and 5 is checked with mode 1.
        row("CoverPrint 1 automatic", Reg, "CoverPrint", 1, "CoverPrintMode", 1);
        row("CoverPrint 2 checked", Reg, "CoverPrint", 2, "CoverPrint", true);
        row("CoverPrint 2 on request", Reg, "CoverPrint", 2, "CoverPrintMode", 2);
        row("CoverPrint 5 checked", Reg, "CoverPrint", 5, "CoverPrint", true);
        row("CoverPrint 5 automatic", Reg, "CoverPrint", 5, "CoverPrintMode", 1);
        row("Numeric yes", Reg, "Numeric", 1, "Numeric", true);
        row("P2M yes", Reg, "P2M", 1, "P2M", true);
        row("Play Y", Ini, "Play", QStringLiteral("Y"), "Play", true);
        row("Play N", Ini, "Play", QStringLiteral("N"), "Play", false);
        // Only an upper-case Y turns Play on; "y" and "N" both read as off.
        row("Play lower-case y", Ini, "Play", QStringLiteral("y"), "Play", false);
        row("Signature no", Reg, "Signature", 0, "Signature", false);
        row("PrintPreview yes", Reg, "PrintPreview", 1, "PrintPreview", true);
        row("PrintPreview no", Reg, "PrintPreview", 0, "PrintPreview", false);
    }

    void storedValueShows()
    {
        QFETCH(int, where);
        QFETCH(QString, key);
        QFETCH(QVariant, storedValue);
        QFETCH(QString, shownKey);
        QFETCH(QVariant, shown);
        OfficeFixture office;
        QVERIFY2(office.ok(), qPrintable(office.error()));
        store(office, Store(where), key, storedValue);

        QCOMPARE(ProgramSettings::load().value(shownKey), shown);
        // The dialog shows the same, and hands it back unchanged.
        TSettingScr dialog;
        QCOMPARE(dialog.values().value(shownKey), shown);
    }

    // With nothing in the registry or the INI file, each setting takes its built-in default. Play
    // and Signature start on, the other switches start off, and LogoBold starts as clSilver.
    void missingRegistryValues()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        const QVariantMap values = ProgramSettings::load();
        QCOMPARE(values.value("P2M"), QVariant(false));
        QCOMPARE(values.value("Numeric"), QVariant(false));
        QCOMPARE(values.value("CoverPrint"), QVariant(false));
        QCOMPARE(values.value("PrintPreview"), QVariant(false));
        QCOMPARE(values.value("LogoBold"), QVariant(QStringLiteral("clSilver")));
        QCOMPARE(values.value("Play"), QVariant(true));
        // The consent line starts as the checklist print would seed it.
        QCOMPARE(values.value("Signature"), QVariant(true));
        QCOMPARE(values.value("SignatureText").toString(), DefaultSignatureText());
    }

    void saveWritesEveryStore()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        // Numeric is cleared in the shared state first, so the check at the end shows that save
        // does not copy it there.
        Shared().Numeric = false;
        QVariantMap values = ProgramSettings::load();
        const QVariantMap changes = {
            {"contnum", 3}, {"confirmnum", 4}, {"receiptnum", 999}, {"memoload", true}, {"spctocon", true},
            {"autoprint", true}, {"sheetpop", false}, {"pcolor", true}, {"Play", false}, {"arrival", 10},
            {"autobackup", false}, {"msgdisp", false}, {"moneydisp", QStringLiteral("2")}, {"won", QStringLiteral("3")},
            {"space", 1}, {"Logo", true}, {"LogoBold", QStringLiteral("clGray")}, {"contframe", false},
            {"fontsize", 2}, {"nconf", false}, {"Check", 3}, {"Signature", false},
            {"SignatureText", QStringLiteral("위 내용을 확인함.  서명")}, {"Numeric", true}, {"P2M", true},
            {"CoverPrint", true}, {"CoverPrintMode", 2}, {"PrintPreview", true},
        };
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            // Every key must already exist in the loaded map, so a misspelt key here fails instead
            // of adding an entry that save would ignore.
            QVERIFY2(values.contains(it.key()), qPrintable(it.key()));
            values.insert(it.key(), it.value());
        }
        QVERIFY(ProgramSettings::save(values));

        // info, on disk.
        const QVariantMap info = {
            {"contnum", 3}, {"confirmnum", 4}, {"receiptnum", 999}, {"memoload", 1}, {"spctocon", 1},
            {"autoprint", 1}, {"sheetpop", 0}, {"pcolor", 1}, {"arrival", 10}, {"autobackup", 0}, {"msgdisp", 0},
            {"moneydisp", "2"}, {"won", "3"}, {"space", 1}, {"Logo", 1}, {"contframe", 0}, {"fontsize", 2},
            {"nconf", 0}, {"Check", 3},
        };
        // In info, true and false are stored as 1 and 0. Comparing both sides through toString
        // lets the int and string expectations match the stored text.
        for (auto it = info.begin(); it != info.end(); ++it)
            QCOMPARE(office.stored(it.key()).toString(), it.value().toString());
        // The registry key and CONT.INI.
        IniStore &registry = Registry();
        const QString key = OfficeFixture::configKey();
        QCOMPARE(registry.value(key, "LogoBold"), QStringLiteral("clGray"));
        // Each default passed to boolValue or intValue is the opposite of the expected value, or
        // -1. A missing key therefore fails the check instead of passing.
        QCOMPARE(registry.boolValue(key, "Signature", true), false);
        QCOMPARE(registry.value(key, "SignatureText"), QStringLiteral("위 내용을 확인함.  서명"));
        QCOMPARE(registry.boolValue(key, "Numeric", false), true);
        QCOMPARE(registry.boolValue(key, "P2M", false), true);
        // The checked box together with mode 2 is stored as a single CoverPrint of 2.
        QCOMPARE(registry.intValue(key, "CoverPrint", -1), 2);
        QCOMPARE(registry.boolValue(key, "PrintPreview", false), true);
        QVERIFY(PrintPreviewOn());  // the switch every print reads
        QCOMPARE(ContIni().value("Sound", "Play"), QStringLiteral("N"));
        QVERIFY(!SoundsOn());  // the closing sound of this run already follows it
        // P2M, LogoBold and CoverPrint take effect at once; Numeric at the next start.
        QCOMPARE(Shared().P2M, true);
        QCOMPARE(Shared().LogoBold, QStringLiteral("clGray"));
        QCOMPARE(Shared().CoverPrint, 2);
        // Numeric stays false because it was cleared above and save leaves the shared copy alone.
        QCOMPARE(Shared().Numeric, false);

        // What was saved shows again as it was chosen.
        const QVariantMap again = ProgramSettings::load();
        // Every changed value must load back unchanged. This checks the reverse of each store's
        // encoding, for example Play "N" back to false, and CoverPrint 2 back to a checked box
        // with mode 2.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            QCOMPARE(again.value(it.key()), it.value());
    }

    void coverPrintOffStoresZero()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        // The test starts from mode 2, so the stored zero below shows that unchecking replaces the
        // mode rather than keeping it.
        Registry().setInt(OfficeFixture::configKey(), "CoverPrint", 2);
        QVariantMap values = ProgramSettings::load();
        values.insert("CoverPrint", false);
        QVERIFY(ProgramSettings::save(values));
        QCOMPARE(Registry().intValue(OfficeFixture::configKey(), "CoverPrint", -1), 0);
        QCOMPARE(Shared().CoverPrint, 0);
    }

    void enablingRules_data()
    {
        // Each row names a check box and the keys whose widgets that box enables.
        QTest::addColumn<QString>("check");
        QTest::addColumn<QStringList>("follow");
        QTest::newRow("logo") << "Logo" << QStringList{"LogoBold"};
        QTest::newRow("signature") << "Signature" << QStringList{"SignatureText"};
        QTest::newRow("cover page") << "CoverPrint" << QStringList{"CoverPrintMode"};
    }

    void enablingRules()
    {
        QFETCH(QString, check);
        QFETCH(QStringList, follow);
        OfficeFixture office;
        QVERIFY(office.ok());
        // All three boxes start off: Logo in info, and CoverPrint 0 and Signature false in the
        // registry.
        office.storeInfo({{"Logo", false}});
        Registry().setInt(OfficeFixture::configKey(), "CoverPrint", 0);
        Registry().setBool(OfficeFixture::configKey(), "Signature", false);

        TSettingScr dialog;
        // controlWidgets returns the widgets bound to a key, in order; for a check key the first
        // one is the box itself.
        auto *box = qobject_cast<QCheckBox *>(dialog.controlWidgets(check).value(0));
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        for (const QString &key : follow) {
            // An empty list would let the loops below pass without checking anything, so each
            // following key must have at least one widget.
            QVERIFY(!dialog.controlWidgets(key).isEmpty());
            for (QWidget *widget : dialog.controlWidgets(key))
                QVERIFY2(!widget->isEnabled(), qPrintable(key));
        }
        // The box is turned on and then off again, so the enabling must follow the box both ways
        // and not only at load.
        box->setChecked(true);
        for (const QString &key : follow)
            for (QWidget *widget : dialog.controlWidgets(key))
                QVERIFY2(widget->isEnabled(), qPrintable(key));
        box->setChecked(false);
        for (const QString &key : follow)
            for (QWidget *widget : dialog.controlWidgets(key))
                QVERIFY2(!widget->isEnabled(), qPrintable(key));
    }

    void closingStoresNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("닫기") << false;
    }

    void closingStoresNothing()
    {
        QFETCH(bool, escape);
        OfficeFixture office;
        QVERIFY(office.ok());
        TSettingScr dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Three stores are touched: info through contnum, the registry through P2M, and the INI
        // file through Play.
        qobject_cast<QSpinBox *>(dialog.controlWidgets("contnum").value(0))->setValue(7);
        qobject_cast<QCheckBox *>(dialog.controlWidgets("P2M").value(0))->setChecked(true);
        qobject_cast<QCheckBox *>(dialog.controlWidgets("Play").value(0))->setChecked(false);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.findChild<QAbstractButton *>("CloseBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // contnum reads 2, its value when nothing is stored. P2M and Play must not even exist as
        // keys.
        QCOMPARE(office.stored("contnum").toInt(), 2);
        QVERIFY(!Registry().contains(OfficeFixture::configKey(), "P2M"));
        QVERIFY(!ContIni().contains("Sound", "Play"));
    }

    void okButtonSaves()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        TSettingScr dialog;
        dialog.show();
        qobject_cast<QSpinBox *>(dialog.controlWidgets("receiptnum").value(0))->setValue(5);
        // The second widget of won is the choice that stores "2", as the check below shows.
        qobject_cast<QAbstractButton *>(dialog.controlWidgets("won").value(1))->setChecked(true);
        qobject_cast<QLineEdit *>(dialog.controlWidgets("SignatureText").value(0))->setText("동의함");
        dialog.findChild<QAbstractButton *>("OkBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(office.stored("receiptnum").toInt(), 5);
        QCOMPARE(office.stored("won").toString(), QStringLiteral("2"));
        QCOMPARE(Registry().value(OfficeFixture::configKey(), "SignatureText"), QStringLiteral("동의함"));
        // Play is written as Y although it was never touched, because a single OK writes every
        // store, defaults included.
        QCOMPARE(ContIni().value("Sound", "Play"), QStringLiteral("Y"));
    }

    void pagesInOrder()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        TSettingScr dialog;
        // Titles are compared exactly as shown, spaces included, as in "  폼 ".
        const QStringList expected = {"출력매수", "확인설명", "Color", "도래일자", "금액표시", "  폼 ",
                                      "체크리스트", "평방미터", "계약서표지", "자료 위치"};
        QStringList titles;
        for (int i = 0; i < dialog.pages()->count(); ++i)
            titles << dialog.pages()->tabText(i);
        QCOMPARE(titles, expected);
    }

    // The data stays in the file unless the person picks the server: the page shows the file and
    // the server's usual port and TLS mode, and "확인" on it adds no key to the registry.
    void dataPlaceDefaultsToTheFile()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        const QVariantMap values = ProgramSettings::load();
        // DataPlace false means the file. The server fields still load with values so the page has
        // something to show.
        QCOMPARE(values.value("DataPlace"), QVariant(false));
        QCOMPARE(values.value("ServerPort"), QVariant(5432));
        QCOMPARE(values.value("ServerSslMode"), QVariant(QStringLiteral("prefer")));
        // Saving with the file chosen must add none of the server keys, even though load gave them
        // values.
        QVERIFY(ProgramSettings::save(values));
        for (const char *key : {"DataPlace", "ServerHost", "ServerPort", "ServerDatabase", "ServerUser", "ServerSslMode"})
            QVERIFY2(!Registry().contains(OfficeFixture::configKey(), key), key);
        TSettingScr dialog;
        // With the file chosen, every server field and TestConnection start disabled.
        for (const char *key : {"ServerHost", "ServerPort", "ServerDatabase", "ServerUser", "ServerSslMode", "TestConnection"})
            QVERIFY2(!dialog.controlWidgets(key).value(0)->isEnabled(), key);
        // Nothing on the page takes a password.
        for (const QLineEdit *edit : dialog.findChildren<QLineEdit *>())
            QVERIFY(edit->echoMode() == QLineEdit::Normal);
    }

    // The server chosen on the page is kept through DataLocation's keys, shows again, and the
    // person is told it takes effect at the next start; back to the file keeps the fields.
    void serverPlaceIsStoredAndShownAgain()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        // port starts with no answers and records each message in shown; the answer to the yes/no
        // question is added later.
        ScriptedUi port;
        port.install();
        TSettingScr dialog;
        dialog.show();
        // The second widget of DataPlace selects the server and enables its fields.
        qobject_cast<QAbstractButton *>(dialog.controlWidgets("DataPlace").value(1))->setChecked(true);
        QVERIFY(dialog.controlWidgets("ServerHost").value(0)->isEnabled());
        // The spaces around the host are trimmed on save, as the stored display name and the host
        // loaded at the end show.
        qobject_cast<QLineEdit *>(dialog.controlWidgets("ServerHost").value(0))->setText(" office-pc ");
        qobject_cast<QSpinBox *>(dialog.controlWidgets("ServerPort").value(0))->setValue(5433);
        qobject_cast<QLineEdit *>(dialog.controlWidgets("ServerDatabase").value(0))->setText("davivedo");
        dialog.findChild<QAbstractButton *>("OkBtn")->click();
        // Without a user there is nothing to connect as: said, and nothing stored.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY2(port.shown.value(0).contains(QStringLiteral("사용자")), qPrintable(port.shown.join('|')));
        QVERIFY(!Registry().contains(OfficeFixture::configKey(), "DataPlace"));
        qobject_cast<QLineEdit *>(dialog.controlWidgets("ServerUser").value(0))->setText("davivedo");
        // The third widget of ServerSslMode is the one stored as "require".
        qobject_cast<QAbstractButton *>(dialog.controlWidgets("ServerSslMode").value(2))->setChecked(true);
        // A server that cannot be reached is asked about first; Enter keeps the dialog open.
        port.shown.clear();
        dialog.findChild<QAbstractButton *>("OkBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // ScriptedUi records a yes/no question with the prefix "yesno|", which tells it apart from
        // a plain message.
        QVERIFY2(port.shown.value(0).startsWith(QStringLiteral("yesno|")) && port.shown.value(0).contains(QStringLiteral("그래도 이 서버를 자료 위치로 저장하시겠습니까???")),
                 qPrintable(port.shown.join('|')));
        QVERIFY(!Registry().contains(OfficeFixture::configKey(), "DataPlace"));
        // With "yes" scripted, the same OK saves and closes the dialog, and the last message shown
        // is the restart notice.
        port.answers = {QStringLiteral("yes")};
        dialog.findChild<QAbstractButton *>("OkBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY2(port.shown.last().contains(QStringLiteral("다시 시작하면")), qPrintable(port.shown.join('|')));

        // The place is read back without ProgramSettings. displayName takes the form
        // user@host:port/database and uses the trimmed host.
        const DataLocation stored = OfficeDataLocation(office.dataFolder());
        QVERIFY(stored.isServer());
        QCOMPARE(stored.displayName(), QStringLiteral("davivedo@office-pc:5433/davivedo"));
        QCOMPARE(stored.sslMode, QStringLiteral("require"));
        QVariantMap again = ProgramSettings::load();
        QCOMPARE(again.value("DataPlace"), QVariant(true));
        QCOMPARE(again.value("ServerPort"), QVariant(5433));

        // Switching back to the file turns isServer off but keeps ServerHost, so a later switch to
        // the server finds the fields still filled.
        again.insert("DataPlace", false);
        QVERIFY(ProgramSettings::save(again));
        QVERIFY(!OfficeDataLocation(office.dataFolder()).isServer());
        QCOMPARE(ProgramSettings::load().value("ServerHost"), QVariant(QStringLiteral("office-pc")));
    }

    // "연결 시험" opens a connection with the fields as they are and says how it went.
    void testConnectionSaysWhetherItWorked_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("the cluster") << true;
        QTest::newRow("nobody there") << false;
    }

    void testConnectionSaysWhetherItWorked()
    {
        QFETCH(bool, reachable);
        // Only the reachable row needs a live cluster, named by DAVIVEDO_TEST_PG; the unreachable
        // row always runs.
        if (reachable && qEnvironmentVariableIsEmpty("DAVIVEDO_TEST_PG"))
            QSKIP("DAVIVEDO_TEST_PG is not set: no PostgreSQL cluster (see scripts/pg-cluster)");
        OfficeFixture office;
        QVERIFY(office.ok());
        ScriptedUi port;
        port.install();
        // The unreachable server points its host at a path under the fixture's base folder and
        // uses port 1.
        const DataLocation server = reachable ? DataLocation::server(qEnvironmentVariable("DAVIVEDO_TEST_PG"))
                                              : DataLocation::server(QStringLiteral("host=%1nosocket;port=1;dbname=x;user=y")
                                                                         .arg(office.folders().base()));
        TSettingScr dialog;
        // The fields are set through setValues rather than typed in, with DataPlace true so that
        // TestConnection is enabled.
        QVariantMap values = dialog.values();
        values.insert("DataPlace", true);
        values.insert("ServerHost", server.host);
        values.insert("ServerPort", server.port);
        values.insert("ServerDatabase", server.database);
        values.insert("ServerUser", server.user);
        dialog.setValues(values);
        qobject_cast<QAbstractButton *>(dialog.controlWidgets("TestConnection").value(0))->click();
        // Exactly one message, naming the server by its displayName, whatever the outcome.
        QCOMPARE(port.shown.size(), 1);
        const QString said = port.shown.first();
        QVERIFY2(said.contains(reachable ? QStringLiteral("사무실 서버에 연결되었습니다.") : QStringLiteral("연결하지 못했습니다.")),
                 qPrintable(said));
        QVERIFY(said.contains(server.displayName()));
        QVERIFY(!Registry().contains(OfficeFixture::configKey(), "DataPlace"));  // a test stores nothing
        // "확인" after a test that failed asks first (Enter: no, nothing stored); after one that
        // worked it saves at once.
        port.shown.clear();
        dialog.findChild<QAbstractButton *>("OkBtn")->click();
        // The reachable row is accepted at once. The unreachable row gets the question and, with
        // no answer scripted, keeps the dialog open and stores nothing.
        QCOMPARE(dialog.result(), int(reachable ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(port.shown.value(0).contains(QStringLiteral("그래도 이 서버를 자료 위치로 저장하시겠습니까???")), !reachable);
        QCOMPARE(Registry().contains(OfficeFixture::configKey(), "DataPlace"), reachable);
    }
};

QTEST_MAIN(TestSettingScr)
#include "tst_settingscr.moc"
