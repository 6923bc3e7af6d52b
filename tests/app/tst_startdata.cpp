// The office's data at the program's start: a new office is made only on a first start or when
// the person chooses it; a missing, emptied or damaged data file and an office server out of
// reach are never a dead end: the restore list, the data's place and quitting are offered, and
// nothing is made or changed until the person chooses.
#include "app/commandline.h"
#include "common/inistore.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/contractfamily.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "data/officedata.h"
#include "editors/contractkinds.h"
#include "settings/backupgenerations.h"
#include "settings/databackup.h"
#include "settings/loadconfig.h"
#include "settings/startoffice.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {
const QString restoreChoice = QStringLiteral("자료 복구");
const QString newOfficeChoice = QStringLiteral("새 사무실 자료 만들기");
const QString retryChoice = QStringLiteral("다시 시도");
const QString placeChoice = QStringLiteral("자료 위치 바꾸기");
const QString quitChoice = QStringLiteral("종료");

// A start's folders: the settings as the program's first start writes them (data and backup
// folder under the base folder).
struct Start
{
    TempFolders folders;
    ScriptedUi port;
    Start(QStringList answers = {}) : port(std::move(answers))
    {
        Shared() = SharedState();
        LoadConfig();
        port.install();
    }
    QString dataFolder() const { return Shared().OrgDir; }
    QString file() const { return dataFolder() + Database::fileName(); }

    // An office with `contracts` contracts in the folder, backed up once when asked.
    static void makeOffice(const QString &folder, int contracts, bool backUp)
    {
        Database db;
        if (!db.open(folder))
            qFatal("cannot make the office: %s", qPrintable(db.errorText()));
        for (int recno = 1; recno <= contracts; ++recno)
            db.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Salename) VALUES (?, '1', '홍길동')"), {recno});
        QString error;
        if (backUp
            && (DataBackup::prepareFolder(Shared().BackUpDir, folder) != DataBackup::FolderState::Ready
                || !DataBackup::backUp(db, Shared().BackUpDir, BackupGenerations::Kind::Backup, nullptr, nullptr, &error)))
            qFatal("cannot back up: %s", qPrintable(error));
        db.close();
    }
    static qint64 contracts()
    {
        return TDM::instance() ? TDM::instance()->database().scalar(QStringLiteral("SELECT count(*) FROM contract")).toLongLong()
                               : -1;
    }
    // Puts the file in the state asked for: gone, emptied (0 bytes), or overwritten (damaged).
    void spoil(const QString &how) const
    {
        for (const char *log : {"-wal", "-shm"})
            QFile::remove(file() + QLatin1String(log));
        if (how == QLatin1String("missing")) {
            QFile::remove(file());
            return;
        }
        QFile spoilt(file());
        if (!spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot spoil the file");
        if (how == QLatin1String("damaged"))
            spoilt.write(QByteArray(8192, 'x'));
    }
    // The choices of the box the start showed, as "choice|caption|text".
    QStringList choiceBoxes() const { return port.shown.filter(QRegularExpression(QStringLiteral("^choice\\|"))); }
};

QByteArray hashOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}
}  // namespace

class TestStartData : public QObject
{
    Q_OBJECT
private slots:
    void newOfficeOnlyOnFirstStartOrWhenChosen_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("firstStart");
        QTest::addColumn<QString>("answer");  // "" when nothing may be asked; "enter" takes the default
        QTest::addColumn<bool>("opened");
        QTest::newRow("first start, nothing there yet") << "nofolder" << true << "" << true;
        QTest::newRow("first start, empty folder") << "nofile" << true << "" << true;
        QTest::newRow("first start, but a 0-byte file: asked, Enter quits") << "empty" << true << "enter" << false;
        QTest::newRow("folder gone (a drive not mounted): quit") << "nofolder" << false << quitChoice << false;
        QTest::newRow("file gone: Enter quits") << "nofile" << false << "enter" << false;
        QTest::newRow("0-byte file: quit") << "empty" << false << quitChoice << false;
        QTest::newRow("0-byte file: new office") << "empty" << false << newOfficeChoice << true;
        QTest::newRow("file gone: new office") << "nofile" << false << newOfficeChoice << true;
        QTest::newRow("the office is there") << "office" << false << "" << true;
    }

    void newOfficeOnlyOnFirstStartOrWhenChosen()
    {
        QFETCH(QString, found);
        QFETCH(bool, firstStart);
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        Start start(answer.isEmpty() || answer == QLatin1String("enter") ? QStringList() : QStringList{answer});
        const QString folder = start.dataFolder();
        if (found != QLatin1String("nofolder"))
            QVERIFY(QDir().mkpath(folder));
        if (found == QLatin1String("empty"))
            start.spoil(QStringLiteral("empty"));
        if (found == QLatin1String("office"))
            Start::makeOffice(folder, 1, false);

        QVERIFY2(OpenOfficeAtStart(firstStart, {}) == opened, qPrintable(start.port.shown.join(QLatin1Char('\n'))));
        if (answer.isEmpty()) {
            QVERIFY2(start.port.shown.isEmpty(), qPrintable(start.port.shown.join('|')));
        } else {
            // One box that names the file or the folder and offers every way on, quitting last.
            QCOMPARE(start.port.shown.size(), 1);
            const QString asked = start.port.shown.first();
            QVERIFY2(asked.startsWith(QStringLiteral("choice|reredi|")), qPrintable(asked));
            QVERIFY(asked.contains(found == QLatin1String("nofolder") ? folder : start.file()));
            QVERIFY(asked.contains(QStringLiteral("어떻게 하시겠습니까?")));
        }
        // Quit: nothing was made where the office should be.
        if (!opened) {
            QCOMPARE(QFileInfo::exists(folder), found != QLatin1String("nofolder"));
            QCOMPARE(QFileInfo(start.file()).size(), 0);
        } else {
            QVERIFY(TDM::instance() && !TDM::instance()->TB_Info->isEmpty());
        }
    }

    // From the start's box the restore list is reached: every kept backup with its moment, kind
    // and contracts; the chosen one, after the question, becomes the data file, and the file that
    // was there (even damaged) is kept as "복구 전 자료" first, which the last message names.
    void restoreListIsReachedFromTheStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("emptied") << "empty";
        QTest::newRow("missing") << "missing";
    }

    void restoreListIsReachedFromTheStart()
    {
        QFETCH(QString, how);
        Start start({restoreChoice, QStringLiteral("0"), QStringLiteral("yes")});
        Start::makeOffice(start.dataFolder(), 3, true);
        start.spoil(how);
        const QByteArray spoilt = hashOf(start.file());

        QVERIFY2(OpenOfficeAtStart(false, {}), qPrintable(start.port.shown.join('\n')));
        QCOMPARE(Start::contracts(), 3);
        const QStringList shown = start.port.shown;
        QCOMPARE(shown.size(), 4);
        QVERIFY(shown[0].startsWith(QStringLiteral("choice|")));
        QVERIFY2(shown[1].startsWith(QStringLiteral("list|자료 복구(RESTORE)|")), qPrintable(shown[1]));
        QVERIFY2(shown[1].contains(QStringLiteral("자료보관   계약서 3건")), qPrintable(shown[1]));
        QVERIFY2(shown[2].startsWith(QStringLiteral("yesno|")) && shown[2].contains(QStringLiteral("자료 파일을 되살립니다")),
                 qPrintable(shown[2]));
        QVERIFY2(shown[3].contains(QStringLiteral("복구가 완료되었읍니다.!!!")), qPrintable(shown[3]));

        const QList<BackupGenerations::Generation> kept = BackupGenerations::list(Shared().BackUpDir, false);
        const auto before = std::find_if(kept.cbegin(), kept.cend(), [](const BackupGenerations::Generation &g) {
            return g.kind == BackupGenerations::Kind::BeforeRestore;
        });
        if (how == QLatin1String("missing")) {
            QVERIFY(before == kept.cend());  // nothing was there to keep
        } else {
            QVERIFY(before != kept.cend());
            QCOMPARE(hashOf(before->file()), spoilt);
            QVERIFY2(shown[3].contains(QStringLiteral("복구 전 자료")) && shown[3].contains(QDir::toNativeSeparators(before->folder)),
                     qPrintable(shown[3]));
        }
    }

    // Saying no at the question, or closing the list, changes nothing and comes back to the box.
    void declinedRestoreChangesNothing()
    {
        Start start({restoreChoice, QStringLiteral("0"), QStringLiteral("no"), restoreChoice, QStringLiteral("cancel"), quitChoice});
        Start::makeOffice(start.dataFolder(), 1, true);
        start.spoil(QStringLiteral("damaged"));
        const QByteArray spoilt = hashOf(start.file());
        QVERIFY(!OpenOfficeAtStart(false, {}));
        QCOMPARE(start.choiceBoxes().size(), 3);
        QCOMPARE(hashOf(start.file()), spoilt);
        QCOMPARE(BackupGenerations::list(Shared().BackUpDir, false).size(), 1);
    }

    // Without any backup the list says so, and the box comes back.
    void noBackupIsSaid()
    {
        Start start({restoreChoice});
        QVERIFY(QDir().mkpath(start.dataFolder()));
        start.spoil(QStringLiteral("damaged"));
        QVERIFY(!OpenOfficeAtStart(false, {}));
        QVERIFY(start.port.sawText(QStringLiteral("보관된 자료가 없읍니다.\n보관폴더 : ")
                                   + QDir::toNativeSeparators(Shared().BackUpDir)));
        QCOMPARE(start.choiceBoxes().size(), 2);
    }

    // "자료 위치 바꾸기" shows the place's settings; a new place saved there is opened at once.
    void anotherPlaceIsOpened()
    {
        Start start({placeChoice});
        const QString first = start.dataFolder();
        const QString elsewhere = start.folders.base() + QStringLiteral("Elsewhere/");
        Start::makeOffice(elsewhere, 2, false);
        int shownPlaces = 0;
        const auto changePlace = [&] {
            ++shownPlaces;
            return Registry().setValue(OfficeFixture::configKey(), QStringLiteral("OrgDir"), elsewhere);
        };
        QVERIFY(OpenOfficeAtStart(false, changePlace));
        QCOMPARE(shownPlaces, 1);
        QCOMPARE(Shared().OrgDir, elsewhere);
        QCOMPARE(Start::contracts(), 2);
        QVERIFY(!QFileInfo::exists(first));  // nothing made at the old place
    }

    // A server out of reach is said in Korean and offers another try, the place and quitting;
    // Enter quits.
    void unreachableServerOffersRetryPlaceQuit()
    {
        Start start({retryChoice});
        DataLocation server =
            DataLocation::server(QStringLiteral("host=%1nosocket;port=1;dbname=office;user=desk").arg(start.folders.base()));
        QVERIFY(server.toRegistry(Registry(), OfficeFixture::configKey()));
        QVERIFY(!OpenOfficeAtStart(true, {}));
        const QStringList boxes = start.choiceBoxes();
        QCOMPARE(boxes.size(), 2);  // tried again, then Enter
        QVERIFY2(boxes[0].contains(QStringLiteral("사무실 서버의 자료를 열 수 없습니다.")), qPrintable(boxes[0]));
        QVERIFY(boxes[0].contains(server.displayName()));
    }

    // An empty database on the office server is asked about, naming the server, even on a
    // first start; Enter leaves it empty, the choice makes the office there.
    void emptyServerDatabaseIsNewOfficeOnlyWhenChosen_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("enter") << "";
        QTest::newRow("new office") << newOfficeChoice;
    }

    void emptyServerDatabaseIsNewOfficeOnlyWhenChosen()
    {
        SKIP_WITHOUT_CLUSTER();
        QFETCH(QString, answer);
        Start start(answer.isEmpty() ? QStringList() : QStringList{answer});
        const DataLocation server = TestStore::newServerDatabase();
        QVERIFY(server.toRegistry(Registry(), OfficeFixture::configKey()));
        QCOMPARE(OpenOfficeAtStart(true, {}), !answer.isEmpty());
        QCOMPARE(start.port.shown.size(), 1);
        const QString asked = start.port.shown.first();
        QVERIFY2(asked.startsWith(QStringLiteral("choice|reredi|")), qPrintable(asked));
        QVERIFY(asked.contains(server.displayName()));
        QVERIFY(asked.contains(QStringLiteral("사무실 서버의 데이터베이스에 사무실 자료가 없습니다.")));
        TDM dm;
        QCOMPARE(dm.open(server, Database::Creation::Never), !answer.isEmpty());
        if (!answer.isEmpty())
            QVERIFY(!dm.TB_Info->isEmpty());
    }

    void commandLineForms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("known");
        QTest::newRow("plain start") << QStringList{} << true;
        QTest::newRow("backup") << QStringList{"--backup"} << true;
        QTest::newRow("backup now") << QStringList{"--backup", "now"} << false;
        QTest::newRow("copy to server") << QStringList{"--copy-data-to", "host=a;dbname=b;user=c"} << true;
        QTest::newRow("print") << QStringList{"--print", "contract", "180"} << true;
        QTest::newRow("print to pdf") << QStringList{"--print", "store", "3", "--print-to-pdf", "/tmp/x"} << true;
        QTest::newRow("pdf first") << QStringList{"--print-to-pdf", "/tmp/x", "--print", "store", "3"} << true;
        QTest::newRow("print without Recno") << QStringList{"--print", "contract"} << false;
        QTest::newRow("edit") << QStringList{"--edit", "contract", "5"} << true;
        QTest::newRow("edit new") << QStringList{"--edit", "store", "new", "TStoreScr2"} << true;
        QTest::newRow("edit new without kind") << QStringList{"--edit", "store", "new"} << false;
        QTest::newRow("print and edit") << QStringList{"--print", "contract", "1", "--edit", "contract", "1"} << false;
        QTest::newRow("unknown") << QStringList{"--bogus"} << false;
        QTest::newRow("a stray word") << QStringList{"contract"} << false;
    }

    void commandLineForms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, known);
        QCOMPARE(IsKnownCommandLine(arguments), known);
    }

    // The usage names every family's table as a <테이블> word, in menu order, and a real editor
    // form as the example of a new contract's editor.
    void usageNamesEveryFamily()
    {
        const QString usage = CommandLineUsage();
        const QString words = usage.section(QStringLiteral("<테이블>: "), -1);
        qsizetype at = 0;
        for (const ContractFamily *family : ContractFamilies()) {
            at = words.indexOf(family->table, at);
            QVERIFY2(at >= 0, qPrintable(family->table));
        }
        QVERIFY(usage.contains(QStringLiteral("(예: %1)").arg(ExampleEditorForm())));
        QVERIFY(ContractKind(ExampleEditorForm()));
    }

    // An argument the program does not know is refused with the usage (status 2), never taken
    // for a plain start: a scheduled "--backup now" must not open the window and back nothing up.
    void unknownArgumentIsRefused()
    {
        Start start;
        Start::makeOffice(start.dataFolder(), 1, false);
        QProcess run;
        run.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"), {QStringLiteral("--backup"), QStringLiteral("now")});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 2);
        QVERIFY(QString::fromUtf8(run.readAllStandardError()).contains(CommandLineUsage()));
        QVERIFY(!QFileInfo::exists(Shared().BackUpDir));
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
};

QTEST_MAIN(TestStartData)
#include "tst_startdata.moc"
