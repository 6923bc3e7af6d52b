// The uninstall launcher: reading the registration, splitting it, and starting the program
// directly with exactly the registered arguments, or saying there is no uninstaller.
#include "uninstall/uninstaller.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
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
    void split_data();
    void split();
    void launcher_data();
    void launcher();

private:
    QTemporaryDir m_dir;
};

void TestUninstall::split_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("program and arguments") << "/opt/reredi/uninstall-reredi --all /opt/reredi"
                                           << "/opt/reredi/uninstall-reredi" << QStringList{"--all", "/opt/reredi"};
    QTest::newRow("quoted argument") << "/bin/x \"/home/kim/my office\" -q" << "/bin/x"
                                     << QStringList{"/home/kim/my office", "-q"};
    QTest::newRow("space in the path splits there") << "C:/Program Files/unins.exe /S" << "C:/Program"
                                                    << QStringList{"Files/unins.exe", "/S"};
    QTest::newRow("no space: no program") << "/opt/reredi/uninstall-reredi" << ""
                                          << QStringList{"/opt/reredi/uninstall-reredi"};
    QTest::newRow("empty") << "" << "" << QStringList{};
}

void TestUninstall::split()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const UninstallCommand command = SplitUninstallString(commandLine);
    QCOMPARE(command.program, program);
    QCOMPARE(command.arguments, arguments);
}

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
    writeFile(recorder, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() + "'\n");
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
    launcher.start(QStringLiteral(UNINSTALL_PROGRAM), {});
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
