// Golden texts: a printed document's display list written as plain text in reading order, kept
// in tests/golden/<name>.txt and compared, so a change to a layout or a rule shows as a readable
// diff there and is taken on purpose. DAVIVEDO_UPDATE_GOLDEN=1 rewrites the files from what the
// program prints now.
#pragma once
#include "print/displaylist.h"

#include <QString>

// The text kept for a document: a first line with its name, pages and copies, then every text
// item (page, name, role, font, text), one a line.
QString GoldenText(const DisplayList &list);
// Compares the document with tests/golden/<name>.txt, rewriting that file first when
// DAVIVEDO_UPDATE_GOLDEN is set. On a difference `why` names the file and the first line that
// differs.
bool MatchesGolden(const DisplayList &list, const QString &name, QString *why);
