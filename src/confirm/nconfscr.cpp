// The checklist form; see nconfscr.h.
#include "confirm/nconfscr.h"

#include "common/colornames.h"
#include "common/koreanfonts.h"
#include "confirm/checklistfields.h"
#include "confirm/checklistsession.h"
#include "data/schema.h"
#include "widgets/cp949validator.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Checklist;

namespace {
// Minimum widths, in pixels, of the grid's section, group and label columns and of the remarks
// column on pages 2 and 3.
constexpr int SectionWidth = 96, GroupWidth = 62, LabelWidth = 92, RemarkWidth = 130;

// An option's text split where its blanks leave room for the detail entry: "있음(       )개" gives
// "있음(" and ")개"; a text without such room keeps it all before the entry.
std::pair<QString, QString> splitAtBlanks(const QString &text)
{
    // Only a run of two or more blanks marks the room, so single spaces inside an option's words
    // never split it. In the example, `at` is 3 and `end` runs past the seven blanks to 10, the
    // index of ")".
    const int at = text.indexOf(QStringLiteral("  "));
    if (at < 0)
        return {text, QString()};
    int end = at;
    while (end < text.size() && text.at(end) == QLatin1Char(' '))
        ++end;
    return {text.left(at), text.mid(end)};
}

// Null gives an empty entry, and so does zero when blankZero is set. Otherwise 'g' with 15 digits
// drops trailing zeros: 12.50 shows as "12.5" and 3.0 as "3".
QString numberText(const QVariant &v, bool blankZero)
{
    if (v.isNull())
        return {};
    const double d = v.toDouble();
    if (blankZero && d == 0)
        return {};
    return QString::number(d, 'g', 15);
}

// A ruled cell of the grid; entries fill its width.
QFrame *cell(QWidget *content)
{
    // The "cell" property is what the style sheet's QFrame[cell="true"] rule matches to draw each
    // cell's right and bottom lines. The grid frame draws the left and top lines, so neighbouring
    // cells never double a line.
    auto *frame = new QFrame;
    frame->setProperty("cell", true);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(3, 1, 3, 1);
    layout->addWidget(content, 1);
    return frame;
}

// A caption longer than 12 characters wraps to fit its cell; a caption that holds its own line
// breaks keeps them instead.
QLabel *caption(const QString &text, Qt::Alignment align = Qt::AlignCenter)
{
    auto *label = new QLabel(text);
    label->setAlignment(align);
    label->setWordWrap(text.size() > 12 && !text.contains(QLatin1Char('\n')));
    return label;
}
}  // namespace

TNConfScr::TNConfScr(ChecklistSession &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("TNConfScr"));
    setWindowTitle(QStringLiteral("확인설명서(체크리스트) - 【부동산중개업법 시행규칙 별지 제15호 서식】"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    auto *top = new QFrame;
    top->setFrameShape(QFrame::Panel);
    top->setFrameShadow(QFrame::Raised);
    // The top panel is built first because m_save must exist before editingChanged is connected to
    // it below.
    buildTopPanel(top);
    outer->addWidget(top);

    auto *title = new QLabel(QStringLiteral("중개대상물확인·설명서(I)"));
    title->setObjectName(QStringLiteral("TitlePanel"));
    title->setAlignment(Qt::AlignCenter);
    title->setFrameShape(QFrame::Panel);
    title->setFrameShadow(QFrame::Sunken);
    QFont titleFont = title->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    title->setFont(titleFont);
    outer->addWidget(title);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("PageControl"));
    const QStringList captions = TabCaptions();
    // Pages are built in order 1 to 3, so m_scrolls index i is tab i. TabCaptions must give at
    // least four captions, the fourth naming the instructions tab.
    for (int page = 1; page <= 3; ++page)
        m_tabs->addTab(buildPage(page), captions.at(page - 1));
    m_tabs->addTab(buildInstructions(), captions.at(3));
    outer->addWidget(m_tabs, 1);
    connect(m_tabs, &QTabWidget::currentChanged, this, &TNConfScr::tabShown);

    // These run after the pages so that applyOfficeStyle's entry font reaches every widget in
    // m_editors, the memo included.
    buildMemoPanel();
    buildProgressPanel();
    applyOfficeStyle();

    connect(&m_session, &ChecklistSession::reloaded, this, &TNConfScr::reload);
    connect(&m_session, &ChecklistSession::editingChanged, m_save, &QWidget::setEnabled);
    // This fills every widget from the session once the session's own reloads are wired.
    reload();

    // The main window's place, the form's own size.
    if (QWidget *main = parent ? parent->window() : nullptr)
        move(main->pos());
    resize(800, 574);
    // focusField takes the first line edit registered under the name, so the form opens typing in
    // F008.
    focusField(QStringLiteral("F008"));
}

void TNConfScr::buildTopPanel(QWidget *host)
{
    auto *row = new QHBoxLayout(host);
    row->setContentsMargins(4, 3, 4, 3);
    // autoDefault off keeps Enter in an entry from pressing a button. TabFocus keeps a click from
    // taking focus away from the entry being edited.
    auto button = [&](const char *name, const QString &text, void (TNConfScr::*slot)()) {
        auto *b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };
    m_save = button("SaveBtn", QStringLiteral("저장"), &TNConfScr::SaveBtnClick);
    m_print = button("PrintBtn", QStringLiteral("출력"), &TNConfScr::PrintBtnClick);
    button("TextCopy", QStringLiteral("내용복사"), &TNConfScr::TextCopyClick);
    // Exit only asks the window to close, so it goes through closeEvent and the session's
    // confirmClose like any other way of closing.
    auto *exit = new QPushButton(QStringLiteral("종료"));
    exit->setObjectName(QStringLiteral("ExitBtn"));
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(exit);
    button("MemoNote", QStringLiteral("메모장"), &TNConfScr::MemoNoteClick);
    row->addStretch(1);
    // PrintBtnClick reads this box as "print the current page only". The next box is handed to
    // save, print and confirmClose.
    m_currPage = new QCheckBox(QStringLiteral("현재면출력"));
    m_currPage->setObjectName(QStringLiteral("CurrPage"));
    m_textCopyChk = new QCheckBox(QStringLiteral("내용저장"));
    m_textCopyChk->setObjectName(QStringLiteral("TextCopyChk"));
    row->addWidget(m_currPage);
    row->addWidget(m_textCopyChk);
}

QWidget *TNConfScr::buildPage(int page)
{
    auto *grid = new QFrame;
    grid->setObjectName(QStringLiteral("grid"));
    // The grid has five columns: 0 is the section, 1 the group, 2 the row label, 3 the content,
    // and 4 the remarks on pages other than 1. gridRow counts grid rows, and each Row takes
    // lineCount of them.
    auto *layout = new QGridLayout(grid);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    const bool remarks = page != 1;
    const int content = 3, remarkColumn = 4;

    const QList<Row> rows = RowsOfPage(page);
    int gridRow = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const Row &r = rows.at(i);
        const int height = r.lineCount();
        // A section or group heading spans the rows that share it.
        const bool newSection = i == 0 || rows.at(i - 1).section != r.section;
        const bool newGroup = newSection || rows.at(i - 1).group != r.group;
        // Counts the lines of the rows from i onward that share the section, and the group too
        // when byGroup is set. The count stops at the first row that differs. For example, three
        // rows of one section with 2, 1 and 3 lines give the section caption a span of 6.
        auto span = [&](bool byGroup) {
            int lines = 0;
            for (int j = i; j < rows.size() && rows.at(j).section == r.section && (!byGroup || rows.at(j).group == r.group); ++j)
                lines += rows.at(j).lineCount();
            return lines;
        };
        // A row with no section, group or label is laid across the whole width, starting from
        // column 0.
        const bool wide = r.section.isEmpty() && r.group.isEmpty() && r.label.isEmpty();
        int firstContent = content;
        if (wide) {
            firstContent = 0;
        } else {
            // With no label and no group, the section caption takes columns 0 to 2.
            const bool bare = r.label.isEmpty() && r.group.isEmpty();
            if (newSection)
                layout->addWidget(cell(caption(r.section)), gridRow, 0, span(false), bare ? 3 : 1);
            if (!r.group.isEmpty()) {
                if (newGroup)
                    layout->addWidget(cell(caption(r.group)), gridRow, 1, span(true), 1);
                layout->addWidget(cell(caption(r.label)), gridRow, 2, height, 1);
            } else if (!r.label.isEmpty()) {
                // No group: the row label takes the group's column too.
                layout->addWidget(cell(caption(r.label)), gridRow, 1, height, 2);
            }
        }
        // Rows without remarks on a page that has them take the remarks column too.
        const int lastColumn = remarks && r.remarks.isEmpty() ? remarkColumn : content;
        for (int l = 0; l < height; ++l) {
            QWidget *w = l < r.lines.size() ? lineWidget(r.lines.at(l)) : new QWidget;
            // The span runs from firstContent to lastColumn. For example, a page 2 row without
            // remarks spans columns 3 and 4 (4 + 1 - 3 = 2), and a wide row spans all five. Lines
            // past r.lines are padded with empty widgets so the ruled cells stay whole.
            layout->addWidget(cell(w), gridRow + l, firstContent, 1, lastColumn + 1 - firstContent);
            if (remarks && !r.remarks.isEmpty()) {
                // A row with fewer remarks than lines gets empty ruled cells below its last
                // remark.
                QWidget *remark = l < r.remarks.size() ? entry(*r.remarks.at(l)) : new QWidget;
                layout->addWidget(cell(remark), gridRow + l, remarkColumn);
            }
        }
        gridRow += height;
    }
    layout->setColumnMinimumWidth(0, SectionWidth);
    layout->setColumnMinimumWidth(1, GroupWidth);
    layout->setColumnMinimumWidth(2, LabelWidth);
    // The content column takes all spare width; the other columns keep only their minimums.
    layout->setColumnStretch(content, 1);
    if (remarks)
        layout->setColumnMinimumWidth(remarkColumn, RemarkWidth);

    auto *body = new QWidget;
    auto *v = new QVBoxLayout(body);
    v->setContentsMargins(6, 6, 6, 6);
    v->addWidget(grid);
    auto *toTop = new QPushButton(QStringLiteral("여기를 누르면 처음으로 이동합니다."));
    toTop->setObjectName(QStringLiteral("TopBtn%1").arg(page));
    toTop->setAutoDefault(false);
    v->addWidget(toTop, 0, Qt::AlignHCenter);
    v->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("Page%1").arg(page));
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    m_scrolls << scroll;
    // scrollPage(page - 1) relies on m_scrolls holding the pages in tab order.
    connect(toTop, &QPushButton::clicked, this, [this, page] { scrollPage(page - 1, 0); });
    return scroll;
}

QWidget *TNConfScr::buildInstructions()
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("Instructions"));
    auto *v = new QVBoxLayout(body);
    v->setContentsMargins(30, 20, 30, 20);
    auto *heading = new QLabel(InstructionHeading());
    heading->setAlignment(Qt::AlignCenter);
    QFont f = heading->font();
    f.setPointSize(14);
    f.setBold(true);
    heading->setFont(f);
    v->addWidget(heading);
    v->addSpacing(16);
    for (const QString &line : InstructionLines()) {
        auto *l = new QLabel(line);
        v->addWidget(l);
        if (!line.startsWith(QLatin1Char(' ')))
            v->addSpacing(0);
    }
    v->addStretch(1);
    return body;
}

QWidget *TNConfScr::lineWidget(const QList<const Field *> &line)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    for (const Field *f : line) {
        // A detail entry is skipped here because radioGroup or checkBox places it beside the
        // option it belongs to.
        if (!f->detailOf.isEmpty())
            continue;  // placed by its field
        if (f->kind == Kind::Note) {
            h->addWidget(new QLabel(f->label));
            continue;
        }
        if (!f->label.isEmpty())
            h->addWidget(new QLabel(f->label));
        if (f->widget == Widget::Radio)
            h->addWidget(radioGroup(*f));
        else if (f->widget == Widget::Check)
            h->addWidget(checkBox(*f));
        else
            h->addWidget(entry(*f), f->widget == Widget::Number ? 0 : 1);
        if (!f->after.isEmpty())
            h->addWidget(new QLabel(f->after));
    }
    h->addStretch(0);
    return w;
}

QWidget *TNConfScr::entry(const Field &f)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(f.name);
    // m_editors is a multi-hash, so a field laid out in two places keeps both widgets. The event
    // filter gives every entry the Enter, Up and Down moves of eventFilter.
    m_editors.insert(f.name, edit);
    m_entries << edit;
    edit->installEventFilter(this);
    switch (f.widget) {
    case Widget::Number: {
        // The C locale makes "." the decimal point whatever the system locale is. StandardNotation
        // refuses exponents, and values must lie from 0 to 1e12 with f.decimals places.
        auto *validator = new QDoubleValidator(0, 1e12, f.decimals, edit);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        edit->setValidator(validator);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(f.decimals ? 70 : 50);
        // textEdited fires only on typing, never on setText, so reload and changed do not echo
        // back into the session. Empty or unparsable text stores null; "12.5" stores 12.5.
        connect(edit, &QLineEdit::textEdited, this, [this, name = f.name](const QString &text) {
            bool ok = false;
            const double v = QLocale::c().toDouble(text.trimmed(), &ok);
            changed(name, text.trimmed().isEmpty() || !ok ? QVariant() : QVariant(v));
        });
        break;
    }
    case Widget::Date:
        edit->setInputMask(QStringLiteral("9999/99/99"));
        edit->setMaximumWidth(90);
        // Every date entry writes the Contdate field, whatever its own name. A cleared mask stores
        // null and a complete valid date stores a QDate. A partial or impossible date stores
        // nothing, so the session keeps the last good value.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            const QString digits = edit->text().remove(QLatin1Char('/')).trimmed();
            const QDate d = QDate::fromString(edit->text(), QStringLiteral("yyyy/MM/dd"));
            if (digits.isEmpty())
                changed(QStringLiteral("Contdate"), QVariant());
            else if (d.isValid())
                changed(QStringLiteral("Contdate"), d);
        });
        break;
    case Widget::ReadOnly:
        // A read-only entry stays in m_editors so reload still fills it, but it is taken out of
        // m_entries and out of the focus chain.
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        m_entries.removeOne(edit);
        break;
    default:
        // A width of 0 from the schema leaves the text without a length limit.
        if (const int width = Schema::fieldWidth(QStringLiteral("Nconf"), f.name))
            LimitCp949Length(edit, width);
        connect(edit, &QLineEdit::textEdited, this, [this, name = f.name](const QString &text) { changed(name, text); });
        break;
    }
    return edit;
}

QWidget *TNConfScr::radioGroup(const Field &f)
{
    auto *w = new QWidget;
    w->setObjectName(f.name);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    auto *group = new QButtonGroup(w);
    // The group's button ids are the option codes, and m_groups lets reload find the group by its
    // field name.
    m_groups.insert(f.name, group);
    const QList<const Field *> details = DetailsOf(f.name);
    for (const Option &o : f.options) {
        const Field *inside = nullptr;
        for (const Field *d : details)
            if (d->detailCode == o.code && d->label.isEmpty())
                inside = d;
        const auto [before, after] = inside ? splitAtBlanks(o.text) : std::pair{o.text, QString()};
        auto *radio = new QRadioButton(before);
        radio->setObjectName(QStringLiteral("%1_%2").arg(f.name).arg(o.code));
        radio->installEventFilter(this);
        m_entries << radio;
        group->addButton(radio, o.code);
        h->addWidget(radio);
        if (inside) {
            QWidget *edit = entry(*inside);
            edit->setMinimumWidth(inside->kind == Kind::Number ? 36 : 80);
            h->addWidget(edit, inside->kind == Kind::Number ? 0 : 1);
            if (!after.isEmpty())
                h->addWidget(new QLabel(after));
        }
    }
    // Labelled details come after all the options, each with its own label.
    for (const Field *d : details) {
        if (d->label.isEmpty())
            continue;
        h->addWidget(new QLabel(d->label));
        h->addWidget(entry(*d), 1);
    }
    // f is captured by reference, so the field table's entries must outlive the form. idClicked
    // fires only for a person's clicks, not for reload's setChecked.
    connect(group, &QButtonGroup::idClicked, this, [this, &f](int code) { choose(f, code); });
    return w;
}

QWidget *TNConfScr::checkBox(const Field &f)
{
    // The field must have at least one option; its first option's text is the box's text. The box
    // stores 1 when checked and 0 when cleared, and reload checks it only on 1.
    const Option &o = f.options.first();
    const QList<const Field *> details = DetailsOf(f.name);
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    const auto [before, after] = details.isEmpty() ? std::pair{o.text, QString()} : splitAtBlanks(o.text);
    auto *box = new QCheckBox(before);
    box->setObjectName(f.name);
    box->installEventFilter(this);
    m_entries << box;
    m_editors.insert(f.name, box);
    h->addWidget(box);
    for (const Field *d : details) {
        h->addWidget(entry(*d));
        if (!after.isEmpty())
            h->addWidget(new QLabel(after));
    }
    connect(box, &QCheckBox::clicked, this, [this, &f](bool checked) { choose(f, checked ? 1 : 0); });
    return w;
}

void TNConfScr::buildMemoPanel()
{
    // The panel is a child of the dialog but is kept out of its layouts, so it floats over the
    // tabs at a fixed place until MemoNoteClick shows it.
    m_memoPanel = new QFrame(this);
    m_memoPanel->setObjectName(QStringLiteral("MemoPanel"));
    m_memoPanel->setFrameShape(QFrame::Panel);
    m_memoPanel->setFrameShadow(QFrame::Raised);
    m_memoPanel->setAutoFillBackground(true);
    auto *v = new QVBoxLayout(m_memoPanel);
    v->addWidget(new QLabel(QStringLiteral("메모장(계약 이외의 사항을 메모)")));
    m_memo = new QPlainTextEdit;
    m_memo->setObjectName(QStringLiteral("Memo"));
    // This is F256's second widget, beside its line on page 3; changed keeps the two in step.
    m_editors.insert(QStringLiteral("F256"), m_memo);
    // Unlike textEdited, textChanged also fires when code sets the text, hence the m_loading
    // check.
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            changed(QStringLiteral("F256"), m_memo->toPlainText());
    });
    v->addWidget(m_memo, 1);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(QStringLiteral("저 장"));
    save->setObjectName(QStringLiteral("MemoBtn"));
    auto *cancel = new QPushButton(QStringLiteral("취 소"));
    cancel->setObjectName(QStringLiteral("MemoCancel"));
    for (QPushButton *b : {save, cancel})
        b->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &TNConfScr::MemoBtnClick);
    connect(cancel, &QPushButton::clicked, this, &TNConfScr::MemoCancelClick);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    m_memoPanel->setGeometry(453, 43, 330, 260);
    m_memoPanel->hide();
}

void TNConfScr::buildProgressPanel()
{
    // PrintBtnClick's progress callback shows this floating message panel over the pages while
    // printing runs.
    m_progress = new QFrame(this);
    m_progress->setObjectName(QStringLiteral("PrtMsg"));
    m_progress->setFrameShape(QFrame::Panel);
    m_progress->setFrameShadow(QFrame::Raised);
    m_progress->setAutoFillBackground(true);
    auto *h = new QHBoxLayout(m_progress);
    m_msg = new QLabel;
    m_msg->setObjectName(QStringLiteral("Msg"));
    m_msg->setAlignment(Qt::AlignCenter);
    h->addWidget(m_msg);
    m_progress->setGeometry(191, 236, 420, 60);
    m_progress->hide();
}

void TNConfScr::applyOfficeStyle()
{
    const ChecklistSettings &s = m_session.settings();
    if (!s.bkfont.trimmed().isEmpty())
        setFont(OfficeFont(s.bkfont, 9));
    // A colour name that ColorFromName cannot resolve falls back to black. bkcolor colours the
    // labels and options; fcolor colours the entries.
    const QString labelColour = ColorFromName(s.bkcolor).value_or(QColor(Qt::black)).name();
    const QString entryColour = ColorFromName(s.fcolor).value_or(QColor(Qt::black)).name();
    setStyleSheet(QStringLiteral("QFrame[cell=\"true\"] { border-right: 1px solid #505050; border-bottom: 1px solid #505050; "
                                 "background: #fbfbf6; }"
                                 "QFrame#grid { border-left: 1px solid #505050; border-top: 1px solid #505050; }"
                                 "QLabel, QRadioButton, QCheckBox { color: %1; }"
                                 "QLineEdit, QPlainTextEdit { color: %2; }")
                      .arg(labelColour, entryColour));
    // The entry font goes to the widgets in m_editors: line edits, check boxes and the memo. Radio
    // buttons are not there, so they keep the dialog's font.
    if (!s.ffont.trimmed().isEmpty()) {
        const QFont entryFont = OfficeFont(s.ffont, 9);
        for (QWidget *w : m_editors)
            w->setFont(entryFont);
    }
}

void TNConfScr::reload()
{
    m_loading = true;
    for (auto it = m_editors.constBegin(); it != m_editors.constEnd(); ++it) {
        const Field *f = FieldNamed(it.key());
        // Office-kind fields come from the settings' office map rather than from the checklist
        // row.
        const QVariant v = f && f->kind == Kind::Office ? QVariant(m_session.settings().office.value(f->name))
                                                         : m_session.value(it.key());
        QWidget *w = it.value();
        // Blocking the widget's signals, together with m_loading, keeps these writes from being
        // sent back to the session as edits.
        const QSignalBlocker block(w);
        if (auto *box = qobject_cast<QCheckBox *>(w))
            box->setChecked(v.toInt() == 1);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setPlainText(v.toString());
        else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (f && f->kind == Kind::Number)
                edit->setText(numberText(v, f->blankZero));
            else if (f && f->kind == Kind::Date)
                edit->setText(v.toDate().isValid() ? v.toDate().toString(QStringLiteral("yyyy/MM/dd")) : QString());
            else
                edit->setText(v.toString());
        }
    }
    for (auto it = m_groups.constBegin(); it != m_groups.constEnd(); ++it) {
        QButtonGroup *group = it.value();
        const int code = m_session.value(it.key()).toInt();
        // An exclusive group cannot uncheck its checked button. Turning exclusivity off lets a
        // code that matches no option (null reads as 0) leave every button clear.
        group->setExclusive(false);
        for (QAbstractButton *b : group->buttons())
            b->setChecked(group->id(b) == code);
        group->setExclusive(true);
    }
    m_save->setEnabled(m_session.isEditing());
    m_print->setEnabled(m_session.canPrint());
    m_loading = false;
}

void TNConfScr::changed(const QString &field, const QVariant &value)
{
    if (m_loading)
        return;
    m_session.setValue(field, value);
    // F256 and the date show in two places each; keep the others in step.
    const QList<QWidget *> shown = m_editors.values(field);
    // Fields shown in only one widget are done once the session has the value.
    if (shown.size() < 2)
        return;
    m_loading = true;
    for (QWidget *w : shown) {
        // The focused widget is the one being typed in; rewriting it would move its cursor.
        if (w->hasFocus())
            continue;
        const QSignalBlocker block(w);
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setPlainText(value.toString());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(value.typeId() == QMetaType::QDate ? value.toDate().toString(QStringLiteral("yyyy/MM/dd"))
                                                             : value.toString());
    }
    m_loading = false;
}

void TNConfScr::choose(const Field &f, int code)
{
    changed(f.name, code);
    // Choosing an option with a detail entry puts the cursor in that entry. Choosing F113 also
    // moves page 2 down to 350.
    for (const Field *d : DetailsOf(f.name))
        if (d->detailCode == code)
            focusField(d->name);
    if (f.name == QLatin1String("F113"))
        scrollPage(1, 350);
}

void TNConfScr::focusField(const QString &name)
{
    // Only line edits take this focus; a name shown only by check boxes or the memo leaves focus
    // where it is.
    for (QWidget *w : m_editors.values(name))
        if (qobject_cast<QLineEdit *>(w)) {
            w->setFocus();
            return;
        }
}

void TNConfScr::scrollPage(int index, int position)
{
    // value() gives null for an index outside the list, so such an index scrolls nothing.
    if (QScrollArea *s = m_scrolls.value(index))
        s->verticalScrollBar()->setValue(position);
}

void TNConfScr::tabShown(int index)
{
    // Index 3 is the instructions tab, which has no fields.
    if (index > 2)
        return;
    // Reloading on each page change shows values that were edited elsewhere, such as in the memo
    // panel.
    reload();
    scrollPage(index, 0);
    if (index == 0)
        focusField(QStringLiteral("F008"));
    else if (index == 2)
        focusField(QStringLiteral("F201"));
}

bool TNConfScr::memoShown() const
{
    return m_memoPanel->isVisible();
}

bool TNConfScr::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString name = watched->objectName();
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter moves on like Tab. Leaving F029 or F227 also scrolls page 1 or page 3 down
            // first, so the next rows come into view. Returning true keeps the key from the widget
            // and from the dialog's default button.
            if (name == QLatin1String("F029"))
                scrollPage(0, 300);
            else if (name == QLatin1String("F227"))
                scrollPage(2, 400);
            focusNextChild();
            return true;
        case Qt::Key_Down:
            focusNextChild();
            return true;
        case Qt::Key_Up:
            focusPreviousChild();
            return true;
        default:
            break;
        }
    }
    // Every other key and event goes on as usual.
    return QDialog::eventFilter(watched, event);
}

void TNConfScr::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TNConfScr::reject()
{
    // While the memo panel is open, Escape hides it and discards the session's unsaved changes
    // instead of closing the form.
    if (memoShown()) {
        m_memoPanel->hide();
        m_session.discard();
        return;
    }
    close();
}

void TNConfScr::closeEvent(QCloseEvent *event)
{
    // When the session refuses to close, the form stays open.
    if (!m_session.confirmClose(m_textCopyChk->isChecked())) {
        event->ignore();
        return;
    }
    event->accept();
    // The base reject ends exec(); the class's own reject would only call close() again.
    QDialog::reject();
}

void TNConfScr::SaveBtnClick()
{
    m_session.save(m_textCopyChk->isChecked());
}

void TNConfScr::PrintBtnClick()
{
    m_print->setCursor(Qt::WaitCursor);
    // repaint, unlike update, paints at once, so each message shows while print is still running
    // inside this call. The panel is hidden after print returns.
    m_session.print(m_currPage->isChecked(), m_tabs->currentIndex(), m_textCopyChk->isChecked(),
                    [this](const QString &text) {
                        m_msg->setText(text);
                        m_progress->show();
                        m_progress->raise();
                        m_progress->repaint();
                    });
    m_print->unsetCursor();
    m_progress->hide();
}

void TNConfScr::TextCopyClick()
{
    m_session.paste();
}

void TNConfScr::MemoNoteClick()
{
    // The panel goes back to the place it was built at before it is shown on top.
    m_memoPanel->move(453, 43);
    m_memoPanel->show();
    m_memoPanel->raise();
    m_memo->setFocus();
}

void TNConfScr::MemoBtnClick()
{
    // Same as SaveBtnClick; the panel stays open after saving.
    m_session.save(m_textCopyChk->isChecked());
}

void TNConfScr::MemoCancelClick()
{
    m_memoPanel->hide();
    // Hiding the panel alone would leave the memo's edits in the session; discard drops them.
    m_session.discard();
}
