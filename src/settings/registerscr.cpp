/*
 * Builds the registration dialog over an OfficeRegistration. It makes one line edit per
 * registration field, each on the tab its page number names, plus a live footer preview and a logo
 * group. The constructor first shows default logo values, loads the registration with them as
 * seeds, then fills the edits and logo controls from what was loaded. "확인" hands the edits' texts
 * and the logo controls to accept and closes only when that succeeds; otherwise the dialog stays
 * open with its entries.
 */
#include "settings/registerscr.h"

#include "settings/fontnamebox.h"
#include "settings/inforow.h"
#include "settings/keyroute.h"
#include "widgets/cp949validator.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TRegisterScr::TRegisterScr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TRegisterScr"));
    setWindowTitle(QStringLiteral("등록자정보"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Parented to the dialog, so it lives as long as the edits it filters.
    auto *route = new KeyRoute(this);

    m_pages = new QTabWidget;
    QList<QFormLayout *> forms;
    // The three tabs are made in page order, so a field's page number indexes forms directly.
    for (const QString &title : {QStringLiteral("기본정보"), QStringLiteral("인터넷"), QStringLiteral("로고")}) {
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        auto *form = new QFormLayout;
        form->setLabelAlignment(Qt::AlignLeft);
        column->addLayout(form);
        forms << form;
        m_pages->addTab(page, title);
    }
    const QString logoHint = QStringLiteral("계약서 바탕에 인쇄될 로고글씨를 적으세요.(3자이내가 적당)");
    for (const RegisterField &field : RegisterFields()) {
        auto *edit = new QLineEdit;
        edit->setObjectName(field.field);
        // A width of 0 from InfoFieldWidth means no byte limit, and it counts as 10 when sizing.
        const int width = InfoFieldWidth(field.field);
        if (width > 0)
            LimitCp949Length(edit, width);
        // Wide enough for today's particulars whole (a road-name address of some 40 syllables):
        // about one Hangul syllable per two bytes, up to 80 bytes; a longer text scrolls.
        edit->setMinimumWidth(std::clamp(width, 10, 80) * fontMetrics().horizontalAdvance(QChar(u'가')) / 2 + 12);
        route->add(edit);
        m_edits.insert(field.field, edit);
        // LogoText goes on the logo tab with the hint as its own row instead of a caption, and is
        // kept no wider than its minimum.
        if (field.field == QLatin1String("LogoText")) {
            edit->setToolTip(logoHint);
            forms[field.page]->addRow(new QLabel(logoHint));
            edit->setMaximumWidth(edit->minimumWidth());
            forms[field.page]->addRow(edit);
        } else {
            forms[field.page]->addRow(field.caption, edit);
        }
    }

    // The whole footer line, wrapped (between words, or anywhere in a long address) when it is
    // longer than the dialog is wide.
    m_footer = new QPlainTextEdit;
    m_footer->setObjectName(QStringLiteral("FooterPreview"));
    m_footer->setReadOnly(true);
    m_footer->setFocusPolicy(Qt::NoFocus);
    m_footer->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_footer->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Three lines tall plus a margin; longer footers scroll.
    m_footer->setFixedHeight(m_footer->fontMetrics().lineSpacing() * 3 + 12);
    forms[1]->addRow(new QLabel(QStringLiteral("계약서하단에 다음과 같이 출력이 됩니다.(광고문구 출력 가능)")));
    forms[1]->addRow(m_footer);
    // Only the three fields the footer uses refresh it.
    for (const char *field : {"Title", "Url", "Email"})
        connect(m_edits.value(QString::fromLatin1(field)), &QLineEdit::textChanged, this, &TRegisterScr::updateFooter);

    auto *logoBox = new QGroupBox(QStringLiteral("로고설정"));
    m_logo = new QCheckBox(QStringLiteral("로고를 인쇄합니다."));
    m_logo->setObjectName(QStringLiteral("Logo"));
    m_strong = new QRadioButton(QStringLiteral("진하게"));
    m_strong->setObjectName(QStringLiteral("StrongRadio"));
    m_pale = new QRadioButton(QStringLiteral("엷게"));
    m_pale->setObjectName(QStringLiteral("PaleRadio"));
    m_size = new QSpinBox;
    m_size->setObjectName(QStringLiteral("LogoSize"));
    m_size->setRange(12, 999);
    m_size->setAlignment(Qt::AlignRight);
    m_font = new FontNameBox;
    m_font->setObjectName(QStringLiteral("LogoFont"));
    auto *defaults = new QPushButton(QStringLiteral("기본값"));
    defaults->setObjectName(QStringLiteral("DefaultBtn"));
    defaults->setAutoDefault(false);
    connect(defaults, &QPushButton::clicked, this, &TRegisterScr::DefaultBtnClick);
    auto *sizeLabel = new QLabel(QStringLiteral("크기:"));
    auto *fontLabel = new QLabel(QStringLiteral("글씨체:"));

    auto *logoGrid = new QGridLayout(logoBox);
    logoGrid->addWidget(m_logo, 0, 0, 1, 4);
    logoGrid->addWidget(m_strong, 1, 0);
    logoGrid->addWidget(m_pale, 1, 1);
    logoGrid->addWidget(sizeLabel, 2, 0);
    logoGrid->addWidget(m_size, 2, 1);
    logoGrid->addWidget(fontLabel, 3, 0);
    logoGrid->addWidget(m_font, 3, 1, 1, 2);
    logoGrid->addWidget(defaults, 3, 3);
    logoGrid->setColumnStretch(2, 1);
    forms[2]->addRow(logoBox);
    // The logo text edit is in this list, so unchecking the logo switch disables it along with the
    // shade, size and font controls.
    m_logoControls = {m_edits.value(QStringLiteral("LogoText")), m_strong, m_pale, m_size, m_font,
                      sizeLabel, fontLabel, defaults};
    connect(m_logo, &QCheckBox::toggled, this, &TRegisterScr::updateLogoEnabled);

    auto *ok = new QPushButton(QStringLiteral("확인"));
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TRegisterScr::OkBtnClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    // What the dialog shows before reading is what a fresh registry key is seeded with.
    showLogo(LogoSettings{});
    // logo() here returns the defaults just shown, which load writes for a missing LogoSize or
    // LogoFont.
    m_registration.load(logo());
    for (auto it = m_registration.texts().begin(); it != m_registration.texts().end(); ++it) {
        // Every key of texts() is a registration field, so each has an edit. The cursor goes to
        // the start so a long address shows from its beginning.
        m_edits.value(it.key())->setText(it.value().toString());
        m_edits.value(it.key())->setCursorPosition(0);
    }
    // An unchanged switch emits no toggled signal, so updateLogoEnabled is called below in any
    // case.
    m_logo->setChecked(m_registration.logo().print);
    showLogo(m_registration.logo());
    updateLogoEnabled();
    updateFooter();
}

QString TRegisterScr::footerPreview() const { return m_footer->toPlainText(); }

QVariantMap TRegisterScr::texts() const
{
    QVariantMap texts;
    // Keys come from m_edits: every registration field, LogoText included.
    for (auto it = m_edits.begin(); it != m_edits.end(); ++it)
        texts.insert(it.key(), it.value()->text());
    return texts;
}

LogoSettings TRegisterScr::logo() const
{
    LogoSettings logo;
    logo.print = m_logo->isChecked();
    logo.strong = m_strong->isChecked();
    logo.size = m_size->value();
    logo.font = m_font->fontName();
    // An empty font name from the box falls back to 굴림체, so an empty LogoFont is never written.
    if (logo.font.isEmpty())
        logo.font = OfficeRegistration::defaultLogoFont();
    return logo;
}

void TRegisterScr::showLogo(const LogoSettings &logo)
{
    (logo.strong ? m_strong : m_pale)->setChecked(true);
    m_size->setValue(logo.size);
    m_font->setFontName(logo.font);
}

void TRegisterScr::updateLogoEnabled()
{
    for (QWidget *control : std::as_const(m_logoControls))
        control->setEnabled(m_logo->isChecked());
}

void TRegisterScr::updateFooter()
{
    m_footer->setPlainText(OfficeRegistration::footer(texts()));
}

// Only size and font change; the switch and the shade stay as the controls show them, and nothing
// is saved until "확인".
void TRegisterScr::DefaultBtnClick() { showLogo(OfficeRegistration::withDefaultLogo(logo())); }

void TRegisterScr::OkBtnClick()
{
    // On a failed post, accept has already shown the error and written no registry value, so the
    // dialog simply stays open.
    if (m_registration.accept(texts(), logo()))
        accept();
}
