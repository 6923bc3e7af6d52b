#include "diary/diarymessages.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {
std::function<void(const QString &)> &hook()
{
    static std::function<void(const QString &)> h;
    return h;
}

void show(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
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
    return qEnvironmentVariable("DAVIVEDO_UI") == QLatin1String("stderr");
}

void ShowDiaryMessage(QWidget *parent, const QString &text) { show(parent, text, QMessageBox::NoIcon); }
void ShowDiaryError(QWidget *parent, const QString &text) { show(parent, text, QMessageBox::Warning); }
void SetDiaryMessageHook(std::function<void(const QString &)> hook_) { hook() = std::move(hook_); }
