/*
 * Turns outside bytes into text by trying strict UTF-8 first, then CP949 or EUC-KR, then the local
 * 8-bit encoding. Text is always written back as UTF-8 through a save file.
 */
#include "common/textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

QString DecodeOutsideText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // A stateless decoder flags any invalid sequence, so a single bad byte sends the whole text to
    // the Korean decoders.
    if (!utf8.hasError())
        return text;
    QStringDecoder cp949("CP949");
    if (!cp949.isValid())
        cp949 = QStringDecoder("EUC-KR");
    if (cp949.isValid())
        return cp949.decode(bytes);
    return QString::fromLocal8Bit(bytes);
}

QString ReadTextFile(const QString &path, bool *ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? DecodeOutsideText(file.readAll()) : QString();
}

bool WriteTextFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    // The file in place is replaced only when commit succeeds; a failed write leaves it as it was.
    return file.commit();
}
