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
    // applicationDirPath is the folder of the test executable, and the launcher is found from
    // there through ../src/uninstall.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/uninstall/uninstall");
}

// The rows below show that the launcher also matches this section and the UninstallString key
// regardless of case, with blanks around the key.
const QByteArray Section = "[reredi]\n";
// Both paths are relative to the test folder: config/ is given as DAVIVEDO_CONFIG and etc/ as
// XDG_CONFIG_DIRS, and the launcher looks under each for davivedo/uninstall.ini.
const QString User = QStringLiteral("config/uninstall.ini");
const QString System = QStringLiteral("etc/davivedo/uninstall.ini");

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failing QVERIFY returns from this helper only; the test that called it keeps running with
    // the failure recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
}

// Each slot with a _data twin runs once for every row that twin adds.
class TestUninstall : public QObject
{
    Q_OBJECT
private slots:
    void launcher_data();
    void launcher();
    void ownInstallation();
    void administratorRemoval_data();
    void administratorRemoval();
};

void TestUninstall::launcher_data()
{
    // {REC} is a recording program whose own name holds shell characters; {DIR} the test folder.
    QTest::addColumn<QString>("iniFile");    // written under the test folder; empty: none
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("recorded"); // the arguments the program got; empty: not started
    QTest::newRow("no file") << QString() << QByteArray() << QStringList{};
    QTest::newRow("no section") << User << QByteArray("[other]\nUninstallString={REC} --all\n") << QStringList{};
    QTest::newRow("no key") << User << Section + "DisplayName={REC} --all\n" << QStringList{};
    QTest::newRow("empty value") << User << Section + "UninstallString=\n" << QStringList{};
    // Without any argument after the program, the launcher must not start it.
    QTest::newRow("no space") << User << Section + "UninstallString={REC}\n" << QStringList{};
    // A recorder that writes the record if it runs exists at "with space/rec", so an empty list
    // shows the launcher did not join the path across the blank.
    QTest::newRow("space in the program path") << User << Section + "UninstallString={DIR}/with space/rec --all\n"
                                               << QStringList{};
    QTest::newRow("missing program") << User << Section + "UninstallString={DIR}/gone -x\n" << QStringList{};
    // The quoted argument arrives as one argument without its quotes.
    QTest::newRow("arguments") << User << Section + "UninstallString={REC} --remove \"{DIR}/my office\" -q\n"
                               << QStringList{"--remove", "{DIR}/my office", "-q"};
    // Shell operators must reach the program as plain arguments; the run checks afterwards that no
    // file named pwned was created.
    QTest::newRow("shell characters stay text")
        << User << Section + "UninstallString={REC} ;touch {DIR}/pwned $(touch {DIR}/pwned) `x` |&>\n"
        << QStringList{";touch", "{DIR}/pwned", "$(touch", "{DIR}/pwned)", "`x`", "|&>"};
    // The UninstallString in [other] is ignored; only the key inside the matching section counts.
    QTest::newRow("among other sections and keys")
        << User << QByteArray("[other]\nUninstallString=/bin/false\n\n[ReRedi]\nDisplayName=x\n uninstallstring ={REC} --all\n")
        << QStringList{"--all"};
    QTest::newRow("system registration") << System << Section + "UninstallString={REC} --all\n"
                                         << QStringList{"--all"};
    // The registration lives in uninstall.ini only; registry.ini is the program's settings.
    QTest::newRow("registry.ini is not read")
        << QStringLiteral("config/registry.ini")
        << QByteArray("[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\reredi]\nUninstallString={REC} --all\n"
                      "[reredi]\nUninstallString={REC} --all\n")
        << QStringList{};
}

void TestUninstall::launcher()
{
    QFETCH(QString, iniFile);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, recorded);

    QTemporaryDir dir;
    const QString base = dir.path();
    const QString record = base + QStringLiteral("/record.txt");
    // If the launcher ran the command through a shell, this name would create "pwned" in the
    // working directory, which is the test folder.
    const QString recorder = base + QStringLiteral("/rec;$(touch${IFS}pwned)&x|`id`");
    // The recorder writes each argument on its own line; because the redirect comes after the
    // loop, the record file is created before any line is written.
    const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() + "'\n";
    writeFile(base + QStringLiteral("/with space/rec"), script);
    // Owner read, write and execute let the script run through its #! line.
    QFile(base + QStringLiteral("/with space/rec")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(recorder, script);
    QFile(recorder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // In the expected arguments, {DIR} is replaced later, just before the comparison.
    content.replace("{REC}", recorder.toUtf8()).replace("{DIR}", base.toUtf8());
    if (!iniFile.isEmpty())
        writeFile(base + QLatin1Char('/') + iniFile, content);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DAVIVEDO_CONFIG"), base + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), base + QStringLiteral("/etc"));
    // With the stderr Ui, the launcher's messages go to standard error, which is read below
    // instead of a window.
    env.insert(QStringLiteral("DAVIVEDO_UI"), QStringLiteral("stderr"));
    QProcess launcher;
    launcher.setProcessEnvironment(env);
    launcher.setWorkingDirectory(base);
    launcher.start(launcherProgram(), {});
    QVERIFY(launcher.waitForFinished(20000));
    const QString said = QString::fromUtf8(launcher.readAllStandardError());

    if (recorded.isEmpty()) {
        // This is the text the launcher shows when it finds nothing to start.
        QVERIFY2(said.contains(QStringLiteral("There is not Duzaradev Uninstaller!")), qPrintable(said));
        QVERIFY(!QFile::exists(record));
        return;
    }
    // Any message naming the uninstaller would mean the launcher reported a failure even though it
    // started the program.
    QVERIFY2(!said.contains(QStringLiteral("Uninstaller")), qPrintable(said));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QStringList got;
    // The record can exist before every line has been written, so it is reopened and read again
    // until it has as many lines as expected.
    QTRY_VERIFY_WITH_TIMEOUT((file.open(QIODevice::ReadOnly),
                              got = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                              file.close(), got.size() == recorded.size()),
                             10000);
    recorded.replaceInStrings(QStringLiteral("{DIR}"), base);
    QCOMPARE(got, recorded);
    // This is the file the shell commands in the arguments and in the recorder's name would have
    // created.
    QVERIFY(!QFile::exists(base + QStringLiteral("/pwned")));
}

namespace {
// Runs a launcher with the test folder's config folders; returns what it said on standard error.
QString runLauncher(const QString &program, const QString &base)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DAVIVEDO_CONFIG"), base + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), base + QStringLiteral("/etc"));
    env.insert(QStringLiteral("DAVIVEDO_UI"), QStringLiteral("stderr"));
    QProcess launcher;
    launcher.setProcessEnvironment(env);
    launcher.setWorkingDirectory(base);
    launcher.start(program, {});
    // The marker text makes the caller's empty-output check fail with a readable message.
    if (!launcher.waitForFinished(20000))
        return QStringLiteral("(the launcher did not end)");
    return QString::fromUtf8(launcher.readAllStandardError());
}

// A program at PATH that writes its arguments to RECORD, one a line, and ends with STATUS.
void writeRecorder(const QString &path, const QString &record, int status)
{
    // The exit status lets the same script act as a pkexec that succeeds, is refused or fails.
    writeFile(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() + "'\nexit "
                        + QByteArray::number(status) + "\n");
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList recordedArguments(const QString &record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(not started)")};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}

// A package's launcher in <prefix>/bin finds the registration in <prefix>/share/davivedo first,
// before the user's and the system's config folders.
void TestUninstall::ownInstallation()
{
    QTemporaryDir dir;
    const QString base = dir.path();
    const QString launcher = base + QStringLiteral("/prefix/bin/uninstall");
    QDir().mkpath(QFileInfo(launcher).absolutePath());
    // A copy placed in prefix/bin has its own installation prefix, where
    // prefix/share/davivedo/uninstall.ini is found.
    QVERIFY(QFile::copy(launcherProgram(), launcher));
    QFile(launcher).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeRecorder(base + QStringLiteral("/own"), base + QStringLiteral("/own.txt"), 0);
    writeRecorder(base + QStringLiteral("/user"), base + QStringLiteral("/user.txt"), 0);
    writeFile(base + QStringLiteral("/prefix/share/davivedo/uninstall.ini"),
              Section + "UninstallString=" + base.toUtf8() + "/own --package\n");
    writeFile(base + QLatin1Char('/') + User, Section + "UninstallString=" + base.toUtf8() + "/user --all\n");

    const QString said = runLauncher(launcher, base);
    QVERIFY2(said.isEmpty(), qPrintable(said));
    QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(base + QStringLiteral("/own.txt")), QStringList{"--package"}, 10000);
    // With the package's own registration found, the user's registration must not be started as
    // well.
    QVERIFY(!QFile::exists(base + QStringLiteral("/user.txt")));

    // Without it, the user's registration is the one.
    QVERIFY(QFile::remove(base + QStringLiteral("/prefix/share/davivedo/uninstall.ini")));
    QVERIFY2(runLauncher(launcher, base).isEmpty(), "the user's registration was not started");
    QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(base + QStringLiteral("/user.txt")), QStringList{"--all"}, 10000);
}

void TestUninstall::administratorRemoval_data()
{
    QTest::addColumn<int>("status");     // pkexec's exit status; -1: no pkexec there
    QTest::addColumn<bool>("removed");
    QTest::newRow("removed") << 0 << true;
    QTest::newRow("cancelled") << 126 << false;
    QTest::newRow("not allowed") << 127 << false;
    QTest::newRow("apt-get failed") << 100 << false;
    QTest::newRow("no pkexec") << -1 << false;
}

// A package's removal through pkexec is waited for; when it did not happen, the person is told
// the command that removes the package, in Korean.
void TestUninstall::administratorRemoval()
{
    QFETCH(int, status);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString base = dir.path();
    const QString record = base + QStringLiteral("/record.txt");
    // With -1, no pkexec is written, so the registered program does not exist.
    if (status >= 0)
        writeRecorder(base + QStringLiteral("/bin/pkexec"), record, status);
    writeFile(base + QLatin1Char('/') + User,
              Section + "UninstallString=" + base.toUtf8() + "/bin/pkexec apt-get remove --yes davivedo\n");

    const QString said = runLauncher(launcherProgram(), base);
    if (status >= 0)
        QCOMPARE(recordedArguments(record), (QStringList{"apt-get", "remove", "--yes", "davivedo"}));
    if (removed) {
        QVERIFY2(said.isEmpty(), qPrintable(said));
        return;
    }
    QVERIFY2(said.contains(QStringLiteral("제거하지 못했습니다")), qPrintable(said));
    // The command is shown after an empty line, with sudo in place of pkexec.
    QVERIFY2(said.contains(QStringLiteral("\n\nsudo apt-get remove --yes davivedo")), qPrintable(said));
    // A failed removal must not be reported as a missing uninstaller.
    QVERIFY2(!said.contains(QStringLiteral("Uninstaller")), qPrintable(said));
}

// The launcher is only run as a child process, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestUninstall)
#include "tst_uninstall.moc"
