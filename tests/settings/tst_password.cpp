/*
 * Tests the password rules used at start-up and on the password screens. HashPassword gives a
 * stored string that PasswordMatches checks; PasswordMatches also accepts a hand-built
 * "pbkdf2-sha256$count$salt$key" string and plain stored text. PasswordGate checks successive
 * entries against one stored value and reports each miss through the scripted UI, with the third
 * miss denying entry. PasswordSetter takes a new password typed twice alike, plus a check of the
 * current one when one is stored, before valueToStore gives what to keep.
 */
#include "common/ui.h"
#include "settings/passwordhash.h"
#include "settings/passwordscr.h"
#include "settings/setpasswordscr.h"
#include "support/scriptedui.h"

#include <QtTest>

class TestPassword : public QObject
{
    Q_OBJECT
private slots:
    void hashIsNeverTheText()
    {
        const QString stored = HashPassword(QStringLiteral("abc123"));
        QVERIFY(!stored.contains(QStringLiteral("abc123")));
        QVERIFY(stored != HashPassword(QStringLiteral("abc123")));  // salted
        QVERIFY(PasswordMatches(QStringLiteral("abc123"), stored));
        QVERIFY(!PasswordMatches(QStringLiteral("ABC123"), stored));
        // An empty entry never matches a real hash.
        QVERIFY(!PasswordMatches(QString(), stored));
        // An empty password hashes to an empty string, which the gate then treats as no password
        // at all.
        QCOMPARE(HashPassword(QString()), QString());
        // A value written by an older version is the password's text.
        QVERIFY(PasswordMatches(QStringLiteral("old"), QStringLiteral("old")));
    }

    // Stored hashes of known keys (PBKDF2-HMAC-SHA256 of "password" and "salt", the published
    // values): what this and earlier versions stored keeps matching.
    void storedHashMatches_data()
    {
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("1") << 1 << QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        QTest::newRow("2") << 2 << QByteArray::fromHex("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("4096") << 4096
                              << QByteArray::fromHex("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    }
    // The stored string is assembled here rather than by HashPassword, so the parse of each part
    // is tested on its own: the count is read from the string, since the rows use 1, 2 and 4096
    // iterations.
    void storedHashMatches()
    {
        QFETCH(int, iterations);
        QFETCH(QByteArray, key);
        const QString stored = QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                                   .arg(iterations)
                                   .arg(QString::fromLatin1(QByteArray("salt").toBase64()),
                                        QString::fromLatin1(key.toBase64()));
        QVERIFY(PasswordMatches(QStringLiteral("password"), stored));
        // A one-letter difference is rejected for every iteration count.
        QVERIFY(!PasswordMatches(QStringLiteral("passwore"), stored));
    }

    void startUpGate_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("result");  // of the last entry
        QTest::addColumn<QStringList>("messages");
        // One hash is shared by every row, so each row differs only in what is typed.
        const QString hash = HashPassword(QStringLiteral("Secret"));
        QTest::newRow("right") << hash << QStringList{QStringLiteral("Secret")} << int(PasswordGate::Accepted) << QStringList{};
        QTest::newRow("wrong, wrong, right")
            << hash << QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("Secret")}
            << int(PasswordGate::Accepted)
            << QStringList{QStringLiteral("비밀번호가 틀립니다...(1)"), QStringLiteral("비밀번호가 틀립니다...(2)")};
        // The gate counts misses across calls on the same object: the third wrong entry shows its
        // numbered message, then the warning, and returns Denied.
        QTest::newRow("three wrong")
            << hash << QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")} << int(PasswordGate::Denied)
            << QStringList{QStringLiteral("비밀번호가 틀립니다...(1)"), QStringLiteral("비밀번호가 틀립니다...(2)"),
                           QStringLiteral("비밀번호가 틀립니다...(3)"), QStringLiteral("경고: 귀하는 접근 권한이 없읍니다...")};
        // A single wrong entry in the wrong letter case gives TryAgain with just the first
        // numbered message.
        QTest::newRow("letter case counts")
            << hash << QStringList{QStringLiteral("secret")} << int(PasswordGate::TryAgain)
            << QStringList{QStringLiteral("비밀번호가 틀립니다...(1)")};
    }
    void startUpGate()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, entries);
        QFETCH(int, result);
        QFETCH(QStringList, messages);
        ScriptedUi port;
        port.install();
        PasswordGate gate(stored);
        QVERIFY(gate.needed());
        // The result starts as TryAgain and is overwritten by each entry, so only the last one is
        // compared.
        PasswordGate::Result last = PasswordGate::TryAgain;
        for (const QString &entry : entries)
            last = gate.enter(entry);
        QCOMPARE(int(last), result);
        // Every message the gate showed, in order; a right first entry shows none.
        QCOMPARE(port.texts(), messages);
    }

    void blankPasswordAsksNothing()
    {
        // A stored value of only spaces counts as no password, so no gate is needed and
        // AskProgramPassword returns true without asking.
        QVERIFY(!PasswordGate(QStringLiteral("   ")).needed());
        QVERIFY(!PasswordGate(QString()).needed());
        QVERIFY(AskProgramPassword(QStringLiteral("  ")));
    }

    void settingWithoutCurrentPassword()
    {
        // With no current password stored, only the new one is asked for, typed twice.
        PasswordSetter setter{QString()};
        QVERIFY(!setter.hasCurrent());
        QCOMPARE(setter.prompt(), QStringLiteral("새로운 비밀번호를 입력하세요."));
        QVERIFY(!setter.enterNew(QStringLiteral("one")));
        QCOMPARE(setter.prompt(), QStringLiteral("비밀번호를 한 번 더 입력하세요"));
        QVERIFY(!setter.enterNew(QStringLiteral("two")));
        // A second entry that differs restarts the pair, so "one" must then be typed twice more.
        QCOMPARE(setter.prompt(), QStringLiteral("비밀번호가 맞지 않습니다."));
        QVERIFY(!setter.valueToStore(QStringLiteral("two")));  // not yet typed twice alike
        QVERIFY(!setter.enterNew(QStringLiteral("one")));
        QVERIFY(setter.enterNew(QStringLiteral("one")));
        const auto value = setter.valueToStore(QStringLiteral("one"));
        QVERIFY(value);
        QVERIFY(PasswordMatches(QStringLiteral("one"), *value));
    }

    void changingNeedsTheCurrentPassword()
    {
        // With a password stored, a matching new pair is accepted, but nothing is given to store
        // until the current one is also confirmed.
        PasswordSetter setter(HashPassword(QStringLiteral("old")));
        QVERIFY(setter.hasCurrent());
        QVERIFY(!setter.enterNew(QStringLiteral("new")));
        QVERIFY(setter.enterNew(QStringLiteral("new")));
        QVERIFY(!setter.valueToStore(QStringLiteral("new")));  // current not given yet
        QVERIFY(!setter.enterCurrent(QStringLiteral("OLD")));
        // Wrong current entries are counted in the prompt, and letter case matters here too.
        QCOMPARE(setter.prompt(), QStringLiteral("비밀번호가 맞지 않습니다.[1]"));
        QVERIFY(!setter.enterCurrent(QStringLiteral("x")));
        QCOMPARE(setter.prompt(), QStringLiteral("비밀번호가 맞지 않습니다.[2]"));
        QVERIFY(setter.enterCurrent(QStringLiteral("old")));
        // An empty new password is accepted as a pair like any other.
        QVERIFY(!setter.enterNew(QString()));
        QVERIFY(setter.enterNew(QString()));
        // An empty new password, typed twice, clears it.
        QCOMPARE(setter.valueToStore(QString()), std::optional<QString>(QString()));
    }
};

QTEST_MAIN(TestPassword)
#include "tst_password.moc"
