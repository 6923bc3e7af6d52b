// The memory of an open contract list: opens the list window on a generated office of
// BENCH_CONTRACTS contracts (10,000 by default; BENCH_OFFICE keeps or reuses the office), shows
// it, pages to the end and back, re-sorts and goes to a name, and prints the process's resident
// memory then and at its peak. Run it at 10,000 and at 1,000,000 contracts and compare: an open
// list keeps a few screens of rows, whatever the size of the office, and at rest gives back the
// memory its moves read with.
#include "officegenerator.h"

#include "common/formregistry.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "lists/listdescription.h"
#include "lists/listwindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
class NoForms : public FormRegistry
{
};

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM").
long statusKiB(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}
}  // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = OfficeGenerator::benchmarkOffice(dir.path() + QStringLiteral("/DATA/"), 10000);
    StderrUi quiet;
    setUi(&quiet);
    const long before = statusKiB("VmRSS");
    TDM dm;
    if (!dm.open(folder))
        qFatal("opening the office: %s", qPrintable(dm.errorText()));
    NoForms forms;
    {
        ListWindow window(ContractListDescription(), *dm.TB_Contract, *dm.TB_Info, forms);
        window.show();
        QApplication::processEvents();
        ListController &c = window.controller();
        const auto look = [&] {
            window.grid()->viewport()->repaint();
            QApplication::processEvents();
        };
        for (int round = 0; round < 3; ++round) {
            c.last();
            look();
            c.first();
            look();
            c.titleClicked(4);  // the seller
            look();
            c.goTo(3, dm.TB_Contract->text(QStringLiteral("Salename")));
            look();
            c.backToOrigin();
            look();
        }
        const long busy = statusKiB("VmRSS");
        // The list at rest, as it stands most of an office's day.
        QEventLoop rest;
        QTimer::singleShot(ListController::RestMs + 500, &rest, &QEventLoop::quit);
        rest.exec();
        printf("contracts %d: resident %ld KiB with the list open at rest, %ld KiB just after the moves "
               "(%ld KiB before the office opened), peak %ld KiB; rows kept %d\n",
               c.model().rowCount(), statusKiB("VmRSS"), busy, before, statusKiB("VmHWM"), c.model().rowsKept());
    }
    return 0;
}
