/*
 * Builds the widget form for a ContractEditor from its description and keeps the two in step. The
 * constructor lays out a header band (title panel, content-save check, command buttons), a
 * scrolling white document built block by block, and a hidden memo panel, and records every input
 * in m_inputs and m_controls so that widget events can be traced back to control names. Values
 * reach the widgets through the editor's signals: refresh writes the editor's text under
 * m_refreshing, so the widgets' own change signals are not sent back as typing. In the other
 * direction, inputTyped, the event filter and command pass typing, focus moves, keys and clicks to
 * the editor, and command first runs the focused input's leave handler.
 */
#include "editors/contracteditorform.h"

#include "common/colornames.h"
#include "common/koreanfonts.h"
#include "common/numbertext.h"
#include "editors/contracteditor.h"
#include "widgets/cp949validator.h"
#include "widgets/limithint.h"
#include "widgets/popupmenus.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Outer size of the dialog. The constructor fixes it with setFixedSize, so the form never resizes.
constexpr int FormWidth = 800;
constexpr int FormHeight = 574;
// Width of the document page. buildDocument fixes the page at this plus 32, the page's 16-pixel
// margins on each side.
constexpr int DocumentWidth = 740;
constexpr int LabelColumn = 96;   // the label cell of a ruled box
constexpr int TitleColumn = 30;   // the downward title of a party box
// Mask of an Id input: six digit places, a dash, then seven digit places, with _ shown for an
// empty place. refresh and inputTyped swap _ and blanks, because the editor keeps blanks in their
// place.
const QString IdMask = QStringLiteral("000000-0000000;_");
// Mask of a date input in yyyy/MM/dd form, with a blank for an empty place. The calendar reads and
// writes the same form.
const QString DateMask = QStringLiteral("0000/00/00; ");

// A ruled box: its outer frame and the vertical lines after the downward title and the label
// column. The lines between its rows are drawn by the rows' own widget (see eventFilter).
class RuledBox : public QWidget
{
public:
    using QWidget::QWidget;
    // X positions of the vertical lines, filled by buildBlock: first after a party's title column,
    // then after the label column.
    QList<int> columnLines;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        // The rectangle is pulled in by one pixel on the right and bottom, so that the frame's
        // right and bottom lines fall inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        for (int x : columnLines)
            p.drawLine(x, 0, x, height() - 1);
    }
};

// A number input takes only what its stored field keeps exactly; a number typed past that is
// refused at the key, with the note at the input saying the largest one.
class NumberValidator : public QValidator
{
public:
    // The validator is parented to its edit and so is deleted with it. m_edit is a QPointer, so a
    // dead edit reads as null.
    NumberValidator(const NumberLimit &limit, QLineEdit *edit) : QValidator(edit), m_limit(limit), m_edit(edit) {}

    State validate(QString &input, int &) const override
    {
        // CheckNumberText alone decides Acceptable, Intermediate or Invalid. The lines after it
        // only decide whether to show the note.
        const State state = CheckNumberText(input, m_limit);
        static const QString numberChars = QStringLiteral("0123456789,.-");
        const bool numberLike = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return numberChars.contains(c); });
        // The limit note shows only when the refused text is made only of digits, commas, a point
        // or a minus, and only while the input has the focus. A stray letter, or a change made to
        // an input without focus, shows no note.
        if (state == Invalid && numberLike && m_edit && m_edit->hasFocus())
            if (LimitHint *hint = LimitHint::of(m_edit))
                hint->refused();
        return state;
    }

private:
    NumberLimit m_limit;
    QPointer<QLineEdit> m_edit;
};

// Writes a title downwards, one character a line ("매도인" as 매 / 도 / 인).
QString downward(const QString &title)
{
    QStringList chars;
    for (const QChar c : title)
        chars << QString(c);
    return chars.join(QLatin1Char('\n'));
}

// Fixed width in pixels of a line input. It is set per kind; otherwise it is 7 pixels a byte of
// the typing limit plus 10, kept within 30 to 200. For example, a limit of 20 gives 150, a limit
// of 40 gives 290 and is capped to 200, a limit of 2 is raised to 30, and no limit gives 120.
int inputWidth(const InputDef &in, int limit)
{
    switch (in.kind) {
    case InputKind::Amount:
        return 150;  // fifteen digits with their separators
    case InputKind::Area:
        return 70;
    case InputKind::NumberText:
        // A number kept as text that fits its field gets the narrow box; otherwise it gets the
        // same width as an amount.
        return in.textFitsField ? 90 : 150;
    case InputKind::Date:
        return 86;
    case InputKind::Id:
        return 118;
    case InputKind::Whole:
        return 48;
    case InputKind::AreaText:
        return 110;
    default:
        break;
    }
    if (limit <= 0)
        return 120;
    return std::clamp(limit * 7 + 10, 30, 200);
}

// Inputs that take the rest of their row: words, memos, the office's address, and a text of 25
// Hangul syllables or more (an address), so that what it may hold shows whole.
bool stretches(const InputDef &in, int limit)
{
    // The limit is counted in CP949 bytes, two to a Hangul syllable, which is why 50 stands for 25
    // syllables.
    return in.kind == InputKind::Words || in.kind == InputKind::Memo || in.kind == InputKind::ShortMemo || limit >= 50
           || (in.kind == InputKind::Office && (in.field == QStringLiteral("Brokeraddr")));
}
}

ContractEditorForm::ContractEditorForm(ContractEditor &editor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint),
      m_editor(editor)
{
    const EditorDescription &d = editor.description();
    setObjectName(d.id);
    setWindowTitle(d.caption);
    // The dialog is fixed at 800 by 574; the document scrolls inside it instead of the window
    // growing.
    setFixedSize(FormWidth, FormHeight);
    QFont formFont = OfficeFont(QStringLiteral("바탕체"));
    formFont.setPixelSize(13);
    setFont(formFont);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(buildHeader());
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox"));
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The page keeps its fixed width; widgetResizable only lets it take the viewport's height when
    // it is shorter.
    m_scroll->setWidget(buildDocument());
    m_scroll->setWidgetResizable(true);
    // The viewport's wheel events are taken over in eventFilter.
    m_scroll->viewport()->installEventFilter(this);
    layout->addWidget(m_scroll, 1);
    // The memo panel is a child of the dialog, not of the scroll page, so it floats over the
    // document. applyColorsAndFonts must come after every builder, because it only touches widgets
    // already collected in m_labels, m_inputs and m_gumLabels.
    buildMemoPanel();
    applyColorsAndFonts();

    // Keyboard order of the inputs as the description lists them.
    QWidget *previous = nullptr;
    // Tab order follows the description's input list. The chain skips inputs that were not built
    // or are not tab stops, and skips the panel memo so Tab never walks into the hidden panel.
    for (const InputDef &in : d.inputs) {
        QWidget *w = m_inputs.value(in.control);
        // Inputs skipped here also get ClickFocus in makeInput, so only a click can reach them.
        if (!w || !in.tabStop || in.kind == InputKind::PanelMemo)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }

    connect(&editor, &ContractEditor::valueChanged, this, &ContractEditorForm::refresh);
    connect(&editor, &ContractEditor::allValuesChanged, this, &ContractEditorForm::refreshAll);
    connect(&editor, &ContractEditor::focusRequested, this, &ContractEditorForm::focusControl);
    connect(&editor, &ContractEditor::scrollRequested, this,
            [this](int y) { m_scroll->verticalScrollBar()->setValue(y); });
    connect(&editor, &ContractEditor::caretToEndRequested, this, [this](const QString &control) {
        if (auto *memo = qobject_cast<QPlainTextEdit *>(m_inputs.value(control)))
            memo->moveCursor(QTextCursor::End);
    });
    connect(&editor, &ContractEditor::buttonsChanged, this, &ContractEditorForm::refreshButtons);
    connect(&editor, &ContractEditor::memoPanelChanged, this, [this](bool open) {
        m_memoPanel->setVisible(open);
        if (open)
            m_memoPanel->raise();
    });
    // m_closing is set before done(), so reject, closeEvent and the FocusOut handling let this
    // close pass without asking the editor again.
    connect(&editor, &ContractEditor::closeRequested, this, [this] {
        m_closing = true;
        done(QDialog::Accepted);
    });
    // Fills the widgets and button states from the editor as it stands at creation. The stored row
    // is loaded later by showValues.
    refreshAll();
    refreshButtons();
}

QWidget *ContractEditorForm::buildHeader()
{
    const EditorDescription &d = m_editor.description();
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("HeaderBand"));
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);

    // The grey title panel, the title on one line or (a joint brokerage's) two, each line
    // centred, in the largest size up to 26 pixels at which the lines fit the panel.
    QStringList lines;
    // Each title line is trimmed before the panel's size is measured.
    for (const QString &line : d.title)
        lines << line.trimmed();
    auto *panel = new QLabel(lines.join(QLatin1Char('\n')), band);
    panel->setObjectName(QStringLiteral("TitlePanel"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFixedSize(330, 64);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setStyleSheet(QStringLiteral("background:#c0c0c0;"));
    QFont titleFont = OfficeFont(QStringLiteral("굴림체"));
    titleFont.setBold(true);
    // Tries sizes from 26 down to 12 and stops at the first at which the widest line fits 330 - 16
    // = 314 pixels and all lines fit 64 - 8 = 56 pixels. Two lines therefore need a line spacing
    // of 28 or less. If no size fits, the loop ends at 12.
    for (int pixels = 26; pixels >= 12; --pixels) {
        titleFont.setPixelSize(pixels);
        const QFontMetrics metrics(titleFont);
        int widest = 0;
        for (const QString &line : std::as_const(lines))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= panel->width() - 16 && metrics.lineSpacing() * lines.size() <= panel->height() - 8)
            break;
    }
    panel->setFont(titleFont);
    row->addWidget(panel);
    // The title panel is the band's only QLabel at this point, so the settings' label font and
    // colour reach it too. applyColorsAndFonts keeps its pixel size and boldness.
    m_labels << band->findChildren<QLabel *>().value(0);

    auto *middle = new QVBoxLayout;
    m_contentSave = new QCheckBox(QStringLiteral("내용저장"), band);
    m_contentSave->setObjectName(QStringLiteral("Chk"));
    m_contentSave->setFocusPolicy(Qt::NoFocus);
    // The check is forwarded straight to the editor, not through command, so ticking it runs no
    // leave handler.
    connect(m_contentSave, &QCheckBox::toggled, this, [this](bool on) { m_editor.setContentSave(on); });
    auto *paste = new QPushButton(QStringLiteral("내용붙이기"), band);
    paste->setObjectName(QStringLiteral("GetText"));
    paste->setFocusPolicy(Qt::NoFocus);
    // Goes through command, so the focused input is left (and a bad date can stop the paste)
    // before the paste runs.
    connect(paste, &QPushButton::clicked, this, [this] { command([this] { m_editor.pasteClicked(); }); });
    m_buttons.insert(QStringLiteral("GetText"), paste);
    middle->addWidget(m_contentSave);
    middle->addWidget(paste);
    // Kinds whose contracts are not kept for pasting have neither.
    m_contentSave->setVisible(d.contentSave);
    paste->setVisible(d.contentSave);
    row->addStretch(1);
    row->addLayout(middle);
    row->addSpacing(12);

    auto *grid = new QGridLayout;
    grid->setSpacing(3);
    // Three buttons to a row: button i goes to row i / 3 and column i % 3, so the fifth button (i
    // = 4) sits at row 1, column 1.
    for (int i = 0; i < d.buttons.size(); ++i) {
        const ButtonDef &b = d.buttons[i];
        auto *button = new QPushButton(b.caption, band);
        button->setObjectName(b.control);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(84, 30);
        if (!b.hint.isEmpty())
            button->setToolTip(b.hint);
        if (b.red)
            button->setStyleSheet(QStringLiteral("color:red;"));
        m_buttons.insert(b.control, button);
        grid->addWidget(button, i / 3, i % 3);
        std::function<void()> run;
        // Picks the editor command by control name. Any control not named here is run as the
        // confirmation button.
        if (b.control == QStringLiteral("SaveBtn"))
            run = [this] { m_editor.saveClicked(); };
        else if (b.control == QStringLiteral("PrintBtn"))
            run = [this] { m_editor.printClicked(); };
        else if (b.control == QStringLiteral("UrgentMemo"))
            run = [this] { m_editor.openMemoPanel(); };
        else if (b.control == QStringLiteral("ReceiptBtn"))
            run = [this] { m_editor.receiptClicked(); };
        else if (b.control == QStringLiteral("ExitBtn"))
            run = [this] { m_editor.exitClicked(); };
        else
            run = [this] { m_editor.confirmationClicked(); };
        // Every header button goes through command, which also refreshes all button states
        // afterwards.
        connect(button, &QPushButton::clicked, this, [this, run] { command(run); });
    }
    row->addLayout(grid);
    return band;
}

QWidget *ContractEditorForm::buildDocument()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Document"));
    // The page fills its own background white, so the document reads as paper inside the scroll
    // area.
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, Qt::white);
    page->setPalette(pal);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    for (const DocBlock &block : m_editor.description().document)
        column->addWidget(buildBlock(block));
    // The button at the foot of the document goes through command like the header buttons.
    auto *gotoTop = new QPushButton(QStringLiteral("여기를 누르면 처음으로 이동합니다."), page);
    gotoTop->setObjectName(QStringLiteral("GotoTop"));
    gotoTop->setFocusPolicy(Qt::NoFocus);
    connect(gotoTop, &QPushButton::clicked, this, [this] { command([this] { m_editor.gotoTop(); }); });
    m_buttons.insert(QStringLiteral("GotoTop"), gotoTop);
    column->addSpacing(8);
    column->addWidget(gotoTop);
    column->addStretch(1);
    // 16 pixels of margin on each side, added to DocumentWidth.
    page->setFixedWidth(DocumentWidth + 32);
    return page;
}

QWidget *ContractEditorForm::buildBlock(const DocBlock &block)
{
    switch (block.type) {
    // A heading puts only its first row beside the bold title; any further rows are not built.
    case DocBlock::Heading: {
        auto *w = new QWidget;
        auto *row = new QHBoxLayout(w);
        row->setContentsMargins(0, 6, 0, 0);
        auto *label = new QLabel(block.title, w);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        m_labels << label;
        row->addWidget(label);
        if (!block.rows.isEmpty()) {
            QWidget *rest = buildRow(block.rows.first(), w);
            row->addWidget(rest);
        }
        row->addStretch(1);
        return w;
    }
    case DocBlock::Line: {
        auto *w = new QWidget;
        auto *column = new QVBoxLayout(w);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        for (const DocRow &r : block.rows)
            column->addWidget(buildRow(r, w));
        return w;
    }
    case DocBlock::Box:
    case DocBlock::Party: {
        const bool party = block.type == DocBlock::Party;
        auto *box = new RuledBox;
        auto *outer = new QHBoxLayout(box);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        int x = 0;
        if (party) {
            // A party box's title runs downwards, one character to a line, and its mark, if it has
            // one, goes on a line of its own below.
            auto *title = new QLabel(downward(block.title) + (block.mark.isEmpty() ? QString() : QStringLiteral("\n") + block.mark),
                                     box);
            title->setAlignment(Qt::AlignCenter);
            title->setFixedWidth(TitleColumn);
            m_labels << title;
            outer->addWidget(title);
            x += TitleColumn;
            // The first vertical line sits right after the 30-pixel title column.
            box->columnLines << x;
        }
        // The label column takes its longest label ("현재까지 납부한 금액") whole.
        int labelColumn = LabelColumn;
        // The label column is at least LabelColumn wide and grows to the longest label plus 12.
        // The labels are measured with the form's font.
        for (const DocRow &r : block.rows)
            labelColumn = std::max(labelColumn, fontMetrics().horizontalAdvance(r.label) + 12);
        auto *rowsWidget = new QWidget(box);
        auto *rows = new QVBoxLayout(rowsWidget);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (const DocRow &r : block.rows) {
            auto *line = new QWidget(rowsWidget);
            auto *cells = new QHBoxLayout(line);
            cells->setContentsMargins(0, 2, 4, 2);
            auto *label = new QLabel(r.label, line);
            label->setFixedWidth(labelColumn);
            label->setAlignment(Qt::AlignCenter);
            m_labels << label;
            cells->addWidget(label);
            cells->addSpacing(4);
            cells->addWidget(buildRow(r, line), 1);
            rows->addWidget(line);
        }
        outer->addWidget(rowsWidget, 1);
        // The second vertical line sits after the label column. For a party box with the default
        // column, the two lines fall at x = 30 and x = 126.
        box->columnLines << x + labelColumn;
        // The marker property lets eventFilter find this widget and draw the lines between its
        // rows.
        rowsWidget->installEventFilter(this);
        rowsWidget->setProperty("ruledRows", true);
        return box;
    }
    }
    // A block type not handled above gives an empty widget.
    return new QWidget;
}

QWidget *ContractEditorForm::buildRow(const DocRow &r, QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    bool stretched = false;
    for (const Piece &piece : r.pieces) {
        switch (piece.type) {
        case Piece::Text:
        case Piece::Red:
        case Piece::Gum:
        case Piece::UnitLabel: {
            // A unit label's text is reworded by the editor with the amount-unit prefix; the other
            // label kinds show their text as it is.
            const QString text = piece.type == Piece::UnitLabel ? m_editor.unitLabel(piece.text) : piece.text;
            auto *label = new QLabel(text, w);
            // Red labels join no list, so the settings' font and colour never reach them. Gum
            // labels are kept apart so that applyColorsAndFonts can force their font.
            if (piece.type == Piece::Red) {
                label->setStyleSheet(QStringLiteral("color:red;"));
            } else if (piece.type == Piece::Gum) {
                m_gumLabels << label;
            } else {
                m_labels << label;
            }
            row->addWidget(label);
            break;
        }
        case Piece::Input: {
            QWidget *input = makeInput(piece.text, w);
            const InputDef *in = m_editor.description().input(piece.text);
            // Whether the input takes the rest of the row depends on its kind and its typing
            // limit, as decided by stretches.
            const bool grow = in && stretches(*in, m_editor.typingLimit(piece.text));
            row->addWidget(input, grow ? 1 : 0);
            stretched = stretched || grow;
            break;
        }
        case Piece::Stretch:
            row->addStretch(1);
            stretched = true;
            break;
        }
    }
    // When no piece stretches, a trailing stretch keeps the pieces packed to the left.
    if (!stretched)
        row->addStretch(1);
    return w;
}

QWidget *ContractEditorForm::makeInput(const QString &control, QWidget *parent)
{
    const InputDef *in = m_editor.description().input(control);
    // A control missing from the description gets a bare placeholder that is not registered, so no
    // event from it reaches the editor.
    if (!in)
        return new QWidget(parent);
    const int limit = m_editor.typingLimit(control);
    QWidget *widget = nullptr;
    if (in->kind == InputKind::Memo || in->kind == InputKind::ShortMemo || in->kind == InputKind::PanelMemo) {
        auto *memo = new QPlainTextEdit(parent);
        // Tab leaves the memo rather than typing a tab character.
        memo->setTabChangesFocus(true);
        // Long lines wrap at the box's edge, between words or, in a run without blanks, anywhere.
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // A panel memo takes its height from the panel's layout. The others get a height of whole
        // lines plus 12; for example, a 15-pixel line spacing and 4 lines give 72.
        if (in->kind == InputKind::Memo || in->kind == InputKind::ShortMemo) {
            const int lineHeight = memo->fontMetrics().lineSpacing();
            const int lines = in->kind == InputKind::Memo ? m_editor.description().memoLines : in->lines;
            memo->setFixedHeight(lineHeight * lines + 12);
        }
        // textChanged also fires when refresh sets the text; inputTyped drops those calls through
        // m_refreshing.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, control] { inputTyped(control); });
        widget = memo;
    } else {
        auto *edit = new QLineEdit(parent);
        // Width comes from the kind and the typing limit; stretching inputs lift this fixed width
        // again below.
        edit->setFixedWidth(inputWidth(*in, limit));
        switch (in->kind) {
        case InputKind::Text:
        case InputKind::AreaText:
            // Only plain and area texts with a positive limit are held to the CP949 byte count.
            if (limit > 0)
                LimitCp949Length(edit, limit);
            break;
        case InputKind::Whole:
        case InputKind::Amount:
        case InputKind::Area:
        case InputKind::NumberText: {
            // Whole numbers stay left-aligned; amounts, areas and number texts are aligned right.
            if (in->kind != InputKind::Whole)
                edit->setAlignment(Qt::AlignRight);
            const NumberLimit numberLimit = m_editor.numberLimit(control);
            // The note names the largest number the field keeps. It appears on a refused key and
            // hides at the next accepted edit.
            edit->setValidator(new NumberValidator(numberLimit, edit));
            auto *hint = new LimitHint(edit, NumberLimitNote(LargestNumberText(numberLimit)));
            connect(edit, &QLineEdit::textEdited, hint, &LimitHint::hide);
            break;
        }
        case InputKind::Id:
            edit->setInputMask(IdMask);
            break;
        case InputKind::Date:
            edit->setInputMask(DateMask);
            if (in->calendar)
                addCalendar(edit, control);
            break;
        // Words and the office's particulars are filled by the editor only: they are read-only,
        // take no focus, and may widen.
        case InputKind::Words:
        case InputKind::Office:
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
            edit->setMinimumWidth(60);
            edit->setMaximumWidth(QWIDGETSIZE_MAX);
            edit->setStyleSheet(QStringLiteral("background:#f4f4f4;"));
            break;
        default:
            break;
        }
        // setFixedWidth had pinned both the minimum and the maximum width; resetting them lets the
        // row's stretch factor widen the input.
        if (stretches(*in, limit)) {
            edit->setMinimumWidth(80);
            edit->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        // textEdited fires only on the person's edits, not on setText, so refresh never counts as
        // typing here.
        connect(edit, &QLineEdit::textEdited, this, [this, control] { inputTyped(control); });
        widget = edit;
    }
    widget->setObjectName(control);
    if (!in->hint.isEmpty())
        widget->setToolTip(in->hint);
    // Inputs that are not tab stops can still take the focus by a click; Words and Office keep
    // NoFocus.
    if (!in->tabStop && in->kind != InputKind::Words && in->kind != InputKind::Office)
        widget->setFocusPolicy(Qt::ClickFocus);
    // Visibility follows the editor's area mode at the time the input is built.
    widget->setVisible(m_editor.isShown(control));
    widget->installEventFilter(this);
    m_inputs.insert(control, widget);
    // The reverse map lets eventFilter and focusedControl turn a widget back into its control
    // name.
    m_controls.insert(widget, control);
    return widget;
}

// A small calendar picture for the button inside a date input.
static QIcon calendarIcon()
{
    // Drawn at twice the pixel size with a device pixel ratio of 2, so the 16 by 16 logical
    // picture stays sharp on high-density screens.
    QPixmap pixmap(QSize(16, 16) * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x50, 0x80), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 12), 1.5, 1.5);
    p.fillRect(QRectF(2, 3, 12, 3), QColor(0xc0, 0x30, 0x30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x50, 0x80));
    // A grid of three rows by four columns of small squares stands for the days.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(3.5 + col * 2.6, 7.5 + row * 2.2, 1.4, 1.2));
    return QIcon(pixmap);
}

// Where the calendar opens: under the date edit, or over it when the screen ends below it, and
// always whole on the edit's screen.
static QPoint calendarPlace(const QWidget *edit, const QSize &size)
{
    const QRect screen = edit->screen()->availableGeometry();
    const QRect field(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    QPoint at(field.left(), field.bottom() + 1);
    // The calendar flips above the edit only when it overflows the screen below and the room above
    // holds it whole.
    if (at.y() + size.height() > screen.bottom() + 1 && field.top() - size.height() >= screen.top())
        at.setY(field.top() - size.height());
    // std::max keeps the clamp's upper bound no lower than its lower bound when the popup is wider
    // than the screen. For example, on a 1920-wide screen a 300-wide popup at x = 1800 is moved to
    // 1620.
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    return at;
}

void ContractEditorForm::addCalendar(QLineEdit *edit, const QString &control)
{
    // The edit is widened by 22 pixels to make room for the trailing calendar action, so the date
    // text keeps its space.
    edit->setFixedWidth(edit->width() + 22);
    QAction *open = edit->addAction(calendarIcon(), QLineEdit::TrailingPosition);
    open->setToolTip(QStringLiteral("달력"));
    connect(open, &QAction::triggered, this, [this, edit, control] {
        // The menu lives on the stack and exec blocks until it closes; the calendar and its holder
        // are owned by the menu and go with it.
        QMenu popup(edit);
        auto *calendar = new QCalendarWidget(&popup);
        // Korean month and weekday names whatever locale the program was started in.
        calendar->setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
        calendar->setFirstDayOfWeek(Qt::Sunday);
        calendar->setGridVisible(true);
        calendar->setMinimumSize(calendar->sizeHint());
        // An empty or partly typed date does not parse, so the calendar opens on today.
        const QDate shown = QDate::fromString(edit->displayText(), QStringLiteral("yyyy/MM/dd"));
        calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
        auto *holder = new QWidgetAction(&popup);
        holder->setDefaultWidget(calendar);
        popup.addAction(holder);
        // Both activation (Enter or a double-click) and a single click take the date and close the
        // popup.
        connect(calendar, &QCalendarWidget::activated, &popup, [&popup, edit, calendar] {
            edit->setText(calendar->selectedDate().toString(QStringLiteral("yyyy/MM/dd")));
            popup.close();
        });
        connect(calendar, &QCalendarWidget::clicked, &popup, [&popup, edit, calendar] {
            edit->setText(calendar->selectedDate().toString(QStringLiteral("yyyy/MM/dd")));
            popup.close();
        });
        // setText emits no textEdited, so the change is forwarded by hand, and only when the text
        // actually differs.
        const QString before = edit->text();
        popup.exec(calendarPlace(edit, popup.sizeHint()));
        if (edit->text() != before)
            inputTyped(control);
    });
}

void ContractEditorForm::buildMemoPanel()
{
    // Placed at a fixed position over the right of the document, as a child of the dialog.
    m_memoPanel = new QFrame(this);
    m_memoPanel->setObjectName(QStringLiteral("MemoPanel"));
    m_memoPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_memoPanel->setAutoFillBackground(true);
    QPalette pal = m_memoPanel->palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xc8, 0xc8));
    m_memoPanel->setPalette(pal);
    m_memoPanel->setGeometry(439, 68, 340, 230);
    auto *column = new QVBoxLayout(m_memoPanel);
    column->addWidget(new QLabel(QStringLiteral("메모장(계약 이외의 사항을 메모)"), m_memoPanel));
    column->addWidget(makeInput(QStringLiteral("Memo"), m_memoPanel), 1);
    // Forced visible whatever the area mode says, so the memo shows whenever the panel does.
    m_inputs.value(QStringLiteral("Memo"))->setVisible(true);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("확 인"), m_memoPanel);
    ok->setObjectName(QStringLiteral("MemoBtn"));
    auto *cancel = new QPushButton(QStringLiteral("취 소"), m_memoPanel);
    cancel->setObjectName(QStringLiteral("MemoCancel"));
    for (QPushButton *b : {ok, cancel})
        b->setFocusPolicy(Qt::NoFocus);
    // OK and Cancel call the editor directly, not through command, so no leave handler runs and
    // buttons are not refreshed here.
    connect(ok, &QPushButton::clicked, this, [this] { m_editor.memoOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { m_editor.memoCancel(); });
    m_buttons.insert(QStringLiteral("MemoBtn"), ok);
    m_buttons.insert(QStringLiteral("MemoCancel"), cancel);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    // Hidden until the editor emits memoPanelChanged(true).
    m_memoPanel->hide();
}

void ContractEditorForm::applyColorsAndFonts()
{
    const EditorSettings &s = m_editor.settings();
    // A colour name that does not resolve leaves the palette as it is.
    const std::optional<QColor> inputColor = ColorFromName(s.fcolor);
    const std::optional<QColor> labelColor = ColorFromName(s.bkcolor);
    // Font names are cut to 16 characters; an empty name keeps the widget's current font.
    const QString inputFont = s.ffont.left(16);
    const QString labelFont = s.bkfont.left(16);
    for (QWidget *label : std::as_const(m_labels)) {
        if (!label)
            continue;
        if (!labelFont.isEmpty()) {
            QFont f = OfficeFont(labelFont);
            // A label set in points reports a pixel size of -1, so it falls back to 13 pixels;
            // boldness carries over.
            f.setPixelSize(label->font().pixelSize() > 0 ? label->font().pixelSize() : 13);
            f.setBold(label->font().bold());
            label->setFont(f);
        }
        if (labelColor) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, *labelColor);
            label->setPalette(pal);
        }
    }
    for (QWidget *input : std::as_const(m_inputs)) {
        if (!inputFont.isEmpty()) {
            QFont f = OfficeFont(inputFont);
            f.setPixelSize(13);
            input->setFont(f);
        }
        if (inputColor) {
            QPalette pal = input->palette();
            pal.setColor(QPalette::Text, *inputColor);
            input->setPalette(pal);
        }
    }
    // The "一金" labels always stay in 바탕체.
    for (QWidget *gum : std::as_const(m_gumLabels)) {
        QFont f = OfficeFont(QStringLiteral("바탕체"));
        f.setPixelSize(13);
        gum->setFont(f);
    }
}

void ContractEditorForm::showValues()
{
    // The editor loads the row first, then every widget is redrawn from it, the first control
    // takes the focus, and the document returns to its top.
    m_editor.show();
    refreshAll();
    focusControl(m_editor.description().firstControl);
    m_scroll->verticalScrollBar()->setValue(0);
}

void ContractEditorForm::refresh(const QString &control)
{
    QWidget *w = m_inputs.value(control);
    if (!w)
        return;
    const InputDef *in = m_editor.description().input(control);
    QString text = m_editor.text(control);
    // While this is set, signals raised by setText or setPlainText are not forwarded to the editor
    // as typing.
    m_refreshing = true;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
        // The text is set only when it differs, so an unchanged input keeps its caret and
        // selection.
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // The editor keeps blanks in an Id; the mask shows an empty place as _, so blanks are
        // turned into _ before the comparison with the display text.
        if (in && in->kind == InputKind::Id)
            text.replace(QLatin1Char(' '), QLatin1Char('_'));
        // An empty date clears the edit, so the mask shows its blank places instead of comparing
        // against an empty display.
        if (in && in->kind == InputKind::Date && text.isEmpty())
            edit->clear();
        else if (edit->displayText() != text)
            edit->setText(text);
        // The office's particulars are shown whole, however long the office has registered them.
        if (in && in->kind == InputKind::Office) {
            // The office field is widened to its text plus 14 pixels, at least 60, and scrolled to
            // the start so the beginning shows.
            edit->setMinimumWidth(std::max(60, edit->fontMetrics().horizontalAdvance(text) + 14));
            edit->setCursorPosition(0);
        }
    }
    m_refreshing = false;
}

void ContractEditorForm::refreshAll()
{
    for (auto it = m_inputs.cbegin(); it != m_inputs.cend(); ++it)
        refresh(it.key());
}

void ContractEditorForm::refreshButtons()
{
    // Every registered button, header and panel alike, takes its enabled state from the editor by
    // its control name.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setEnabled(m_editor.buttonEnabled(it.key()));
}

void ContractEditorForm::inputTyped(const QString &control)
{
    // Drops change signals caused by refresh itself.
    if (m_refreshing)
        return;
    QWidget *w = m_inputs.value(control);
    const InputDef *in = m_editor.description().input(control);
    if (!w || !in)
        return;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
        m_editor.typed(control, memo->toPlainText());
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(w);
    switch (in->kind) {
    case InputKind::Amount:
    case InputKind::Area:
    case InputKind::NumberText:
        // Commas are stripped before conversion, so "1,250,000" is sent as 1250000. A text that
        // does not parse gives 0.
        m_editor.typed(control, StripCommas(edit->text()).toDouble());
        break;
    case InputKind::Id:
        // The reverse of refresh: the mask's _ is turned back into a blank before the editor sees
        // the Id.
        m_editor.typed(control, edit->displayText().replace(QLatin1Char('_'), QLatin1Char(' ')));
        break;
    case InputKind::Date:
        // A date is sent as the displayed text, blanks and all; the editor takes it into the row
        // on leaving.
        m_editor.typed(control, edit->displayText());
        break;
    default:
        m_editor.typed(control, edit->text());
        break;
    }
}

QString ContractEditorForm::controlOf(QObject *object) const
{
    return m_controls.value(object);
}

QString ContractEditorForm::focusedControl() const
{
    // Walks up from the focus widget to the nearest registered input, so a focused child of an
    // input still maps to its control. Gives an empty name when none is found.
    QWidget *w = focusWidget();
    while (w && !m_controls.contains(w))
        w = w->parentWidget();
    return w ? m_controls.value(w) : QString();
}

void ContractEditorForm::focusControl(const QString &control)
{
    QWidget *w = m_inputs.value(control);
    if (!w)
        return;
    // An input on the memo panel cannot take the focus while the panel is hidden.
    if (m_memoPanel->isAncestorOf(w) && !m_memoPanel->isVisible())
        return;
    w->setFocus(Qt::OtherFocusReason);
    // Only inputs on the document page are scrolled into view, with margins of 10 and 30 pixels.
    if (m_scroll->widget()->isAncestorOf(w))
        m_scroll->ensureWidgetVisible(w, 10, 30);
}

bool ContractEditorForm::applyKey(const QString &control, int move, const QString &target, int scrollTo)
{
    bool consumed = true;
    // The move travels as an int and is cast back to the editor's enum here.
    switch (ContractEditor::KeyResult::Move(move)) {
    case ContractEditor::KeyResult::Ignore:
    case ContractEditor::KeyResult::NewLine:
        // Ignore and NewLine are not consumed, so the widget handles the key itself; in a memo,
        // Enter then starts a new line.
        consumed = false;
        break;
    case ContractEditor::KeyResult::Stay:
        break;
    case ContractEditor::KeyResult::Next:
    case ContractEditor::KeyResult::Previous:
        focusControl(m_editor.neighbour(control, move == ContractEditor::KeyResult::Next));
        break;
    case ContractEditor::KeyResult::Focus:
        focusControl(target);
        break;
    }
    // Runs after the move, so the editor's scroll height overrides any scrolling done by
    // ensureWidgetVisible in focusControl.
    if (scrollTo >= 0)
        m_scroll->verticalScrollBar()->setValue(scrollTo);
    return consumed;
}

bool ContractEditorForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        // One wheel step moves the document by the wheel's delta in pixels.
        QScrollBar *bar = m_scroll->verticalScrollBar();
        // Replaces the default wheel step: the document moves by the raw delta, so a 120-unit
        // notch moves it 120 pixels.
        bar->setValue(bar->value() - static_cast<QWheelEvent *>(event)->angleDelta().y());
        return true;
    }
    if (event->type() == QEvent::Paint && watched->property("ruledRows").toBool()) {
        // Lines between the rows of a ruled box.
        auto *rows = static_cast<QWidget *>(watched);
        QPainter p(rows);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        const QLayout *layout = rows->layout();
        // A line is drawn after every row but the last, one pixel below the row, across the full
        // width; the outer frame closes the bottom.
        for (int i = 0; layout && i < layout->count() - 1; ++i) {
            const QRect r = layout->itemAt(i)->geometry();
            p.drawLine(0, r.bottom() + 1, rows->width(), r.bottom() + 1);
        }
        // Returns false so the paint event still reaches the widget.
        return false;
    }
    const QString control = controlOf(watched);
    // Objects that are not registered inputs fall through to the base filter.
    if (control.isEmpty())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus returning from window activation or a popup, such as the calendar, does not count
        // as entering the input.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_editor.entered(control);
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving is skipped while the window or a popup takes the focus, while a leave handler is
        // already running, and while the form closes. The handler may open a question that moves
        // the focus again.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || m_leaving || m_closing)
            break;
        m_leaving = true;
        const bool ok = m_editor.leaving(control);
        m_leaving = false;
        // The editor may have reformatted or rejected the value on leaving, so the widget is
        // redrawn from the editor's text.
        refresh(control);
        if (!ok) {
            // A bad date keeps the focus.
            QPointer<QWidget> w = static_cast<QWidget *>(watched);
            // Posted with a zero delay, so the focus is taken back after the current focus change
            // has finished. The QPointer skips the step if the widget has gone meanwhile.
            QTimer::singleShot(0, this, [w] {
                if (w)
                    w->setFocus(Qt::OtherFocusReason);
            });
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only Enter, Up and Down with no modifier are handled here; with Shift, Control or Alt
        // held they reach the widget as usual.
        const bool plainKey = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && plainKey) {
            int line = 0, lines = 0;
            if (auto *memo = qobject_cast<QPlainTextEdit *>(watched)) {
                // Lines are text blocks, that is paragraphs between breaks, not the wrapped lines
                // shown on screen.
                line = memo->textCursor().blockNumber();
                lines = memo->document()->blockCount();
            }
            const ContractEditor::KeyResult r = m_editor.enterPressed(control, line, lines);
            // The key is consumed unless the editor answers Ignore or NewLine.
            return applyKey(control, r.move, r.target, r.scrollTo);
        }
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && plainKey) {
            const auto *memo = qobject_cast<QPlainTextEdit *>(watched);
            const ContractEditor::KeyResult r = m_editor.arrowPressed(control, key->key() == Qt::Key_Up,
                                                                      memo ? memo->textCursor().blockNumber() : 0);
            return applyKey(control, r.move, r.target, r.scrollTo);
        }
        if (key->key() == Qt::Key_Escape) {
            // Escape is always consumed and handed to the editor, not to the input or the dialog.
            m_editor.escapePressed();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool ContractEditorForm::leaveFocused()
{
    const QString control = focusedControl();
    // With no registered input focused there is nothing to leave, and the caller goes on.
    if (control.isEmpty())
        return true;
    m_leaving = true;
    // Guarded like FocusOut, so a question opened by the leave handler does not start a second
    // leave.
    const bool ok = m_editor.leaving(control);
    m_leaving = false;
    refresh(control);
    return ok;
}

void ContractEditorForm::command(const std::function<void()> &run)
{
    // The focused input's leave handler runs first, as if the focus had moved to the button.
    if (!leaveFocused())
        return;
    // The buttons are refreshed after every command, since saving or loading can change which
    // documents may be used.
    run();
    refreshButtons();
}

void ContractEditorForm::keyPressEvent(QKeyEvent *event)
{
    // Escape at the dialog level goes to the editor, so QDialog's default never rejects the dialog
    // on its own.
    if (event->key() == Qt::Key_Escape) {
        m_editor.escapePressed();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ContractEditorForm::reject()
{
    // Once the editor has asked to close, the reject goes through; before that it runs the
    // editor's escape flow.
    if (m_closing) {
        QDialog::reject();
        return;
    }
    command([this] { m_editor.escapePressed(); });
}

void ContractEditorForm::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // The close is refused and handed to the exit flow. A real close comes later through
    // closeRequested, with m_closing set.
    event->ignore();
    command([this] { m_editor.exitClicked(); });
}

void ContractEditorForm::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = EditorPopupMenu();
    // No menu means the right click does nothing.
    if (!menu)
        return;
    menu->exec(event->globalPos());
    // The menu may have changed the office's particulars ("등록정보"): the broker block shows
    // them as they are now.
    m_editor.reloadOffice();
}
