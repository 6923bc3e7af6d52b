// The commands of the main window, named by their handlers, and what each one opens.
#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class TTopMenu;

// One entry of a menu: a command, a separator (empty handler and text) or a submenu title
// (empty handler, with the entries that follow at depth + 1).
struct MenuEntry
{
    int depth;        // 0 a menu-bar title, 1 an item, 2 an item of a submenu
    QString text;
    QString handler;  // empty for titles and separators
};

const QList<MenuEntry> &MainMenuEntries();
// The main window's context menu (PopupMenu1) and the editors' context menu (PopupMenu2).
const QList<MenuEntry> &MainPopupEntries();
const QList<MenuEntry> &EditorPopupEntries();

struct ToolEntry
{
    QString hint;      // empty for a separator
    QString handler;
    QString icon;
};
const QList<ToolEntry> &ToolBarEntries();

struct PictureEntry
{
    QString name;      // EffImage1 ... EffImage12
    QString handler;
    QString caption;
    int motif;         // PictureMotif
};
const QList<PictureEntry> &PictureEntries();

// What each working command does; commands not listed here are shown disabled until the part of
// the program that serves them is built.
using CommandHandler = std::function<void(TTopMenu *window)>;
const QHash<QString, CommandHandler> &CommandHandlers();

// Starts Diary or Agenda; shows "외부프로그램 호출 실패!!!" when it cannot be started.
void StartOutsideProgramOrWarn(const QString &program);
