/*
 * Shows modal Qt dialogs for the Ui port with Korean button texts. Each dialog is parented to
 * parentWidget(): the parent given, or else the window active at that moment. Each method turns
 * the dialog's result into the Ui's terms. A cancel becomes nullopt, -1, an empty text or
 * No/Cancel, depending on the method. InstallProgramUi picks either this object or the default
 * port, from DAVIVEDO_UI.
 */
#include "widgets/messageboxui.h"

#include "print/sheetscr.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

QWidget *MessageBoxUi::parentWidget() const
{
    // The active window is looked up at each call; when there is none the dialog opens as a
    // top-level window.
    return m_parent ? m_parent : QApplication::activeWindow();
}

static void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &caption)
{
    // NoButton so that the one Korean OK button is the only button.
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole);
    box.exec();
}

void MessageBoxUi::message(const QString &text, const QString &caption)
{
    showBox(parentWidget(), QMessageBox::Information, text, caption);
}

void MessageBoxUi::error(const QString &text, const QString &caption)
{
    showBox(parentWidget(), QMessageBox::Warning, text, caption);
}

// The question text is shown as given: its leading blanks and trailing "???" are part of it.
static Ui::Answer ask(QWidget *parent, const QString &text, const QString &caption, bool withCancel,
                      Ui::DefaultButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QAbstractButton *yes = box.addButton(QStringLiteral("예"), QMessageBox::YesRole);
    QAbstractButton *no = box.addButton(QStringLiteral("아니오"), QMessageBox::NoRole);
    QAbstractButton *cancel = withCancel ? box.addButton(QStringLiteral("취소"), QMessageBox::RejectRole) : nullptr;
    // addButton with a text makes a QPushButton, so the cast holds; the default is Yes unless
    // DefaultNo was asked.
    box.setDefaultButton(static_cast<QPushButton *>(defaultButton == Ui::DefaultNo ? no : yes));
    // Escape or closing the box counts as Cancel when there is one, otherwise as No.
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes)
        return Ui::Yes;
    if (box.clickedButton() == no)
        return Ui::No;
    // A box without Cancel never answers Cancel, so callers of askYesNo only see Yes or No.
    return withCancel ? Ui::Cancel : Ui::No;
}

Ui::Answer MessageBoxUi::askYesNo(const QString &text, const QString &caption, DefaultButton defaultButton)
{
    return ask(parentWidget(), text, caption, false, defaultButton);
}

Ui::Answer MessageBoxUi::askYesNoCancel(const QString &text, const QString &caption, DefaultButton defaultButton)
{
    return ask(parentWidget(), text, caption, true, defaultButton);
}

std::optional<int> MessageBoxUi::askCopies(int copies)
{
    // The copies question is the print sheet's own dialog, parented like the others.
    return TSheetScr::ask(copies, parentWidget());
}

std::optional<QString> MessageBoxUi::askText(const QString &prompt, const QString &initial, bool secret,
                                             const QString &caption)
{
    QInputDialog dialog(parentWidget());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("확인"));
    dialog.setCancelButtonText(QStringLiteral("취소"));
    // Cancel or closing gives nullopt; an accepted empty field gives an empty string, which is a
    // different answer.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

int MessageBoxUi::askChoice(const QString &text, const QStringList &choices, int defaultChoice, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parentWidget());
    QList<QAbstractButton *> buttons;
    for (const QString &choice : choices)
        buttons << box.addButton(choice, QMessageBox::ActionRole);
    // value() gives nullptr for an index out of range, so a defaultChoice of -1 or past the end
    // sets no default.
    if (QAbstractButton *preferred = buttons.value(defaultChoice))
        box.setDefaultButton(static_cast<QPushButton *>(preferred));
    box.exec();
    // -1 when the clicked button is none of the choices.
    return int(buttons.indexOf(box.clickedButton()));
}

int MessageBoxUi::chooseItem(const QString &prompt, const QStringList &items, int current, const QString &caption)
{
    QInputDialog dialog(parentWidget());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    // An index out of range leaves the dialog on its first item.
    if (current >= 0 && current < items.size())
        dialog.setTextValue(items.at(current));
    dialog.setOkButtonText(QStringLiteral("확인"));
    dialog.setCancelButtonText(QStringLiteral("취소"));
    dialog.setMinimumWidth(480);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // Found by text, so with duplicate items the first index is returned: in {"A","B","A"},
    // picking the third gives 0.
    return int(items.indexOf(dialog.textValue()));
}

QString MessageBoxUi::chooseOpenFile(const QString &caption, const QString &folder, const QString &filter)
{
    // An empty string means the person cancelled.
    return QFileDialog::getOpenFileName(parentWidget(), caption, folder, filter);
}

QString MessageBoxUi::chooseSaveFile(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getSaveFileName(parentWidget(), caption, folder, filter);
}

QString MessageBoxUi::chooseFolder(const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parentWidget(), caption, folder);
}

std::optional<QColor> MessageBoxUi::chooseColor(const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parentWidget());
    // The dialog gives an invalid colour on cancel, which becomes nullopt.
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

std::optional<QFont> MessageBoxUi::chooseFont(const QFont &initial)
{
    // An office name such as "바탕" is no installed family, and the dialog would open on its
    // first entry; it opens on the face that actually draws the font instead.
    QFont shown = initial;
    // QFontInfo names the family that actually draws the font, which the dialog's list contains.
    shown.setFamily(QFontInfo(initial).family());
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, shown, parentWidget());
    return ok ? std::optional<QFont>(chosen) : std::nullopt;
}

void InstallProgramUi()
{
    // Static, so the pointer handed to setUi stays valid for the rest of the program.
    static MessageBoxUi boxes;
    if (qEnvironmentVariable("DAVIVEDO_UI") == QLatin1String("stderr"))
        setUi(nullptr);  // the default port prints to stderr
    else
        setUi(&boxes);
}
