// The office's data at the program's start: a new office is made only on a first start or when
// the person says so; a missing or empty data file is otherwise never taken for a new office.
#include "common/ui.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "data/officedata.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QFile>
#include <QtTest>

class TestStartData : public QObject
{
    Q_OBJECT
private slots:
    void newOfficeOnlyOnFirstStartOrWhenAsked_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("firstStart");
        QTest::addColumn<QString>("answer");  // "" when nothing may be asked
        QTest::addColumn<bool>("opened");
        QTest::newRow("first start, nothing there yet") << "nofolder" << true << "" << true;
        QTest::newRow("first start, empty folder") << "nofile" << true << "" << true;
        QTest::newRow("first start, but a 0-byte file: asked, no") << "empty" << true << "no" << false;
        QTest::newRow("folder gone (a drive not mounted): asked, no") << "nofolder" << false << "no" << false;
        QTest::newRow("file gone: asked, no") << "nofile" << false << "no" << false;
        QTest::newRow("0-byte file: asked, no") << "empty" << false << "no" << false;
        QTest::newRow("0-byte file: asked, yes") << "empty" << false << "yes" << true;
        QTest::newRow("file gone: asked, yes") << "nofile" << false << "yes" << true;
        QTest::newRow("the office is there") << "office" << false << "" << true;
    }

    void newOfficeOnlyOnFirstStartOrWhenAsked()
    {
        QFETCH(QString, found);
        QFETCH(bool, firstStart);
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        const QString file = folder + Database::fileName();
        if (found != QLatin1String("nofolder"))
            QVERIFY(QDir().mkpath(folder));
        if (found == QLatin1String("empty")) {
            QFile empty(file);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        if (found == QLatin1String("office")) {
            TDM dm;
            QVERIFY(dm.open(folder));
        }
        ScriptedUi port(answer.isEmpty() ? QStringList() : QStringList{answer});
        port.install();

        QString failure;
        QCOMPARE(OpenOfficeDataAtStart(folder, firstStart, &failure), opened);
        if (answer.isEmpty()) {
            QVERIFY2(port.shown.isEmpty(), qPrintable(port.shown.join('|')));
        } else {
            // One question that names the file and the folder, and says what else can be done.
            QCOMPARE(port.shown.size(), 1);
            const QString asked = port.shown.first();
            QVERIFY2(asked.startsWith(QStringLiteral("yesno|reredi|")), qPrintable(asked));
            QVERIFY(asked.contains(found == QLatin1String("nofolder") ? folder : file));
            QVERIFY(asked.contains(QStringLiteral("『자료 복구』")));
            QVERIFY(asked.contains(QStringLiteral("이 폴더에 새 사무실 자료를 만들까요?")));
        }
        QVERIFY(failure.isEmpty());  // a declined question has said everything already
        // Declined: nothing was made where the office should be.
        if (!opened) {
            QCOMPARE(QFileInfo::exists(folder), found != QLatin1String("nofolder"));
            QCOMPARE(QFileInfo(file).size(), 0);
        } else {
            QVERIFY(TDM::instance() && !TDM::instance()->TB_Info->isEmpty());
        }
    }

    void damagedFileIsNamedNotReplaced()
    {
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        QVERIFY(QDir().mkpath(folder));
        QFile garbage(folder + Database::fileName());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, 'x'));
        garbage.close();
        ScriptedUi port;
        port.install();
        QString failure;
        QVERIFY(!OpenOfficeDataAtStart(folder, false, &failure));
        QVERIFY(port.shown.isEmpty());
        QVERIFY2(failure.contains(QStringLiteral("이 프로그램의 자료 파일이 아니거나 손상되었습니다.")), qPrintable(failure));
        QVERIFY(failure.contains(garbage.fileName()));
        QCOMPARE(QFileInfo(garbage.fileName()).size(), 8192);
    }

    // An empty database on the office server is asked about, naming the server, even on a
    // first start; "no" (the default) leaves it empty, "yes" makes the office there.
    void emptyServerDatabaseIsNewOfficeOnlyWhenAsked_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("no") << "no";
        QTest::newRow("yes") << "yes";
    }

    void emptyServerDatabaseIsNewOfficeOnlyWhenAsked()
    {
        SKIP_WITHOUT_CLUSTER();
        QFETCH(QString, answer);
        TempFolders folders;
        const DataLocation server = TestStore::newServerDatabase();
        ScriptedUi port({answer});
        port.install();
        QString failure;
        QCOMPARE(OpenOfficeDataAtStart(server, true, &failure), answer == QLatin1String("yes"));
        QVERIFY(failure.isEmpty());
        QCOMPARE(port.shown.size(), 1);
        const QString asked = port.shown.first();
        QVERIFY2(asked.startsWith(QStringLiteral("yesno|reredi|")), qPrintable(asked));
        QVERIFY(asked.contains(server.displayName()));
        QVERIFY(asked.contains(QStringLiteral("이 데이터베이스에 새 사무실 자료를 만들까요?")));
        TDM dm;
        QCOMPARE(dm.open(server, Database::Creation::Never), answer == QLatin1String("yes"));
        if (answer == QLatin1String("yes"))
            QVERIFY(!dm.TB_Info->isEmpty());
    }

    // A server user whose password no password file holds: asked once per run through Ui,
    // refused when cancelled, kept in memory only (the next open of the run asks nothing).
    void serverPasswordIsAskedOncePerRun()
    {
        const QString secretUser = qEnvironmentVariable("DAVIVEDO_TEST_PG_PASSWORD_USER");
        if (secretUser.isEmpty())
            QSKIP("DAVIVEDO_TEST_PG_PASSWORD_USER is not set: the cluster has no user with a password (scripts/pg-cluster)");
        TempFolders folders;
        qputenv("PGPASSFILE", QFile::encodeName(folders.base() + QStringLiteral("no-pgpass")));
        DataLocation server = TestStore::newServerDatabase();
        server.user = secretUser.section(QLatin1Char(':'), 0, 0);
        const QString question = QStringLiteral("사무실 서버(%1)의 암호를 입력하십시오.").arg(server.displayName());
        ScriptedUi port({QStringLiteral("cancel"), secretUser.section(QLatin1Char(':'), 1)});
        port.install();
        Database refused;
        QVERIFY(!refused.open(server));
        QVERIFY2(refused.errorText().contains(QStringLiteral("no password supplied")), qPrintable(refused.errorText()));
        Database first;
        QVERIFY2(first.open(server), qPrintable(first.errorText()));
        Database second;
        QVERIFY2(second.open(server), qPrintable(second.errorText()));
        QCOMPARE(port.texts(), (QStringList{question, question}));
        QVERIFY(port.shown.last().startsWith(QStringLiteral("text|")));
    }

    // A server out of reach is said in Korean, and nothing is asked or made.
    void unreachableServerIsSaid()
    {
        TempFolders folders;
        DataLocation server = DataLocation::server(QStringLiteral("host=%1nosocket;port=1;dbname=office;user=desk")
                                                       .arg(folders.base()));
        ScriptedUi port;
        port.install();
        QString failure;
        QVERIFY(!OpenOfficeDataAtStart(server, true, &failure));
        QVERIFY2(port.shown.isEmpty(), qPrintable(port.shown.join('|')));
        QVERIFY2(failure.contains(QStringLiteral("사무실 서버의 자료를 열 수 없습니다.")), qPrintable(failure));
        QVERIFY(failure.contains(server.displayName()));
    }
};

QTEST_MAIN(TestStartData)
#include "tst_startdata.moc"
