// The uninstall launcher: reading the registration, splitting it, and starting the program
// directly with exactly the registered arguments, or saying there is no uninstaller.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The launcher is built beside the tests: build/src/uninstall/uninstall.
QString launcherProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/uninstall/uninstall");
}

const QByteArray Section = "[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\reredi]\n";

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
}

class TestUninstall : public QObject
{
    Q_OBJECT
private slots:
    void launcher_data();
    void launcher();
};

void TestUninstall::launcher_data()
{
    // {REC} is a recording program whose own name holds shell characters; {DIR} the test folder.
    QTest::addColumn<QString>("where");      // "user", "system" or "none"
    QTest::addColumn<QByteArray>("content"); // of registry.ini
    QTest::addColumn<QStringList>("recorded"); // the arguments the program got; empty: not started
    QTest::newRow("no file") << "none" << QByteArray() << QStringList{};
    QTest::newRow("no key") << "user" << QByteArray("[SOFTWARE\\Vuzur\\Davivedo\\Config]\nOrgDir=/x\n")
                            << QStringList{};
    QTest::newRow("no value") << "user" << Section << QStringList{};
    QTest::newRow("empty value") << "user" << Section + "UninstallString=\n" << QStringList{};
    QTest::newRow("no space") << "user" << Section + "UninstallString={REC}\n" << QStringList{};
    QTest::newRow("space in the program path") << "user" << Section + "UninstallString={DIR}/with space/rec --all\n"
                                               << QStringList{};
    QTest::newRow("missing program") << "user" << Section + "UninstallString={DIR}/gone -x\n" << QStringList{};
    QTest::newRow("arguments") << "user" << Section + "UninstallString={REC} --remove \"{DIR}/my office\" -q\n"
                               << QStringList{"--remove", "{DIR}/my office", "-q"};
    QTest::newRow("shell characters stay text")
        << "user" << Section + "UninstallString={REC} ;touch {DIR}/pwned $(touch {DIR}/pwned) `x` |&>\n"
        << QStringList{";touch", "{DIR}/pwned", "$(touch", "{DIR}/pwned)", "`x`", "|&>"};
    QTest::newRow("system registration") << "system" << Section + "UninstallString={REC} --all\n"
                                         << QStringList{"--all"};
}

void TestUninstall::launcher()
{
    QFETCH(QString, where);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, recorded);

    QTemporaryDir dir;
    const QString base = dir.path();
    const QString record = base + QStringLiteral("/record.txt");
    const QString recorder = base + QStringLiteral("/rec;$(touch${IFS}pwned)&x|`id`");
    const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() + "'\n";
    writeFile(base + QStringLiteral("/with space/rec"), script);
    QFile(base + QStringLiteral("/with space/rec")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(recorder, script);
    QFile(recorder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    content.replace("{REC}", recorder.toUtf8()).replace("{DIR}", base.toUtf8());
    if (where == QLatin1String("user"))
        writeFile(base + QStringLiteral("/config/registry.ini"), content);
    else if (where == QLatin1String("system"))
        writeFile(base + QStringLiteral("/etc/davivedo/registry.ini"), content);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DAVIVEDO_CONFIG"), base + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), base + QStringLiteral("/etc"));
    env.insert(QStringLiteral("DAVIVEDO_UI"), QStringLiteral("stderr"));
    QProcess launcher;
    launcher.setProcessEnvironment(env);
    launcher.setWorkingDirectory(base);
    launcher.start(launcherProgram(), {});
    QVERIFY(launcher.waitForFinished(20000));
    const QString said = QString::fromUtf8(launcher.readAllStandardError());

    if (recorded.isEmpty()) {
        QVERIFY2(said.contains(QStringLiteral("There is not Duzaradev Uninstaller!")), qPrintable(said));
        QVERIFY(!QFile::exists(record));
        return;
    }
    QVERIFY2(!said.contains(QStringLiteral("Uninstaller")), qPrintable(said));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QStringList got;
    QTRY_VERIFY_WITH_TIMEOUT((file.open(QIODevice::ReadOnly),
                              got = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                              file.close(), got.size() == recorded.size()),
                             10000);
    recorded.replaceInStrings(QStringLiteral("{DIR}"), base);
    QCOMPARE(got, recorded);
    QVERIFY(!QFile::exists(base + QStringLiteral("/pwned")));
}

QTEST_GUILESS_MAIN(TestUninstall)
#include "tst_uninstall.moc"
