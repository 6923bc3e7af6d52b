// Moving an office from its data file onto the office server: every table copied and checked
// into an empty server database (odd values kept as themselves, the program then reading the same
// rows and numbering on after them), a database that is not empty refused and left alone, a copy
// failing midway leaving the server database empty, `davivedo --copy-data-to` and the settings
// page's button. Every case needs the cluster of DAVIVEDO_TEST_PG.
#include "common/inistore.h"
#include "data/database.h"
#include "data/datatable.h"
#include "data/rowcopy.h"
#include "data/schema.h"
#include "data/sqlitefile.h"
#include "settings/datamove.h"
#include "settings/settingscr.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"

#include <QAbstractButton>
#include <QProcess>
#include <QtTest>

namespace {

// An office in its data file with a few rows of several families and odd values: NULL and empty
// text side by side, Korean text, dates, amounts with fractions, a diary page, and a checklist
// table whose row ids have a gap (a deleted row).
struct MovingOffice : OfficeFixture
{
    ScriptedUi port;

    MovingOffice()
    {
        if (!ok())
            qFatal("cannot open data: %s", qPrintable(error()));
        port.install();
        exec(QStringLiteral("UPDATE info SET Brokerfirm = ?, Title = ?, Url = NULL"),
             {QStringLiteral("한빛 공인중개사사무소"), QStringLiteral("")});
        exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Contdate, Salename, Purchname, Buysell, Earnest, "
                            "Hireterm, Spccont, Address) VALUES (1, '1', '2026-12-13', ?, ?, 350000000, 35000000.5, 24, ?, NULL)"),
             {QStringLiteral("김철수"), QStringLiteral(""), QStringLiteral("특약:\n잔금일에 \"열쇠\" 인도 '확인'")});
        exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Contdate, Salename, Buysell) VALUES (7, '1', NULL, ?, -0.25)"),
             {QStringLiteral("O'Brien; DROP TABLE contract")});
        exec(QStringLiteral("INSERT INTO transfer (Recno, ContName, Salename, Buysell) VALUES (3, '2', ?, 1e15)"),
             {QStringLiteral("이영희")});
        for (int row = 1; row <= 3; ++row)
            exec(QStringLiteral("INSERT INTO Nconf (Recno, ContName, F001) VALUES (?, ?, ?)"),
                 {row, row == 2 ? QStringLiteral("2") : QStringLiteral("1"), QStringLiteral("점검 %1").arg(row)});
        exec(QStringLiteral("DELETE FROM Nconf WHERE Recno = 2"));
        exec(QStringLiteral("INSERT INTO diary (Diarydate, week, Memo1) VALUES ('2026-12-13', '일', ?)"),
             {QStringLiteral("잔금 확인")});
    }

    Database &db() { return dm().database(); }
    QString file() const { return dataFolder() + Database::fileName(); }
    void exec(const QString &sql, const QVariantList &values = {})
    {
        if (!db().exec(sql, values))
            qFatal("%s: %s", qPrintable(sql), qPrintable(db().errorText()));
    }
};

// A statement on the server database over a connection of its own; the first column of its first row.
QVariant onServer(const DataLocation &server, const QString &sql)
{
    Database db;
    if (!db.connectServer(server))
        qFatal("cannot connect to %s: %s", qPrintable(server.displayName()), qPrintable(db.errorText()));
    return db.scalar(sql);
}

int tablesOn(const DataLocation &server)
{
    return onServer(server, QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = "
                                           "current_schema()"))
        .toInt();
}

// Every field of every row of the table as the program's table layer reads it.
QList<QVariantList> rowsOf(Database &db, const QString &table)
{
    DataTable rows(db, table);
    if (!rows.open())
        qFatal("cannot open %s: %s", qPrintable(table), qPrintable(rows.errorText()));
    QList<QVariantList> all;
    for (bool more = rows.first(); more; more = rows.next()) {
        QVariantList values;
        for (const FieldDef &field : Schema::table(table)->fields)
            values << rows.value(field.name);
        all << values;
    }
    return all;
}

bool copyTo(MovingOffice &office, const DataLocation &server, QString *message)
{
    QStringList report;
    return DataMove::copyToServer(office.file(), server, {}, &report, message);
}

}  // namespace

class TestDataMove : public QObject
{
    Q_OBJECT
private slots:
    void init() { SKIP_WITHOUT_CLUSTER(); }

    // Every table arrives whole: the same rows and checksums on both sides, NULL and empty text
    // each as itself, and the program reads the same rows and numbers on after them.
    void copiesEveryTableAndValue()
    {
        MovingOffice office;
        const DataLocation server = TestStore::newServerDatabase();
        QString message;
        QVERIFY2(copyTo(office, server, &message), qPrintable(message));

        Database there;
        QVERIFY2(there.open(server, Database::Creation::Never), qPrintable(there.errorText()));
        SqliteFile file;
        QVERIFY(file.openReadOnly(office.file(), nullptr));
        for (const TableDef &table : Schema::tables()) {
            const RowCopy::TableRows rows{&table, RowCopy::sharedColumns(file, table), std::nullopt, true};
            RowCopy::Tally here;
            RowCopy::Tally copied;
            QVERIFY(RowCopy::tally(file, rows, &here, nullptr));
            QVERIFY(RowCopy::tally(there, rows, &copied, nullptr));
            QCOMPARE(copied.rows(), here.rows());
            QCOMPARE(copied.checksum(), here.checksum());
            QCOMPARE(rowsOf(there, table.name), rowsOf(office.db(), table.name));
        }
        QCOMPARE(there.scalar(QStringLiteral("SELECT count(*) FROM contract")).toInt(), 2);
        QCOMPARE(there.scalar(QStringLiteral("SELECT Earnest FROM contract WHERE Recno = 1")).toDouble(), 35000000.5);
        QCOMPARE(there.scalar(QStringLiteral("SELECT count(*) FROM contract WHERE Purchname = '' AND Address IS NULL")).toInt(), 1);
        QCOMPARE(there.scalar(QStringLiteral("SELECT count(*) FROM info WHERE Title = '' AND Url IS NULL")).toInt(), 1);
        QCOMPARE(there.scalar(QStringLiteral("SELECT Brokerfirm FROM info")).toString(), QStringLiteral("한빛 공인중개사사무소"));
        QCOMPARE(there.scalar(QStringLiteral("SELECT Contdate FROM contract WHERE Recno = 1")).toString(), QStringLiteral("2026-12-13"));

        // Numbering goes on after the copied rows: a new contract is MAX+1, a new checklist row
        // gets a row id past the copied ones.
        DataTable contracts(there, QStringLiteral("contract"));
        QVERIFY(contracts.open());
        QVERIFY(contracts.append());
        QVERIFY(contracts.setValue(QStringLiteral("ContName"), QStringLiteral("1")));
        QVERIFY2(contracts.post(), qPrintable(contracts.errorText()));
        QCOMPARE(contracts.value(QStringLiteral("Recno")).toLongLong(), qint64(8));
        qint64 rowId = 0;
        QVERIFY2(there.insert(Sql::insertRow(*Schema::table(QStringLiteral("Nconf")), {QStringLiteral("Recno"), QStringLiteral("ContName")},
                                             there.dialect()),
                              {9, QStringLiteral("1")}, &rowId),
                 qPrintable(there.errorText()));
        QCOMPARE(rowId, qint64(4));
    }

    // A database that holds any table is refused, and left as it was: an office already there,
    // or a table of something else.
    void refusesADatabaseThatIsNotEmpty_data()
    {
        QTest::addColumn<bool>("office");
        QTest::newRow("an office") << true;
        QTest::newRow("another table") << false;
    }
    void refusesADatabaseThatIsNotEmpty()
    {
        QFETCH(bool, office);
        MovingOffice moving;
        const DataLocation server = TestStore::newServerDatabase();
        {
            Database db;
            if (office) {
                QVERIFY(db.open(server, Database::Creation::Fresh));
                QVERIFY(db.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Salename) VALUES (5, '1', '그대로')")));
            } else {
                QVERIFY(db.connectServer(server));
                QVERIFY(db.exec(QStringLiteral("CREATE TABLE memo (line text)")));
            }
        }
        const int tables = tablesOn(server);
        QString message;
        QVERIFY(!copyTo(moving, server, &message));
        QVERIFY2(message.contains(QStringLiteral("비어 있지 않아 자료를 옮기지 않았읍니다.")), qPrintable(message));
        QVERIFY2(message.contains(server.displayName()), qPrintable(message));
        QCOMPARE(tablesOn(server), tables);
        if (office) {
            QCOMPARE(onServer(server, QStringLiteral("SELECT count(*) FROM contract")).toInt(), 1);
            QCOMPARE(onServer(server, QStringLiteral("SELECT Salename FROM contract")).toString(), QStringLiteral("그대로"));
        }
    }

    // A table that cannot be copied as it is, whether the server refuses a value or would
    // change it without a word (caught by the checksum), leaves the server database empty, and
    // the reason names the table.
    void aFailureMidwayLeavesTheServerEmpty_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");
        QTest::newRow("text in a number") << QStringLiteral("UPDATE Midiate SET F004 = 'abc'") << QStringLiteral("Midiate 표를 서버에 옮겨 적지 못했읍니다.");
        // The server reads a value sent for a whole-number column as a whole number, never
        // rounding a fraction.
        QTest::newRow("a fraction in a whole number") << QStringLiteral("UPDATE Midiate SET F001 = 2.5")
                                                     << QStringLiteral("Midiate 표를 서버에 옮겨 적지 못했읍니다.");
        // Bytes in a text field arrive as text: a change only the checksum sees.
        QTest::newRow("bytes in a text") << QStringLiteral("UPDATE Midiate SET F009 = X'E4B8AD'")
                                        << QStringLiteral("Midiate 표: 서버에 옮긴 내용이 자료파일과 다릅니다.");
    }
    void aFailureMidwayLeavesTheServerEmpty()
    {
        QFETCH(QString, damage);
        QFETCH(QString, said);
        MovingOffice office;
        office.exec(QStringLiteral("INSERT INTO Midiate (Recno, ContName, F009, F004, F001) VALUES (1, 1, ?, 10, 1)"),
                    {QStringLiteral("중개")});
        office.exec(damage);
        const DataLocation server = TestStore::newServerDatabase();
        QString message;
        QVERIFY(!copyTo(office, server, &message));
        QVERIFY2(message.contains(said), qPrintable(message));
        QVERIFY2(message.startsWith(QStringLiteral("자료를 사무실 서버로 옮기지 못했읍니다.")), qPrintable(message));
        QCOMPARE(tablesOn(server), 0);
    }

    // The command: the data folder of the settings copied to the server given, each table
    // printed, exit status 0; a second run finds the database no longer empty (status 1).
    void commandLineCopiesTheDataFile()
    {
        MovingOffice office;
        office.dm().close();
        const DataLocation server = TestStore::newServerDatabase();
        const QString settings = QStringLiteral("host=%1;port=%2;dbname=%3;user=%4")
                                     .arg(server.host)
                                     .arg(server.port)
                                     .arg(server.database, server.user);
        for (int run = 0; run < 2; ++run) {
            QProcess copy;
            copy.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"), {QStringLiteral("--copy-data-to"), settings});
            QVERIFY(copy.waitForFinished(60000));
            const QString out = QString::fromUtf8(copy.readAllStandardOutput());
            const QString err = QString::fromUtf8(copy.readAllStandardError());
            if (run == 0) {
                QVERIFY2(copy.exitCode() == 0, qPrintable(err));
                QVERIFY2(out.contains(QStringLiteral("contract 2\n")), qPrintable(out));
                QVERIFY(out.trimmed().endsWith(QStringLiteral("자료를 사무실 서버로 옮겼읍니다. : ") + server.displayName()));
            } else {
                QCOMPARE(copy.exitCode(), 1);
                QVERIFY2(err.contains(QStringLiteral("비어 있지 않아")), qPrintable(err));
            }
        }
        QCOMPARE(onServer(server, QStringLiteral("SELECT Salename FROM contract WHERE Recno = 1")).toString(), QStringLiteral("김철수"));
        // A password on the command line is refused before anything is touched.
        QProcess refused;
        refused.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"),
                      {QStringLiteral("--copy-data-to"), settings + QStringLiteral(";password=secret")});
        QVERIFY(refused.waitForFinished(30000));
        QCOMPARE(refused.exitCode(), 1);
        QVERIFY(QString::fromUtf8(refused.readAllStandardError()).contains(QStringLiteral("암호는 적지 않습니다.")));
    }

    // The settings page's button asks first (No keeps the server untouched), copies, reports,
    // and offers to make the server the data's place for the next start.
    void settingsButtonAsksCopiesAndOffersTheSwitch()
    {
        MovingOffice office;
        const DataLocation server = TestStore::newServerDatabase();
        TSettingScr dialog;
        QVariantMap values = dialog.values();
        values.insert("DataPlace", true);
        values.insert("ServerHost", server.host);
        values.insert("ServerPort", server.port);
        values.insert("ServerDatabase", server.database);
        values.insert("ServerUser", server.user);
        dialog.setValues(values);
        auto *button = qobject_cast<QAbstractButton *>(dialog.controlWidgets("CopyToServer").value(0));
        QVERIFY(button && button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("내 자료를 서버로 옮기기"));

        office.port.answers = {QStringLiteral("no")};
        button->click();
        QCOMPARE(office.port.texts(), QStringList{DataMove::question(office.file(), server)});
        QCOMPARE(tablesOn(server), 0);

        office.port.shown.clear();
        office.port.answers = {QStringLiteral("yes"), QStringLiteral("yes")};
        button->click();
        const QStringList texts = office.port.texts();
        QCOMPARE(texts.size(), 4);
        QVERIFY2(texts[1].startsWith(QStringLiteral("자료를 사무실 서버로 옮겼읍니다. : ") + server.displayName()), qPrintable(texts[1]));
        QVERIFY(texts[1].contains(QStringLiteral("contract 2건")));
        QVERIFY(texts[2].startsWith(QStringLiteral("자료 위치를 이 사무실 서버로 바꾸시겠습니까?")));
        QCOMPARE(texts[3], QStringLiteral("자료 위치는 프로그램을 다시 시작하면 바뀝니다.\n사무실 서버: ") + server.displayName());
        QCOMPARE(onServer(server, QStringLiteral("SELECT count(*) FROM contract")).toInt(), 2);
        QCOMPARE(DataLocation::fromRegistry(Registry(), OfficeFixture::configKey(), office.dataFolder()).displayName(),
                 server.displayName());
    }
};

QTEST_MAIN(TestDataMove)
#include "tst_datamove.moc"
