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
// Whether the command can be used here: it is served, and a command served by an outside
// program that does not come with this one (the schedule program) finds it installed.
bool CommandAvailable(const QString &handler);

// Starts Diary or Agenda; shows "외부프로그램 호출 실패!!!" when it cannot be started, or
// `whenMissing` (if given) when it is not installed at all.
void StartOutsideProgramOrWarn(const QString &program, const QString &whenMissing = {});

// What 일정관리(2) says when no schedule program is installed.
inline constexpr auto NoScheduleProgram = u"일정관리 프로그램이 설치되어 있지 않습니다.";
