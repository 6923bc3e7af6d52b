// The printed work diary ("업 무 일 지"): one A4 page per saved day with the header (title, date,
// approval box for five ranks) and the four framed sections with their vertical titles. A day
// whose texts do not fit grows its sections and continues on further pages, header repeated.
// The layout is a list of items in millimetres from the paper's corner, painted on a printer,
// a preview or a PDF file.
#pragma once
#include "diary/diarystore.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPaintDevice;
class QPagedPaintDevice;

struct DiaryPrintItem
{
    enum Kind { Frame, Line, Text };
    enum Font { Title, Normal, SectionTitle };
    Kind kind = Text;
    QRectF rect; // a Line runs from rect.topLeft() to rect.bottomRight()
    QString text;
    Font font = Normal;
    int align = 0; // Qt::Alignment flags of a Text
};

struct DiaryPrintPage
{
    QString diarydate;
    QList<DiaryPrintItem> items;
    // The texts of the page in drawing order, for checks.
    QStringList texts() const;
};

// Page geometry in millimetres.
namespace DiaryPage {
inline constexpr double Top = 24, Bottom = 23, Left = 15, Right = 14;
inline constexpr double Width = 210 - Left - Right; // 181
inline constexpr double HeaderHeight = 23;
inline constexpr double BandHeight = 226;
}

// Lays the rows out, measuring text as it will print on device.
QList<DiaryPrintPage> LayOutDiary(const QList<DiaryEntry> &rows, QPaintDevice *device);
// A4 portrait, no margins of the device's own (the layout holds the margins).
void SetUpDiaryPage(QPagedPaintDevice *device);
// Lays out and paints every row onto a device set up by SetUpDiaryPage; false when the device
// could not be painted on.
bool PaintDiary(const QList<DiaryEntry> &rows, QPagedPaintDevice *device);
// Writes the rows to the first free numbered file "diary-NNN.pdf" of folder; its path, or
// empty with *error set.
QString WriteDiaryPdf(const QString &folder, const QList<DiaryEntry> &rows, QString *error);
