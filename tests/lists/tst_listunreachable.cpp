// An open list on the office server while the server is down and comes back: the list says in
// Korean that the server cannot be reached instead of showing no rows (on its refresh and on a
// re-sort), keeps the rows it showed, and reads them again by itself once the server is back.
#include "lists/listcontroller.h"
#include "lists/listwindow.h"
#include "listfixture.h"
#include "support/clusterserver.h"

#include <QLabel>

namespace {
const QString Lost = QStringLiteral("사무실 서버에 연결할 수 없습니다");

// A list of three contracts on an office of its own on the cluster.
struct ServerList
{
    Office office;  // the fixture's office (a file); the list's is on the server
    TDM dm;
    QStringList log;
    RecordingSink sink{&log};
    LoggingUi ui{&log};
    std::unique_ptr<ListWindow> window;

    ServerList()
    {
        ui.install();
        if (!dm.open(TestStore::newServerDatabase()))
            qFatal("%s", qPrintable(dm.errorText()));
        for (const char *seller : {"김철수", "박영희", "이민호"})
            addContract(*dm.TB_Contract, {{QStringLiteral("Salename"), QString::fromUtf8(seller)}});
        dm.TB_Contract->first();
        window = std::make_unique<ListWindow>(ContractListDescription(), *dm.TB_Contract, *dm.TB_Info, sink);
        controller().activate();
    }
    ListController &controller() { return window->controller(); }
    QLabel *problem() { return qobject_cast<QLabel *>(window->control(QStringLiteral("ReadProblem"))); }
};
}  // namespace

class TestListUnreachable : public QObject
{
    Q_OBJECT
    std::unique_ptr<OwnCluster> m_cluster;  // stopped and started by the tests

private slots:
    void initTestCase() { START_OWN_CLUSTER(m_cluster); }
    void cleanupTestCase() { m_cluster.reset(); }

    void listSaysTheServerIsOutOfReach()
    {
        ServerBackAtEnd back(*m_cluster);
        ServerList list;
        ListController &c = list.controller();
        QCOMPARE(c.model().rowCount(), 3);
        QVERIFY(list.problem()->isHidden());
        QVERIFY(m_cluster->stop());

        // The look for other desks' changes: the rows stay, the reason is shown over them.
        QVERIFY(!c.refreshIfChanged());
        QVERIFY2(c.model().problem().startsWith(Lost), qPrintable(c.model().problem()));
        QCOMPARE(c.model().rowCount(), 3);
        QTRY_VERIFY(!list.problem()->isHidden());
        QVERIFY(list.problem()->text().startsWith(Lost));

        // A re-sort cannot read the rows in their new order: it says why, never "no contracts".
        c.titleClicked(c.description().columnOf(QStringLiteral("Salename")));
        QVERIFY2(c.model().problem().startsWith(Lost), qPrintable(c.model().problem()));
        for (const QString &line : std::as_const(list.log))
            QVERIFY2(!line.contains(QStringLiteral("no connection to the server")), qPrintable(line));

        QVERIFY(m_cluster->start());
        QVERIFY(c.refreshIfChanged());
        QCOMPARE(c.model().problem(), QString());
        QCOMPARE(c.model().rowCount(), 3);
        QTRY_VERIFY(list.problem()->isHidden());
        const int seller = c.description().columnOf(QStringLiteral("Salename"));
        QCOMPARE(c.model().data(c.model().index(0, seller)).toString(), QStringLiteral("김철수"));
    }
};

QTEST_MAIN(TestListUnreachable)
#include "tst_listunreachable.moc"
