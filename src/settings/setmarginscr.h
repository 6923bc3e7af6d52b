// TSetMarginScr ("여백 설정"): the four paper margins. "확 인" stores them and closes; "취 소"
// and Esc close; "기본값" shows and stores the usual margins at once, leaving the dialog open.
#pragma once
#include "settings/papermargins.h"

#include <QDialog>

class QSpinBox;

class TSetMarginScr : public QDialog
{
    Q_OBJECT
public:
    explicit TSetMarginScr(QWidget *parent = nullptr);

    PaperMargins margins() const;
    void showMargins(const PaperMargins &margins);

private:
    void OkBtnClick();
    void DefaultBtnClick();

    QSpinBox *m_top;
    QSpinBox *m_bottom;
    QSpinBox *m_left;
    QSpinBox *m_right;
};
