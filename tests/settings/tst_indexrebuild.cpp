// The index rebuild: the program's own Rebuild checks the file and builds its indexes again,
// telling a damaged file in Korean; the menu command closes and reopens the contract tables.
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "data/officedata.h"
#include "settings/indexrebuild.h"
#include "settings/loadconfig.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QProcess>
#include <QtTest>

namespace {
struct Office : OfficeFixture
{
    ScriptedUi port;
    Office()
    {
        if (!ok())
            qFatal("cannot open data: %s", qPrintable(error()));
        port.install();
        LoadConfig();
        TDM::instance()->database().exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Salename) VALUES (1, '1', '갑')"));
        TDM::instance()->TB_Contract->open();
    }
    QString file() const { return Shared().OrgDir + Database::fileName(); }
    // Overwrites a stretch in the middle of the closed database file.
    void damage()
    {
        TDM::instance()->close();
        QFile f(file());
        f.open(QIODevice::ReadWrite);
        f.seek(f.size() / 2);
        f.write(QByteArray(8192, '\x5a'));
    }
    int runRebuild(QString *errorText)
    {
        QProcess rebuild;
        rebuild.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/Rebuild"), {});
        rebuild.waitForFinished(30000);
        *errorText = QString::fromUtf8(rebuild.readAllStandardError());
        return rebuild.exitCode();
    }
};
}  // namespace

class TestIndexRebuild : public QObject
{
    Q_OBJECT
private slots:
    void soundFileIsRebuilt()
    {
        Office office;
        QString message;
        QVERIFY(RebuildDatabase(Shared().OrgDir, &message));
        QCOMPARE(message, QStringLiteral("인덱스 재생성이 완료되었읍니다."));
    }

    void damagedFileIsReportedInKorean()
    {
        Office office;
        office.damage();
        QString message;
        QVERIFY(!RebuildDatabase(Shared().OrgDir, &message));
        QVERIFY2(message.startsWith(QStringLiteral("자료파일이 손상되었읍니다.")), qPrintable(message));
        QString errorText;
        QCOMPARE(office.runRebuild(&errorText), 1);
        QVERIFY(errorText.contains(QStringLiteral("자료파일이 손상되었읍니다.")));
    }

    void missingFileIsNotMade()
    {
        TempFolders folders;
        Shared() = SharedState();
        LoadConfig();
        QString message;
        QVERIFY(!RebuildDatabase(Shared().OrgDir, &message));
        QVERIFY(message.startsWith(QStringLiteral("자료파일을 찾을수가 없읍니다. : ")));
        QVERIFY(!QFile::exists(Shared().OrgDir));
    }

    // The four tables are closed while Rebuild runs and open again afterwards; a Rebuild that
    // cannot be found answers -1 and the tables still come back.
    void commandClosesAndReopensTheContractTables_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("Rebuild") << QStringLiteral(DAVIVEDO_BINARY_DIR "/Rebuild") << 0;
        QTest::newRow("missing") << QStringLiteral("/nonexistent/Rebuild") << -1;
    }
    void commandClosesAndReopensTheContractTables()
    {
        QFETCH(QString, program);
        QFETCH(int, exitCode);
        Office office;
        TDM &module = *TDM::instance();
        QCOMPARE(RebuildIndexes(module, program), exitCode);
        for (DataTable *table : {module.TB_Contract, module.TB_Confirm, module.TB_NConf, module.TB_Confirm2})
            QVERIFY(table->isOpen());
        QCOMPARE(module.TB_Contract->value(QStringLiteral("Salename")).toString(), QStringLiteral("갑"));
    }
};

QTEST_MAIN(TestIndexRebuild)
#include "tst_indexrebuild.moc"
