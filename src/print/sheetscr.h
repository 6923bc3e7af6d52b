// The copies prompt "출력매수": a spin box of 1 to 100 copies in large digits, 확인 and 취소.
#pragma once
#include <QDialog>
#include <optional>

class QSpinBox;

class TSheetScr : public QDialog
{
    Q_OBJECT
public:
    explicit TSheetScr(int copies, QWidget *parent = nullptr);
    int copies() const;
    QSpinBox *Sheet;

    // Shows the dialog; the copies on 확인, nothing on 취소 or when closed.
    static std::optional<int> ask(int copies, QWidget *parent = nullptr);
};
