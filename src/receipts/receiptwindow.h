// What every receipt editor window shares: the office's screen colours and fonts (wording in
// bkcolor and bkfont, edits in fcolor and ffont, "一金" and "印" in 바탕체), the main window's
// place, the editors' context menu of the main window, rows of captions and edits, the way the
// keys move through the entries, and the button bar with the background switch.
#pragma once
#include "receipts/receiptcontroller.h"

#include <QObject>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QContextMenuEvent;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

void ApplyReceiptLook(QWidget *form, const QList<QLabel *> &captions, const QList<QLineEdit *> &edits,
                      const ReceiptSettings &settings);
void PlaceAtMainWindow(QWidget *form);
void ShowEditorPopup(QContextMenuEvent *event);

// A row of widgets side by side; a nullptr takes the spare width.
QHBoxLayout *ReceiptRow(std::initializer_list<QWidget *> widgets);

// Enter and Down move to the next enabled entry of the route, Up to the one before, as the
// office's forms always did; Tab follows the same order.
class EntryRoute : public QObject
{
    Q_OBJECT
public:
    using EnterHook = std::function<bool(QWidget *from)>;
    explicit EntryRoute(QObject *parent = nullptr) : QObject(parent) {}
    // `enter` may take Enter in an entry itself (the issue date's check) by answering true.
    void setRoute(const QList<QWidget *> &route, EnterHook enter = {});

    // The issue date's Enter: when the date is a real one (a message says what is wrong
    // otherwise), the focus goes on to `next`.
    static EnterHook IssueDateEnter(QLineEdit *date, QWidget *next);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveFocus(QWidget *from, int step);
    QList<QWidget *> m_route;
    EnterHook m_enter;
};

// The bottom bar: the group "영수증 배경" with its check box (when asked for) at the left, the
// buttons at the right.
class ReceiptButtonBar : public QWidget
{
    Q_OBJECT
public:
    explicit ReceiptButtonBar(bool backgroundSwitch);
    QCheckBox *background = nullptr;  // "IsReceiptBackground"
    QPushButton *add(const QString &name, const QString &text, const QString &hint = {});

private:
    QHBoxLayout *m_layout;
};
