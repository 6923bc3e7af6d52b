// TFreeReceiptScr: the general receipt window ("영수증발행") with its two pages, "부동산영수증" and
// "일반영수증". It shows what its FreeReceiptController holds and forwards typing and clicks.
#pragma once
#include "fees/freereceiptcontroller.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class ReceiptFormView;

class TFreeReceiptScr : public QDialog
{
    Q_OBJECT
public:
    explicit TFreeReceiptScr(const ReceiptSettings &settings, QWidget *parent = nullptr);

    FreeReceiptController &controller() { return m_controller; }
    ReceiptFormView &view(FreeReceiptController::Page page) { return *m_views[page]; }

    QTabWidget *Pages = nullptr;
    QPushButton *PrintBtn = nullptr;
    QPushButton *EmptyReceipt = nullptr;
    QPushButton *ExitBtn = nullptr;
    QCheckBox *IsReceiptBackground = nullptr;

    void done(int result) override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWidget *buildRealEstatePage();
    QWidget *buildPlainPage();
    QWidget *buildButtons();
    // The order of the keys on each page.
    void setRoutes();
    // The title row with the copy note at its right, and the words row, alike on both pages.
    void addTitleAndWords(ReceiptFormView &view, QVBoxLayout *layout, const QString &note, const QString &payer,
                          const QString &amount, const QString &words, const QString &number);

    FreeReceiptController m_controller;
    ReceiptFormView *m_views[2];
    bool m_closed = false;
};

// Opens the general receipt modally (main menu, picture button, succession list).
void OpenFreeReceipt(QWidget *parent);
