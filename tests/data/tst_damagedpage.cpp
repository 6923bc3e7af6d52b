// A data file with one page of the contract table zeroed, as a disk fault leaves it: the office
// still opens, but a read that meets the page says in Korean that the file is damaged, names
// the file and points to 『자료 복구』 and "인덱스 재생성" (the table layer, a list, `--print`,
// `--edit`), never that the contract is not there; the quick check of the office finds it, off
// the caller's thread, and tells it once.
#include "common/formregistry.h"
#include "data/datamodule.h"
#include "data/officecheck.h"
#include "lists/listcontroller.h"
#include "lists/listdescription.h"
#include "support/officefixture.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <sqlite3.h>

namespace {

constexpr int Contracts = 300;
constexpr int Damaged = 180;  // the contract whose page is zeroed

// The first column of the first row of a statement on the file.
qint64 answer(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    qint64 first = -1;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        first = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return first;
}

// The leaf page of the contract table that holds the row of the Recno, counted through the
// table's leaves in their order (the rows were written in Recno order).
qint64 pageOfContract(sqlite3 *db, int recno)
{
    sqlite3_stmt *leaves = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno, ncell FROM dbstat WHERE name = 'contract' AND pagetype = 'leaf' ORDER BY path",
                       -1, &leaves, nullptr);
    qint64 rows = 0;
    qint64 page = -1;
    while (page < 0 && sqlite3_step(leaves) == SQLITE_ROW) {
        rows += sqlite3_column_int64(leaves, 1);
        if (rows >= recno)
            page = sqlite3_column_int64(leaves, 0);
    }
    sqlite3_finalize(leaves);
    return page;
}

// An office of contracts in its data file, then the page of one contract written over with zeros.
struct DamagedOffice : OfficeFixture
{
    QString file;
    DamagedOffice()
    {
        if (!ok())
            qFatal("%s", qPrintable(error()));
        file = dataFolder() + Database::fileName();
        Database &db = dm().database();
        Transaction writing(db);
        for (int recno = 1; recno <= Contracts; ++recno)
            if (!db.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Address, Salename) VALUES (?, '1', ?, ?)"),
                         {recno, QStringLiteral("서울특별시 종로구 세종대로 %1번길 행복아파트 %1동 %1호").arg(recno),
                          QStringLiteral("매도인 %1").arg(recno)}))
                qFatal("%s", qPrintable(db.errorText()));
        writing.commit();
        db.checkpoint();
        dm().close();
    }
    // Zeroes the page of the contract; false when it is the page the office reads first.
    bool damage()
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        const qint64 page = pageOfContract(db, Damaged);
        const qint64 last = pageOfContract(db, Contracts);
        const qint64 root = answer(db, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'contract'"));
        const qint64 pageSize = answer(db, QStringLiteral("PRAGMA page_size"));
        sqlite3_close(db);
        if (page <= 0 || page == last || page == root)
            return false;
        QFile data(file);
        if (!data.open(QIODevice::ReadWrite) || !data.seek((page - 1) * pageSize))
            return false;
        return data.write(QByteArray(pageSize, '\0')) == pageSize;
    }
    bool reopen() { return dm().open(TestStore::location(dataFolder()), Database::Creation::Never); }
};

// What every message of the damage says.
void saysDamaged(const QString &text, const QString &file)
{
    for (const QString &part : {QStringLiteral("자료 파일이 손상되어"), file, QStringLiteral("『자료 복구』"),
                                QStringLiteral("\"인덱스 재생성\"")})
        QVERIFY2(text.contains(part), qPrintable(text));
}

}  // namespace

class TestDamagedPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_ON_SERVER("a damaged page is the data file's"); }

    void readOfTheDamagedRowSaysSo()
    {
        DamagedOffice office;
        QVERIFY(office.damage());
        QVERIFY2(office.reopen(), qPrintable(office.error()));
        DataTable &contracts = *office.dm().TB_Contract;
        QVERIFY(contracts.locate(10));  // the other pages read as ever
        QVERIFY(!contracts.locate(Damaged));
        saysDamaged(contracts.errorText(), office.file);
        QCOMPARE(contracts.recno(), 10);  // the failed move keeps the row
        saysDamaged(office.dm().database().damageText(), office.file);
    }

    // An open list that reads its rows across the damaged page says so over the grid.
    void listReadingTheDamagedPageSaysSo()
    {
        DamagedOffice office;
        QVERIFY(office.damage());
        QVERIFY(office.reopen());
        // The list only reads here: it opens and prints nothing.
        class NoSink : public DocumentSink
        {
        public:
            bool canPrint(const QString &) const override { return false; }
            bool print(const QString &, const QString &, int) override { return false; }
            bool canOpen(const QString &) const override { return false; }
            void open(const QString &, const QString &, int) override {}
            bool canChoose(const QString &) const override { return false; }
            std::optional<KindChoice> choose(const QString &) override { return std::nullopt; }
            bool canSaveChecklist() const override { return false; }
            bool saveChecklist(const QString &, int) override { return false; }
            bool canSaveContent() const override { return false; }
            bool saveContent(const FieldReader &) override { return false; }
        } sink;
        ListController list(ContractListDescription(), *office.dm().TB_Contract, *office.dm().TB_Info, sink);
        list.create();
        QCOMPARE(list.model().problem(), QString());
        for (int row = 0; row < list.model().rowCount(); ++row)
            list.model().data(list.model().index(row, 1));
        saysDamaged(list.model().problem(), office.file);
    }

    // `davivedo --print contract 180` on the file: the damage, the file and what to do, not
    // "no contract to print"; a contract on a sound page still prints.
    void printCommandSaysTheFileIsDamaged()
    {
        DamagedOffice office;
        QVERIFY(office.damage());
        const QString pdf = office.folders().base() + QStringLiteral("pdf");
        const auto print = [&](int recno, QString *err) {
            QProcess run;
            run.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"),
                      {QStringLiteral("--print"), QStringLiteral("contract"), QString::number(recno),
                       QStringLiteral("--print-to-pdf"), pdf});
            if (!run.waitForFinished(60000))
                return -1;
            *err = QString::fromUtf8(run.readAllStandardError());
            return run.exitCode();
        };
        QString err;
        QCOMPARE(print(Damaged, &err), 1);
        saysDamaged(err, office.file);
        QVERIFY2(!err.contains(QStringLiteral("출력할 계약서가 없습니다")), qPrintable(err));
        QCOMPARE(print(10, &err), 0);
        QCOMPARE(print(Contracts + 1, &err), 3);  // a contract that is not there is still said so
        QVERIFY2(err.contains(QStringLiteral("출력할 계약서가 없습니다")), qPrintable(err));
    }

    // `davivedo --edit contract 180`: the damage said, not a contract that is not there.
    void editCommandSaysTheFileIsDamaged()
    {
        DamagedOffice office;
        QVERIFY(office.damage());
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DAVIVEDO_UI"), QStringLiteral("stderr"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"),
                  {QStringLiteral("--edit"), QStringLiteral("contract"), QString::number(Damaged)});
        QVERIFY(run.waitForFinished(60000));
        const QString err = QString::fromUtf8(run.readAllStandardError());
        QCOMPARE(run.exitCode(), 2);
        saysDamaged(err, office.file);
        QVERIFY2(!err.contains(QStringLiteral("계약서가 없습니다")), qPrintable(err));
    }

    // The quick check: a sound file passes; the damaged one is found, its report naming the file,
    // told once and on the owner's thread while the check ran on another.
    void quickCheckFindsTheDamageOnce()
    {
        DamagedOffice office;
        const DataLocation location = TestStore::location(office.dataFolder());
        QCOMPARE(OfficeCheck::run(location), QString());
        QVERIFY(office.damage());
        saysDamaged(OfficeCheck::run(location), office.file);

        QObject owner;
        QStringList told;
        QList<QThread *> threads;
        OfficeCheck::start(location, &owner, [&](const QString &text) {
            told << text;
            threads << QThread::currentThread();
        });
        QVERIFY(told.isEmpty());  // nothing waits for it
        QTRY_COMPARE(told.size(), 1);
        QTest::qWait(200);
        QCOMPARE(told.size(), 1);
        QCOMPARE(threads.value(0), QThread::currentThread());
        saysDamaged(told.value(0), office.file);
    }

    // The program closing while the check runs (or before its finding is told) ends it with the
    // owner, and nothing is told to the owner that is gone.
    void checkStoppedWithItsOwner()
    {
        DamagedOffice office;
        QVERIFY(office.damage());
        QStringList told;
        {
            QObject owner;
            OfficeCheck::start(TestStore::location(office.dataFolder()), &owner, [&](const QString &text) { told << text; });
        }
        QTest::qWait(200);
        QVERIFY(told.isEmpty());  // told to an owner that is gone: to nobody
    }
};

QTEST_MAIN(TestDamagedPage)
#include "tst_damagedpage.moc"
