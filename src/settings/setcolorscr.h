// TSetColorScr ("계약서화면 글꼴 및 글꼴색상 변경"): a sample of the contract screen drawn in the
// office's entry and wording colours and fonts while they are chosen. "확인" stores them;
// "닫기" and Esc close without storing.
#pragma once
#include "settings/screencolors.h"

#include <QDialog>

class QLabel;
class QLineEdit;

class TSetColorScr : public QDialog
{
    Q_OBJECT
public:
    explicit TSetColorScr(QWidget *parent = nullptr);

    const ScreenColors &colors() const { return m_colors; }
    QList<QLineEdit *> sampleEdits() const { return m_edits; }
    QList<QWidget *> sampleWording() const { return m_wording; }

private:
    void apply();
    void choose(bool (ScreenColors::*step)());
    void OkBtnClick();

    ScreenColors m_colors;
    QList<QLineEdit *> m_edits;
    QList<QWidget *> m_wording;
};
