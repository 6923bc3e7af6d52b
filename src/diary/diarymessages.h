// The diary's message boxes (caption "일일업무"). With DAVIVEDO_UI=stderr the texts go to standard
// error instead, so a scripted run never waits on a box; tests can catch them with a hook.
#pragma once
#include <QString>
#include <functional>
#include <optional>

class QWidget;

inline constexpr auto DiaryCaption = "일일업무";

void ShowDiaryMessage(QWidget *parent, const QString &text);
void ShowDiaryError(QWidget *parent, const QString &text);
// True when DAVIVEDO_UI=stderr asks for scripted runs (no boxes, default answers).
bool DiaryScriptedRun();
// Receives every text instead of a box while set; an empty function removes it.
void SetDiaryMessageHook(std::function<void(const QString &)> hook);

// Asks for a password (the office server's), its letters hidden; nothing when cancelled. A
// scripted run prints the question and cancels; tests answer through the hook.
std::optional<QString> AskDiaryPassword(QWidget *parent, const QString &question);
// Answers every password question instead of a box while set; an empty function removes it.
void SetDiaryPasswordHook(std::function<std::optional<QString>(const QString &)> hook);
