/*
 * Splits its text at each run of blanks that follows a colon, giving pieces that alternate between
 * words and slots. The constructor pairs the slots with the inputs in order and makes the label
 * their parent. placePieces sets each piece's left edge and width from the font's metrics, adding
 * frame room for slots, and moves each input into its slot, centred in the row. A resize or font
 * change repeats that layout. paintEvent draws only the word pieces; the child inputs cover the
 * slots.
 */
#include "fees/slotlabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

namespace {
// Room an edit's frame takes around its text.
constexpr int FramePadding = 8;
}

SlotLabel::SlotLabel(const QString &text, const QList<QWidget *> &inputs, QWidget *parent)
    : QWidget(parent), m_text(text)
{
    // The lookbehind keeps the colon in the word before it and matches only the blanks: "보증금:
    // 만원" gives "보증금:", a slot of three blanks, then "만원".
    static const QRegularExpression slot(QStringLiteral("(?<=:) +"));
    int start = 0;
    int next = 0;
    for (auto it = slot.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The words between the previous slot and this one, which may be empty.
        m_pieces.append({text.mid(start, match.capturedStart() - start)});
        Q_ASSERT(next < inputs.size());
        // value() gives null when there are fewer inputs than slots; such a slot has no input and
        // is drawn as plain blanks.
        Piece input{match.captured(), inputs.value(next++)};
        if (input.input)
            input.input->setParent(this);
        m_pieces.append(input);
        start = match.capturedEnd();
    }
    Q_ASSERT(next == inputs.size());
    // The words after the last slot, possibly empty, always close the list.
    m_pieces.append({text.mid(start)});
    placePieces();
}

int SlotLabel::rowHeight() const
{
    // The row is at least one text line tall, and taller if any input's size hint is.
    int height = fontMetrics().height();
    for (const Piece &piece : m_pieces)
        if (piece.input)
            height = std::max(height, piece.input->sizeHint().height());
    return height;
}

void SlotLabel::placePieces()
{
    const QFontMetrics metrics = fontMetrics();
    const int height = rowHeight();
    int x = 0;
    for (Piece &piece : m_pieces) {
        piece.x = x;
        // A slot's width is its blanks' advance plus FramePadding; in a fixed-pitch font, eleven
        // blanks measure the same as eleven digits or commas.
        piece.width = metrics.horizontalAdvance(piece.text) + (piece.input ? FramePadding : 0);
        if (piece.input)
            piece.input->setGeometry(x, (height - piece.input->sizeHint().height()) / 2, piece.width,
                                     piece.input->sizeHint().height());
        x += piece.width;
    }
}

QSize SlotLabel::sizeHint() const
{
    int width = 0;
    const QFontMetrics metrics = fontMetrics();
    for (const Piece &piece : m_pieces)
        width += metrics.horizontalAdvance(piece.text) + (piece.input ? FramePadding : 0);
    return {width, rowHeight()};
}

void SlotLabel::resizeEvent(QResizeEvent *)
{
    // Positions depend only on the text and font, not the widget's width, so any extra width stays
    // empty at the right.
    placePieces();
}

void SlotLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        placePieces();
        // updateGeometry makes the layouts ask again for the new size hint.
        updateGeometry();
    }
}

void SlotLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Piece &piece : m_pieces) {
        if (piece.input)
            continue;
        style()->drawItemText(&painter, QRect(piece.x, 0, piece.width, height()),
                              Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), piece.text,
                              QPalette::WindowText);
    }
}
