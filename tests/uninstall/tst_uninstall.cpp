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

const QByteArray Section = "[reredi]\n";
const QString User = QStringLiteral("config/uninstall.ini");
const QString System = QStringLiteral("etc/davivedo/uninstall.ini");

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
    QTest::addColumn<QString>("iniFile");    // written under the test folder; empty: none
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("recorded"); // the arguments the program got; empty: not started
    QTest::newRow("no file") << QString() << QByteArray() << QStringList{};
    QTest::newRow("no section") << User << QByteArray("[other]\nUninstallString={REC} --all\n") << QStringList{};
    QTest::newRow("no key") << User << Section + "DisplayName={REC} --all\n" << QStringList{};
    QTest::newRow("empty value") << User << Section + "UninstallString=\n" << QStringList{};
    QTest::newRow("no space") << User << Section + "UninstallString={REC}\n" << QStringList{};
    QTest::newRow("space in the program path") << User << Section + "UninstallString={DIR}/with space/rec --all\n"
                                               << QStringList{};
    QTest::newRow("missing program") << User << Section + "UninstallString={DIR}/gone -x\n" << QStringList{};
    QTest::newRow("arguments") << User << Section + "UninstallString={REC} --remove \"{DIR}/my office\" -q\n"
                               << QStringList{"--remove", "{DIR}/my office", "-q"};
    QTest::newRow("shell characters stay text")
        << User << Section + "UninstallString={REC} ;touch {DIR}/pwned $(touch {DIR}/pwned) `x` |&>\n"
        << QStringList{";touch", "{DIR}/pwned", "$(touch", "{DIR}/pwned)", "`x`", "|&>"};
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
    const QString recorder = base + QStringLiteral("/rec;$(touch${IFS}pwned)&x|`id`");
    const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() + "'\n";
    writeFile(base + QStringLiteral("/with space/rec"), script);
    QFile(base + QStringLiteral("/with space/rec")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(recorder, script);
    QFile(recorder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    content.replace("{REC}", recorder.toUtf8()).replace("{DIR}", base.toUtf8());
    if (!iniFile.isEmpty())
        writeFile(base + QLatin1Char('/') + iniFile, content);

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
