// A picture button of the main window: shows its drawn face, highlighted while the mouse is over
// it, and triggers its command.
#pragma once
#include "app/pictures.h"

#include <QToolButton>

class PictureButton : public QToolButton
{
    Q_OBJECT
public:
    PictureButton(PictureMotif motif, const QString &caption, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {120, 96}; }
    bool highlighted() const { return m_highlighted; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    PictureMotif m_motif;
    QString m_caption;
    bool m_highlighted = false;
    // The faces shown so far (plain, highlighted) for the size and density they were made for:
    // a paint asks for a face only when the button's size or screen changed, and a face kept
    // from an earlier start is read instead of drawn.
    QImage m_faces[2];
};
