/*
 * Renders a display list as a header line plus its golden text and compares it with the stored
 * file. When DAVIVEDO_UPDATE_GOLDEN is set it rewrites that file first, so an update run also
 * passes.
 */
#include "support/goldentext.h"

#include <QFile>
#include <QStringList>

QString GoldenText(const DisplayList &list)
{
    // A document "Bill" of 2 pages and 1 copy, not duplex, gives "Bill<tab>pages 2<tab>copies 1"
    // and a newline; duplex only adds a last field.
    return QStringLiteral("%1\tpages %2\tcopies %3%4\n")
               .arg(list.document)
               .arg(list.pages)
               .arg(list.copies)
               .arg(list.duplex ? QStringLiteral("\tduplex") : QString())
           + list.goldenText();
}

bool MatchesGolden(const DisplayList &list, const QString &name, QString *why)
{
    const QString path = QStringLiteral(TESTS_SOURCE_DIR "/golden/%1.txt").arg(name);
    const QString actual = GoldenText(list);
    // The written file closes at the end of this block, so the read below sees the new text and
    // matches it.
    if (qEnvironmentVariableIsSet("DAVIVEDO_UPDATE_GOLDEN")) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(actual.toUtf8()) < 0) {
            *why = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("no golden text %1 (DAVIVEDO_UPDATE_GOLDEN=1 writes it)").arg(path);
        return false;
    }
    const QString expected = QString::fromUtf8(in.readAll());
    if (actual == expected)
        return true;
    // The first line that differs, as a diff of the file would show it.
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    // If one text is a prefix of the other, line stops at the shorter one's size, and that side
    // shows <end of file>.
    int line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line])
        ++line;
    *why = QStringLiteral("%1 differs at line %2\n- %3\n+ %4\n(DAVIVEDO_UPDATE_GOLDEN=1 rewrites it; "
                          "read the change with git diff)")
               .arg(path)
               .arg(line + 1)
               .arg(want.value(line, QStringLiteral("<end of file>")), got.value(line, QStringLiteral("<end of file>")));
    return false;
}
