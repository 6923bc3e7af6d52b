#include "common/outsideprogram.h"

#include <QtTest>

class TestRunAndWait : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A small shell program in the temporary folder.
    QString script(const QString &name, const QByteArray &body)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

private slots:
    void exitCodes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::newRow("success") << QByteArray("exit 0") << 0;
        QTest::newRow("failure code") << QByteArray("exit 3") << 3;
        QTest::newRow("crash") << QByteArray("kill -SEGV $$") << -1;
    }
    void exitCodes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QCOMPARE(RunAndWait(script(QStringLiteral("prog.sh"), body)), code);
    }

    void cannotStart()
    {
        QCOMPARE(RunAndWait(QStringLiteral("Rebuild.exe")), -1);
        QCOMPARE(RunAndWait(m_dir.filePath(QStringLiteral("missing.sh"))), -1);
        // A file that is there but cannot be run.
        QFile plain(m_dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QCOMPARE(RunAndWait(plain.fileName()), -1);
    }

    void runsInTheCurrentFolder()
    {
        const QString marker = m_dir.filePath(QStringLiteral("ran-here"));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        const int code = RunAndWait(script(QStringLiteral("touch.sh"), "touch ran-here"));
        QDir::setCurrent(previous);
        QCOMPARE(code, 0);
        QVERIFY(QFileInfo::exists(marker));
    }

    // While it waits, timers and other events of the program go on.
    void eventLoopKeepsTurning()
    {
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start(20);
        QCOMPARE(RunAndWait(script(QStringLiteral("sleep.sh"), "sleep 0.5; exit 7")), 7);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }

    // When the application quits during the wait, the wait ends and the program is left running.
    // Last of the tests: the quit request stays in force for every later event loop.
    void quitEndsTheWait()
    {
        const QString marker = m_dir.filePath(QStringLiteral("finished"));
        QTimer::singleShot(100, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QElapsedTimer elapsed;
        elapsed.start();
        const int code = RunAndWait(script(QStringLiteral("slow.sh"), "sleep 0.6; touch '" + marker.toUtf8() + "'"));
        QCOMPARE(code, ProgramStillRunning);
        QVERIFY(elapsed.elapsed() < 500);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 5000);
    }
};

QTEST_GUILESS_MAIN(TestRunAndWait)
#include "tst_runandwait.moc"
