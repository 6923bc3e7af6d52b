// Opening the office's data file: a missing or empty file is never taken for a new office, and
// every file that cannot be used is named in Korean with what to do about it.
#include "data/database.h"
#include "data/datamodule.h"
#include "support/tempfolders.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <unistd.h>

namespace {
const char *const OpenArgument = "--open-never";
using Creation = Database::Creation;
using Problem = Database::Problem;

// A data folder holding a real office (one contract).
void makeOffice(const QString &folder)
{
    TDM dm;
    QVERIFY(dm.open(folder));
    QVERIFY(dm.TB_Contract->append() && dm.TB_Contract->setValue("ContName", "1") && dm.TB_Contract->post());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file with the page header of every page after the first turned over, as a disk that
// lost sectors leaves it: the schema reads, the tables do not.
void damage(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    for (qsizetype at = 4096; at < bytes.size(); at += 4096)
        for (qsizetype i = at; i < at + 12 && i < bytes.size(); ++i)
            bytes[i] = char(~bytes[i]);
    file.seek(0);
    file.write(bytes);
}

// The child of the read-only test, run as another user: opens the folder as the program does.
int openNever(const QString &folder)
{
    Database db;
    if (db.open(folder, Creation::Never))
        return 0;
    fprintf(stdout, "%d\n%s\n", int(db.problem()), qPrintable(db.problemText()));
    return 1;
}
}  // namespace

class TestDataFile : public QObject
{
    Q_OBJECT
private slots:
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("creation");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("words");
        const int never = int(Creation::Never), ifMissing = int(Creation::IfMissing);
        QTest::newRow("no folder (a drive not mounted)") << "nofolder" << never << int(Problem::NoFolder) << "자료 폴더를 찾을 수 없습니다.";
        QTest::newRow("no file") << "nofile" << never << int(Problem::NoFile) << "자료 파일이 없습니다.";
        QTest::newRow("0-byte file") << "empty" << never << int(Problem::EmptyFile) << "자료 파일이 비어 있습니다.";
        QTest::newRow("0-byte file, even where a missing one is made") << "empty" << ifMissing << int(Problem::EmptyFile) << "자료 파일이 비어 있습니다.";
        QTest::newRow("not a database") << "garbage" << never << int(Problem::NotDatabase) << "이 프로그램의 자료 파일이 아니거나";
        QTest::newRow("damaged") << "damaged" << never << int(Problem::Damaged) << "자료 파일이 손상되었습니다.";
        QTest::newRow("newer program's file") << "newer" << never << int(Problem::NewerSchema) << "더 새로운 버전의 프로그램";
    }

    void refusedFiles()
    {
        QFETCH(QString, setup);
        QFETCH(int, creation);
        QFETCH(int, problem);
        QFETCH(QString, words);
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        const QString file = folder + Database::fileName();
        if (setup != QLatin1String("nofolder"))
            QVERIFY(QDir().mkpath(folder));
        QByteArray before;
        if (setup == QLatin1String("empty"))
            writeFile(file, {});
        else if (setup == QLatin1String("garbage"))
            writeFile(file, QByteArray("계약서 목록\n").repeated(2000));
        else if (setup == QLatin1String("damaged") || setup == QLatin1String("newer")) {
            makeOffice(folder);
            if (setup == QLatin1String("damaged"))
                damage(file);
            else {
                Database db;
                QVERIFY(db.open(folder) && db.exec(QStringLiteral("PRAGMA user_version = 999")));
            }
        }
        QFile read(file);
        if (read.open(QIODevice::ReadOnly))
            before = read.readAll();
        read.close();

        TDM dm;
        QVERIFY(!dm.open(folder, Creation(creation)));
        QCOMPARE(int(dm.problem()), problem);
        QVERIFY2(dm.problemText().contains(words), qPrintable(dm.problemText()));
        QVERIFY2(dm.problemText().contains(setup == QLatin1String("nofolder") ? folder : file), qPrintable(dm.problemText()));
        dm.close();
        // Nothing was made or changed in its place.
        QCOMPARE(QDir(folder).exists(), setup != QLatin1String("nofolder"));
        QFile after(file);
        if (after.open(QIODevice::ReadOnly))
            QCOMPARE(after.readAll(), before);
        else
            QVERIFY(before.isEmpty());
    }

    // Where the person asked for a new office, an empty file becomes one; so does a first
    // start's missing file.
    void newOfficeOnlyWhenAsked()
    {
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        QVERIFY(QDir().mkpath(folder));
        writeFile(folder + Database::fileName(), {});
        // A log left by the office that is gone is kept aside, never replayed into the new one.
        const QByteArray leftover = QByteArray("기록").repeated(3000);
        writeFile(folder + Database::fileName() + QStringLiteral("-wal"), leftover);
        TDM dm;
        QVERIFY2(dm.open(folder, Creation::Fresh), qPrintable(dm.errorText()));
        QVERIFY(!dm.TB_Info->isEmpty());
        dm.close();
        QVERIFY(dm.open(folder, Creation::Never));
        const QStringList kept = QDir(folder).entryList({QStringLiteral("davivedo.db-wal.남은기록-*")});
        QCOMPARE(kept.size(), 1);
        QFile keptLog(folder + kept.first());
        QVERIFY(keptLog.open(QIODevice::ReadOnly));
        QCOMPARE(keptLog.readAll(), leftover);
    }

    // A data file the program may not write is said when it opens, not at the first save.
    void readOnlyFileSaidAtOpen()
    {
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        makeOffice(folder);
        QString output;
        int status = 0;
        if (geteuid() == 0) {
            // The super-user may write anything: open it as an ordinary user instead, who may
            // read the folders but write nothing in them.
            const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
            for (QDir dir(folder); dir.absolutePath() != QDir::tempPath() && !dir.isRoot(); dir.cdUp())
                QVERIFY(QFile::setPermissions(dir.absolutePath(), readable));
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("setpriv is not installed");
            QProcess child;
            child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                                  QString::fromLatin1(OpenArgument), folder});
            QVERIFY(child.waitForFinished(30000));
            if (child.exitStatus() != QProcess::NormalExit || child.exitCode() > 1)
                QSKIP("the test program cannot run as another user here");
            status = child.exitCode();
            output = QString::fromUtf8(child.readAllStandardOutput());
        } else {
            QVERIFY(QFile::setPermissions(folder + Database::fileName(), QFile::ReadOwner));
            Database db;
            status = db.open(folder, Creation::Never) ? 0 : 1;
            output = QString::number(int(db.problem())) + QLatin1Char('\n') + db.problemText();
        }
        QCOMPARE(status, 1);
        QVERIFY2(output.startsWith(QString::number(int(Problem::ReadOnly)) + QLatin1Char('\n')), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("쓰기 권한을 확인하십시오")), qPrintable(output));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], OpenArgument) == 0)
        return openNever(QString::fromLocal8Bit(argv[2]));
    TestDataFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datafile.moc"
