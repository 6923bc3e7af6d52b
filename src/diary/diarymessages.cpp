/*
 * Sends each diary message and password question to the first of three places that applies: a test
 * hook when one is set, standard error for a scripted run, and otherwise a modal Qt dialog under
 * the diary caption. The hooks live in function-local statics, created on first use and kept until
 * the program ends.
 */
#include "diary/diarymessages.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {
std::function<void(const QString &)> &hook()
{
    static std::function<void(const QString &)> h;
    return h;
}

std::function<std::optional<QString>(const QString &)> &passwordHook()
{
    static std::function<std::optional<QString>(const QString &)> h;
    return h;
}

void show(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    // A set hook takes the text even during a scripted run.
    if (hook()) {
        hook()(text);
        return;
    }
    if (DiaryScriptedRun()) {
        std::fprintf(stderr, "%s: %s\n", DiaryCaption, text.toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    QMessageBox box(icon, QString::fromUtf8(DiaryCaption), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("확인"));
    box.exec();
}
}

bool DiaryScriptedRun()
{
    // Only the exact value "stderr" counts; unset or any other value means real boxes.
    return qEnvironmentVariable("DAVIVEDO_UI") == QLatin1String("stderr");
}

void ShowDiaryMessage(QWidget *parent, const QString &text) { show(parent, text, QMessageBox::NoIcon); }
void ShowDiaryError(QWidget *parent, const QString &text) { show(parent, text, QMessageBox::Warning); }
void SetDiaryMessageHook(std::function<void(const QString &)> hook_) { hook() = std::move(hook_); }

std::optional<QString> AskDiaryPassword(QWidget *parent, const QString &question)
{
    if (passwordHook())
        return passwordHook()(question);
    if (DiaryScriptedRun()) {
        std::fprintf(stderr, "%s: %s\n", DiaryCaption, question.toUtf8().constData());
        std::fflush(stderr);
        // A scripted run answers as if the question were cancelled.
        return std::nullopt;
    }
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QString::fromUtf8(DiaryCaption));
    dialog.setLabelText(question);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setOkButtonText(QStringLiteral("확인"));
    dialog.setCancelButtonText(QStringLiteral("취소"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted dialog returns its text even when it is empty, which callers can tell apart from
    // a cancel.
    return dialog.textValue();
}

void SetDiaryPasswordHook(std::function<std::optional<QString>(const QString &)> hook_) { passwordHook() = std::move(hook_); }
