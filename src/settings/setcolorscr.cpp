/*
 * Shows a sample of a contract screen, the opening lines of an apartment sale and a property
 * panel, and repaints it in the colours and fonts held in m_colors, which starts from the stored
 * values. Each choose button runs one ScreenColors step through choose(), and apply() redraws the
 * sample only when that step was not cancelled. "기본값" resets m_colors in memory only; nothing is
 * stored until "확인" saves and closes.
 */
#include "settings/setcolorscr.h"

#include "common/koreanfonts.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The one point size at which both fonts are shown in the sample.
constexpr qreal SampleFontSize = 11;

// None of the buttons is auto-default, so Return in a sample edit presses none of them.
QPushButton *button(const QString &text, const char *name)
{
    auto *pushButton = new QPushButton(text);
    pushButton->setObjectName(QString::fromLatin1(name));
    pushButton->setAutoDefault(false);
    return pushButton;
}
}  // namespace

TSetColorScr::TSetColorScr(QWidget *parent) : QDialog(parent), m_colors(ScreenColors::load())
{
    setObjectName(QStringLiteral("TSetColorScr"));
    setWindowTitle(QStringLiteral("계약서화면 글꼴 및 글꼴색상 변경"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The sample: the opening lines of an apartment sale and a small property panel.
    auto *sample = new QFrame;
    sample->setObjectName(QStringLiteral("Sample"));
    sample->setFrameShape(QFrame::StyledPanel);
    sample->setAutoFillBackground(true);
    QPalette paper = sample->palette();
    paper.setColor(QPalette::Window, Qt::white);
    sample->setPalette(paper);
    auto *sampleLayout = new QVBoxLayout(sample);
    auto *opening = new QLabel(QStringLiteral("매도인과 매수인 쌍방은 아래 표시 아파트에 관하여 다음 내용과 같이 매매계약을 체결한다."));
    opening->setWordWrap(true);
    auto *heading = new QLabel(QStringLiteral("1.아파트의 표시"));
    sampleLayout->addWidget(opening);
    sampleLayout->addWidget(heading);
    // Wording widgets take the wording colour; the labels among them also take the wording font.
    m_wording << opening << heading;

    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("PropertyPanel"));
    panel->setFrameShape(QFrame::Box);
    auto *grid = new QGridLayout(panel);
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("소 재 지"), QStringLiteral("서울특별시 서초구 반포동 12-3 한빛아파트 101동 1203호")},
        {QStringLiteral("전용면적"), QStringLiteral("84.97")},
        {QStringLiteral("대 지 권"), QStringLiteral("42.15")},
        {QStringLiteral("구    조"), QStringLiteral("철근콘크리트조")},
    };
    for (int row = 0; row < rows.size(); ++row) {
        auto *label = new QLabel(rows[row].first);
        auto *edit = new QLineEdit(rows[row].second);
        // Shows the start of the long address rather than its end.
        edit->setCursorPosition(0);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        m_wording << label;
        m_edits << edit;
    }
    // The panel frame is listed too, so it takes the wording colour; apply() gives it no font
    // because it is not a label.
    m_wording << panel;
    sampleLayout->addWidget(panel);

    auto *entryColor = button(QStringLiteral("입력글꼴색상"), "EntryColorBtn");
    auto *wordingColor = button(QStringLiteral("바탕글꼴색상"), "WordingColorBtn");
    auto *entryFont = button(QStringLiteral("입력글꼴"), "EntryFontBtn");
    auto *wordingFont = button(QStringLiteral("바탕글꼴"), "WordingFontBtn");
    auto *defaults = button(QStringLiteral("기본값"), "DefaultBtn");
    auto *ok = button(QStringLiteral("확인"), "OkBtn");
    auto *close = button(QStringLiteral("닫기"), "CloseBtn");
    connect(entryColor, &QPushButton::clicked, this, [this] { choose(&ScreenColors::chooseEntryColor); });
    connect(wordingColor, &QPushButton::clicked, this, [this] { choose(&ScreenColors::chooseWordingColor); });
    connect(entryFont, &QPushButton::clicked, this, [this] { choose(&ScreenColors::chooseEntryFont); });
    connect(wordingFont, &QPushButton::clicked, this, [this] { choose(&ScreenColors::chooseWordingFont); });
    connect(defaults, &QPushButton::clicked, this, [this] {
        m_colors = ScreenColors::defaults();
        apply();
    });
    connect(ok, &QPushButton::clicked, this, &TSetColorScr::OkBtnClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QGridLayout;
    buttons->addWidget(entryColor, 0, 0);
    buttons->addWidget(wordingColor, 0, 1);
    buttons->addWidget(defaults, 0, 3);
    buttons->addWidget(entryFont, 1, 0);
    buttons->addWidget(wordingFont, 1, 1);
    // The empty stretching column 2 pushes "기본값" to the right edge.
    buttons->setColumnStretch(2, 1);
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ok);
    closing->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sample);
    layout->addLayout(buttons);
    layout->addLayout(closing);
    setMinimumWidth(620);
    // Draws the loaded colours and fonts before the dialog is shown.
    apply();
}

void TSetColorScr::apply()
{
    const QFont entryFont = OfficeFont(m_colors.entryFont, SampleFontSize);
    for (QLineEdit *edit : std::as_const(m_edits)) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, m_colors.entryColor);
        edit->setPalette(palette);
        edit->setFont(entryFont);
    }
    const QFont wordingFont = OfficeFont(m_colors.wordingFont, SampleFontSize);
    for (QWidget *widget : std::as_const(m_wording)) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, m_colors.wordingColor);
        widget->setPalette(palette);
        // Only labels get the wording font; the frames in m_wording take the colour alone.
        if (qobject_cast<QLabel *>(widget))
            widget->setFont(wordingFont);
    }
}

void TSetColorScr::choose(bool (ScreenColors::*step)())
{
    // The step opens a dialog; false means it was cancelled and m_colors is unchanged, so nothing
    // is redrawn.
    if ((m_colors.*step)())
        apply();
}

void TSetColorScr::OkBtnClick()
{
    // A failed save keeps the dialog open with the choices still shown.
    if (m_colors.save())
        accept();
}
