// The printed work diary: the page layout, long days running on, and the PDF files.
#include "diary/diaryprint.h"
#include "diaryfixture.h"

#include <QDir>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {
DiaryEntry day(const QString &date, const QString &work = {})
{
    return DiaryEntry{date, QStringLiteral("금요일"),
                      {work, QStringLiteral("지시 받은 일"), QStringLiteral("비고 한 줄"), QStringLiteral("내일 할 일")}};
}

// A device with the resolution of the PDF files, for laying out.
struct PdfDevice
{
    QTemporaryDir dir;
    QPdfWriter writer{dir.filePath(QStringLiteral("layout.pdf"))};
    PdfDevice() { SetUpDiaryPage(&writer); }
};

// The text of a PDF without blanks, pages split by "\f". A PDF keeps positions rather than blanks,
// and pdftotext reads the blank glyph of the Korean fonts as a control character.
QString pdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    process.waitForFinished(30000);
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    text.remove(QRegularExpression(QStringLiteral("[ \\x01-\\x0b\\x0d-\\x1f]")));
    return text;
}

// The text of a PDF as a reader copies it, each run of blanks made one blank. A blank read as a
// control character (as a Korean font's blank glyph may be) stays what it is.
QString pdfTextWithBlanks(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    process.waitForFinished(30000);
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    text.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    return text;
}

QString bare(const QString &text)
{
    return QString(text).remove(QLatin1Char(' '));
}

int pdfPages(const QString &text) { return int(text.count(QLatin1Char('\f'))); }
}

class TestDiaryPrint : public QObject
{
    Q_OBJECT
private slots:
    void headerAndSections();
    void longDayRunsOnWithTheHeader();
    void pdfFilesAreNumbered();
    void pdfTextKeepsTheBlanks();
};

void TestDiaryPrint::headerAndSections()
{
    PdfDevice device;
    const QList<DiaryPrintPage> pages = LayOutDiary({day(QStringLiteral("2001/03/09"), QStringLiteral("계약서 작성"))},
                                                    &device.writer);
    QCOMPARE(pages.size(), 1);
    const QStringList texts = pages[0].texts();
    for (const char *expected : {"업 무 일 지", "2001년  03월  09일", "결", "재", "담당", "과장", "차장", "실장",
                                 "사장", "계약서 작성", "지시 받은 일", "비고 한 줄", "내일 할 일"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    // The section titles, one character per line, in order.
    QString titles;
    for (const DiaryPrintItem &item : pages[0].items)
        if (item.kind == DiaryPrintItem::Text && item.font == DiaryPrintItem::SectionTitle)
            titles += item.text;
    QCOMPARE(titles, QStringLiteral("업무내용지시사항비고내일할일"));
    // Section rules at 77, 117 and 153 mm of the band, which starts below the 23 mm header.
    QList<double> rules;
    for (const DiaryPrintItem &item : pages[0].items)
        if (item.kind == DiaryPrintItem::Line && item.rect.height() == 0 && item.rect.left() == DiaryPage::Left)
            rules << item.rect.top() - DiaryPage::Top - DiaryPage::HeaderHeight;
    QCOMPARE(rules, (QList<double>{77, 117, 153}));
}

void TestDiaryPrint::longDayRunsOnWithTheHeader()
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("%1번째 줄: 매물 확인 및 고객 상담").arg(i);
    // One paragraph far wider than the page wraps instead of running off it.
    lines << QString(400, QLatin1Char('W'));
    PdfDevice device;
    const QList<DiaryPrintPage> pages
        = LayOutDiary({day(QStringLiteral("2001/03/09"), lines.join(QLatin1Char('\n'))),
                       day(QStringLiteral("2001/03/10"), QStringLiteral("짧은 날"))},
                      &device.writer);
    QVERIFY(pages.size() >= 3);
    QCOMPARE(pages.last().diarydate, QStringLiteral("2001/03/10"));
    QString printed;
    for (const DiaryPrintPage &page : pages) {
        QVERIFY(page.texts().contains(QStringLiteral("업 무 일 지")));
        if (page.diarydate == QStringLiteral("2001/03/09"))
            printed += page.texts().join(QString());
    }
    // Every line of the long text is on the pages of its day, in order, with the sections after.
    qsizetype at = 0;
    for (int i = 1; i <= 120; ++i) {
        at = printed.indexOf(QStringLiteral("%1번째 줄: 매물 확인 및 고객 상담").arg(i), at);
        QVERIFY2(at >= 0, qPrintable(QString::number(i)));
    }
    QCOMPARE(printed.count(QLatin1Char('W')), 400);
    QVERIFY(printed.indexOf(QStringLiteral("내일 할 일"), at) > at);
    // Nothing below the printable area.
    for (const DiaryPrintPage &page : pages)
        for (const DiaryPrintItem &item : page.items)
            QVERIFY(item.rect.bottom() <= 297 - DiaryPage::Bottom + 0.01);
}

void TestDiaryPrint::pdfFilesAreNumbered()
{
    QTemporaryDir out;
    QString failed;
    const QString first = WriteDiaryPdf(out.path(), {day(QStringLiteral("2001/03/09"), QStringLiteral("첫 출력"))}, &failed);
    const QString second = WriteDiaryPdf(out.path(),
                                         {day(QStringLiteral("2001/03/01")), day(QStringLiteral("2001/03/20")),
                                          day(QStringLiteral("2001/03/31"))},
                                         &failed);
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("diary-001.pdf"));
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("diary-002.pdf"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    const QString one = pdfText(first);
    QCOMPARE(pdfPages(one), 1);
    QVERIFY2(one.contains(bare(QStringLiteral("2001년  03월  09일"))), qPrintable(one));
    QVERIFY(one.contains(bare(QStringLiteral("첫 출력"))));
    const QString three = pdfText(second);
    QCOMPARE(pdfPages(three), 3);
    const qsizetype a = three.indexOf(bare(QStringLiteral("2001년  03월  01일")));
    const qsizetype b = three.indexOf(bare(QStringLiteral("2001년  03월  20일")));
    const qsizetype c = three.indexOf(bare(QStringLiteral("2001년  03월  31일")));
    QVERIFY(a >= 0 && a < b && b < c);
}

// A reader of the PDF finds the words of a day with the blanks between them.
void TestDiaryPrint::pdfTextKeepsTheBlanks()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir out;
    QString failed;
    const QString file = WriteDiaryPdf(
        out.path(), {day(QStringLiteral("2001/03/09"), QStringLiteral("10시 한빛아파트 101동 매매 계약서 작성"))}, &failed);
    QVERIFY2(!file.isEmpty(), qPrintable(failed));
    const QString text = pdfTextWithBlanks(file);
    for (const char *words : {"10시 한빛아파트 101동 매매 계약서 작성", "지시 받은 일", "비고 한 줄", "내일 할 일"})
        QVERIFY2(text.contains(QString::fromUtf8(words)), qPrintable(text));
}

QTEST_MAIN(TestDiaryPrint)
#include "tst_diaryprint.moc"
