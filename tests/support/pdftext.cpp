/*
 * Runs pdftotext and pdfinfo as child processes and returns their standard output; inOrder folds
 * the text and each fragment the same way before searching, so line breaks, spacing and
 * compatibility forms never decide a match.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <QRegularExpression>

namespace PdfCheck {

QString folded(QString text)
{
    // NFKC turns compatibility forms into plain ones, for example the ligature ﬁ into f and i,
    // before the blanks are removed.
    text = text.normalized(QString::NormalizationForm_KC);
    // Blanks, and the control characters some embedded fonts map their blank glyph to.
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{0}-\\x{1F}]")));
    return text;
}

static QString output(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    // If the program cannot start, nothing is written to standard output and the result is an
    // empty string.
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString &path)
{
    // "-" sends the text to standard output instead of a file.
    return output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString rawPdfText(const QString &path)
{
    return output(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                QStringLiteral("-")});
}

QString pdfInfo(const QString &path) { return output(QStringLiteral("pdfinfo"), {path}); }

bool inOrder(const QString &text, const QStringList &fragments, QString *missing)
{
    const QString haystack = folded(text);
    qsizetype at = 0;
    for (const QString &f : fragments) {
        const qsizetype found = haystack.indexOf(folded(f), at);
        if (found < 0) {
            *missing = f;
            return false;
        }
        // The search resumes after the end of the match, so fragments cannot overlap: "A B C" with
        // fragments B then A folds to "ABC", finds B at 1, finds no A from 2, and reports A.
        at = found + folded(f).size();
    }
    return true;
}

}
