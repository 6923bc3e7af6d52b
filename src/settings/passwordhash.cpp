/*
 * Makes and checks the stored form of the program password. HashPassword draws a 16-byte random
 * salt and derives a 32-byte key with PBKDF2 over HMAC-SHA256 at 60000 rounds. It then joins the
 * scheme, rounds, salt and key with '$'. PasswordMatches splits a stored value the same way and
 * derives again with the rounds and salt that value carries, so a change of Iterations leaves
 * earlier hashes readable.
 */
#include "settings/passwordhash.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

static constexpr int Iterations = 60000;
static constexpr int KeyLength = 32;
static const QString Scheme = QStringLiteral("pbkdf2-sha256");

// PBKDF2 with HMAC-SHA256 (RFC 8018), on Qt Core's HMAC: Qt's own PBKDF2 lives in Qt Network,
// whose libraries would otherwise be loaded at every start of the program for this alone.
static QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    // The password's UTF-8 bytes are the HMAC key for every round; only the message changes.
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password.toUtf8());
    QByteArray key;
    // With a 32-byte key and SHA-256's 32-byte output, this loop runs for block 1 only. The four
    // big-endian bytes of the block counter follow the salt in each block's first message.
    for (quint32 block = 1; key.size() < KeyLength; ++block) {
        hmac.reset();
        hmac.addData(salt);
        const char blockNumber[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        hmac.addData(blockNumber, sizeof blockNumber);
        QByteArray round = hmac.result();
        QByteArray sum = round;
        for (int i = 1; i < iterations; ++i) {
            hmac.reset();
            hmac.addData(round);
            round = hmac.result();
            // Each round's output is XORed into the running sum, which becomes the block's share
            // of the key.
            for (qsizetype at = 0; at < sum.size(); ++at)
                sum[at] = char(sum[at] ^ round[at]);
        }
        key += sum;
    }
    return key.left(KeyLength);
}

// Compares without stopping at the first difference, so timing tells nothing.
static bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QString HashPassword(const QString &password)
{
    if (password.isEmpty())
        return {};
    QByteArray salt(16, Qt::Uninitialized);
    // Four 32-bit values fill the 16 salt bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return QStringList{Scheme, QString::number(Iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, Iterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool PasswordIsSet(const QString &stored) { return !stored.trimmed().isEmpty(); }

bool PasswordMatches(const QString &typed, const QString &stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != Scheme)
        return sameBytes(typed.toUtf8(), stored.toUtf8());
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // A round count that is not a positive number rejects the entry, rather than deriving with no
    // rounds.
    if (!ok || iterations <= 0)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    return sameBytes(derive(typed, salt, iterations), expected);
}
