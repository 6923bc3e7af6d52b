// Reading printed PDFs in tests: their text through pdftotext, their page count through pdfinfo,
// and fragments looked for in order with compatibility forms folded and blanks dropped.
#pragma once
#include <QString>
#include <QStringList>

namespace PdfCheck {
// Compatibility forms folded and every blank dropped, as pdftotext text is compared.
QString folded(QString text);
QString pdfText(const QString &path);
// The text layer as pdftotext reads it, nothing folded or dropped.
QString rawPdfText(const QString &path);
QString pdfInfo(const QString &path);
// The fragments appear in this order (each after the one before); the first one missing is
// written to *missing.
bool inOrder(const QString &text, const QStringList &fragments, QString *missing);
}
