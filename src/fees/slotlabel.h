// A one-line label laid out in a fixed-pitch font whose blanks after each colon are slots for
// the inputs that go with it: in "보증금:           만원" the deposit edit sits where the
// blanks are. The text stays one label, blanks and all; each slot is as wide as its blanks
// plus the edit's frame, so a slot of eleven blanks holds eleven digits and commas.
#pragma once
#include <QList>
#include <QWidget>

class SlotLabel : public QWidget
{
    Q_OBJECT
public:
    // `inputs` take the slots in order; there must be one for each colon followed by blanks.
    SlotLabel(const QString &text, const QList<QWidget *> &inputs, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Piece
    {
        QString text;               // words, drawn as they are
        QWidget *input = nullptr;   // or the input in a slot of blanks
        int x = 0;
        int width = 0;
    };
    void placePieces();
    int rowHeight() const;

    QString m_text;
    QList<Piece> m_pieces;
};
