/*
 * Declares the main window's menu bar, context menus, tool bar and picture buttons as static
 * tables whose entries name commands by handler string, and maps those strings to the code that
 * runs them. Each table is built on its function's first call, and the same object is returned
 * afterwards. A handler string with no entry in CommandHandlers, such as N91Click or cc, makes
 * CommandAvailable false. The schedule command is available only while its outside program can be
 * found.
 */
#include "app/commands.h"

#include "app/aboutscr.h"
#include "app/calculator.h"
#include "app/linklabel.h"
#include "app/pictures.h"
#include "app/topmenu.h"
#include "common/outsideprogram.h"
#include "fees/feecalcscr.h"
#include "fees/feereceiptscr.h"
#include "fees/freereceiptscr.h"
#include "lists/contractlist.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "print/printersetscr.h"
#include "settings/backupscr.h"
#include "settings/indexrebuild.h"
#include "settings/registerscr.h"
#include "settings/restorescr.h"
#include "settings/setcolorscr.h"
#include "settings/setmarginscr.h"
#include "settings/setpasswordscr.h"
#include "settings/settingscr.h"


// Returns a reference to a function-local static, which C++ initializes once even if first called
// from several threads, so callers may hold the reference.
const QList<MenuEntry> &MainMenuEntries()
{
    // Order carries the structure: a depth-0 entry opens a menu-bar title and the depth-1 entries
    // after it fill that menu. Depth-2 entries belong to the depth-1 entry above them that has
    // text but no handler (기타계약서 here). An entry with neither text nor handler is a separator.
    static const QList<MenuEntry> entries = {
        {0, QStringLiteral("파 일(&1)"), {}},
        {1, QStringLiteral("홈페이지접속(&1)"), QStringLiteral("HomePageClick")},
        {1, QStringLiteral("E-mail 보내기(&2)"), QStringLiteral("EmailClick")},
        {1, {}, {}},
        {1, QStringLiteral("프린터설정(&3)"), QStringLiteral("SUBMPrintSetClick")},
        {1, {}, {}},
        {1, QStringLiteral("종 료(&4)"), QStringLiteral("SUBMquitClick")},
        {0, QStringLiteral("계약서(&2)"), {}},
        {1, QStringLiteral("아파트/reredi(&1)"), QStringLiteral("SUBMaptClick")},
        {1, QStringLiteral("아파트분양권계약서(&2)"), QStringLiteral("SUBMTranserClick")},
        {1, QStringLiteral("부동산권리양도계약서(&3)"), QStringLiteral("SUBMRightMoveClick")},
        {1, QStringLiteral("점포매매계약서(&4)"), QStringLiteral("N8Click")},
        {1, QStringLiteral("일반/전속중개계약서(&5)"), QStringLiteral("N91Click")},
        {1, QStringLiteral("토지매매계약서(&6)"), QStringLiteral("N13Click")},
        {1, QStringLiteral("상가/점포임대차계약서(&7)"), QStringLiteral("N16Click")},
        {1, QStringLiteral("기타계약서(&8)"), {}},
        {2, QStringLiteral("표준계약서(&1)"), QStringLiteral("N12Click")},
        {2, QStringLiteral("부동산컨설팅계약서(&2)"), QStringLiteral("SUBMConsultClick")},
        {2, QStringLiteral("부동산교환계약서(&3)"), QStringLiteral("cc")},
        {2, QStringLiteral("권리의무승계계약서(&4)"), QStringLiteral("SUBMSuccessClick")},
        {2, QStringLiteral("가계약서(&5)"), QStringLiteral("N27Click")},
        {0, QStringLiteral("자료관리(&3)"), {}},
        {1, QStringLiteral("자료 보관(&1)"), QStringLiteral("SUBMDATASaveClick")},
        {1, QStringLiteral("자료 복구(&2)"), QStringLiteral("SUBMDATARestoreClick")},
        {1, QStringLiteral("인덱스 재생성(&3)"), QStringLiteral("N25Click")},
        {0, QStringLiteral("기능(&4)"), {}},
        {1, QStringLiteral("색상/글꼴변경(&1)"), QStringLiteral("SUBMSetColorClick")},
        {1, QStringLiteral("전자계산기(&2)"), QStringLiteral("N7Click")},
        {0, QStringLiteral("중개수수료(&5)"), {}},
        {1, QStringLiteral("수수료계산(&1)"), QStringLiteral("SUBMFeeCalcClick")},
        {1, QStringLiteral("수수료영수증(&2)"), QStringLiteral("N6Click")},
        {1, QStringLiteral("영수증발행(&3)"), QStringLiteral("SUBMFeeReceiptClick")},
        {0, QStringLiteral("등록정보(&6)"), {}},
        {1, QStringLiteral("등록정보(&1)"), QStringLiteral("SUBMRegClick")},
        {1, QStringLiteral("환경설정(&2)"), QStringLiteral("SUBMSetConfigClick")},
        {1, QStringLiteral("비밀번호설정(&3)"), QStringLiteral("SUBMSetPasswordClick")},
        {1, QStringLiteral("용지여백설정(&4)"), QStringLiteral("SUBMSetMarginClick")},
        {0, QStringLiteral("일정관리(&7)"), {}},
        {1, QStringLiteral("일일업무(&1)"), QStringLiteral("N15Click")},
        {1, QStringLiteral("일정관리(&2)"), QStringLiteral("N14Click")},
        {0, QStringLiteral("Davivedo란(&8)"), {}},
        {1, QStringLiteral("Davivedo란...(&1)"), QStringLiteral("SUBMAboutClick")},
    };
    return entries;
}

// Reuses the main menu's handler strings with accelerators numbered for this popup.
const QList<MenuEntry> &MainPopupEntries()
{
    // A flat list: every entry is at depth 1, with separators between groups.
    static const QList<MenuEntry> entries = {
        {1, QStringLiteral("등록정보(&1)"), QStringLiteral("SUBMRegClick")},
        {1, {}, {}},
        {1, QStringLiteral("환경설정(&2)"), QStringLiteral("SUBMSetConfigClick")},
        {1, QStringLiteral("비밀번호설정(&3)"), QStringLiteral("SUBMSetPasswordClick")},
        {1, QStringLiteral("색상/글꼴변경(&4)"), QStringLiteral("SUBMSetColorClick")},
        {1, QStringLiteral("용지여백설정(&5)"), QStringLiteral("SUBMSetMarginClick")},
        {1, {}, {}},
        {1, QStringLiteral("홈페이지접속(&7)"), QStringLiteral("HomePageClick")},
        {1, QStringLiteral("편지보내기(&8)"), QStringLiteral("EmailClick")},
        {1, {}, {}},
        {1, QStringLiteral("Davivedo란...(&9)"), QStringLiteral("SUBMAboutClick")},
    };
    return entries;
}

const QList<MenuEntry> &EditorPopupEntries()
{
    // Uses the same handler strings as the main popup, so each command opens the same dialog from
    // an editor; 환경설정 and 색상/글꼴변경 are left out.
    static const QList<MenuEntry> entries = {
        {1, QStringLiteral("등록정보(&1)"), QStringLiteral("SUBMRegClick")},
        {1, {}, {}},
        {1, QStringLiteral("비밀번호설정(&2)"), QStringLiteral("SUBMSetPasswordClick")},
        {1, QStringLiteral("용지여백설정(3)"), QStringLiteral("SUBMSetMarginClick")},
        {1, {}, {}},
        {1, QStringLiteral("홈페이지접속(&4)"), QStringLiteral("HomePageClick")},
        {1, QStringLiteral("편지보내기(&5)"), QStringLiteral("EmailClick")},
        {1, {}, {}},
        {1, QStringLiteral("Davivedo란...(&6)"), QStringLiteral("SUBMAboutClick")},
    };
    return entries;
}

// Tool buttons carry a hint instead of menu text, and their handlers are the same strings the
// menus use.
const QList<ToolEntry> &ToolBarEntries()
{
    // The third field names the icon; an entry with all three fields empty is a separator.
    static const QList<ToolEntry> entries = {
        {QStringLiteral("일일업무"), QStringLiteral("N15Click"), QStringLiteral("diary")},
        {QStringLiteral("일정관리"), QStringLiteral("N14Click"), QStringLiteral("agenda")},
        {{}, {}, {}},
        {QStringLiteral("글꼴/색상바꾸기"), QStringLiteral("SUBMSetColorClick"), QStringLiteral("color")},
        {QStringLiteral("환경설정"), QStringLiteral("SUBMSetConfigClick"), QStringLiteral("settings")},
        {{}, {}, {}},
        {QStringLiteral("자료보관"), QStringLiteral("SUBMDATASaveClick"), QStringLiteral("backup")},
        {QStringLiteral("자료복구"), QStringLiteral("SUBMDATARestoreClick"), QStringLiteral("restore")},
        {{}, {}, {}},
        {QStringLiteral("비밀번호설정"), QStringLiteral("SUBMSetPasswordClick"), QStringLiteral("password")},
        {QStringLiteral("전자계산기"), QStringLiteral("N7Click"), QStringLiteral("calculator")},
    };
    return entries;
}

const QList<PictureEntry> &PictureEntries()
{
    // Each picture button has a fixed object name, a command and a caption, and its motif is
    // stored as the int value of a PictureMotif enumerator. N26Click has no handler, so
    // CommandAvailable is false for that picture's command.
    static const QList<PictureEntry> entries = {
        {QStringLiteral("EffImage1"), QStringLiteral("SUBMaptClick"), QStringLiteral("아파트/부동산"), int(PictureMotif::Apartment)},
        {QStringLiteral("EffImage2"), QStringLiteral("SUBMTranserClick"), QStringLiteral("분양권"), int(PictureMotif::Ticket)},
        {QStringLiteral("EffImage3"), QStringLiteral("N8Click"), QStringLiteral("점포매매"), int(PictureMotif::Store)},
        {QStringLiteral("EffImage4"), QStringLiteral("SUBMRightMoveClick"), QStringLiteral("권리양도"), int(PictureMotif::Handshake)},
        {QStringLiteral("EffImage5"), QStringLiteral("SUBMSuccessClick"), QStringLiteral("권리의무승계"), int(PictureMotif::Scroll)},
        {QStringLiteral("EffImage6"), QStringLiteral("N16Click"), QStringLiteral("상가임대차"), int(PictureMotif::Shop)},
        {QStringLiteral("EffImage7"), QStringLiteral("cc"), QStringLiteral("부동산교환"), int(PictureMotif::Exchange)},
        {QStringLiteral("EffImage8"), QStringLiteral("N13Click"), QStringLiteral("토지매매"), int(PictureMotif::Land)},
        {QStringLiteral("EffImage9"), QStringLiteral("N91Click"), QStringLiteral("중개계약서"), int(PictureMotif::Mandate)},
        {QStringLiteral("EffImage10"), QStringLiteral("SUBMConsultClick"), QStringLiteral("컨설팅"), int(PictureMotif::Consulting)},
        {QStringLiteral("EffImage11"), QStringLiteral("N26Click"), QStringLiteral("자료조사서"), int(PictureMotif::Survey)},
        {QStringLiteral("EffImage12"), QStringLiteral("SUBMFeeReceiptClick"), QStringLiteral("영수증발행"), int(PictureMotif::Receipt)},
    };
    return entries;
}

void StartOutsideProgramOrWarn(const QString &program, const QString &whenMissing)
{
    // If a missing-program message is given and the program cannot be found, that message is shown
    // and no start is attempted. Without one, a missing program just fails to start and gets the
    // generic failure message.
    if (!whenMissing.isEmpty() && FindOutsideProgram(program).isEmpty())
        ui().message(whenMissing);
    else if (!StartOutsideProgram(program))
        ui().message(QStringLiteral("외부프로그램 호출 실패!!!"));
}

// The schedule program does not come with the office program (the deadlines calendar will take
// its place): its command is on only where one is installed.
static const QString ScheduleCommand = QStringLiteral("N14Click");
// Searched for both in CommandAvailable and when its command runs.
static const QString ScheduleProgram = QStringLiteral("Agenda");

bool CommandAvailable(const QString &handler)
{
    // Any string not in the table, an empty one included, is unavailable.
    if (!CommandHandlers().contains(handler))
        return false;
    // FindOutsideProgram is called on each check, and its result is not kept here.
    return handler != ScheduleCommand || !FindOutsideProgram(ScheduleProgram).isEmpty();
}

template <typename Dialog>
static void openModal(TTopMenu *window)
{
    // The dialog lives on the stack with the window as parent. exec blocks until it closes, and it
    // is destroyed on return, so each opening builds a new dialog.
    Dialog dialog(window);
    dialog.exec();
}

const QHash<QString, CommandHandler> &CommandHandlers()
{
    // Each handler gets the main window so it can parent dialogs to it or act on it; handlers that
    // do not use it leave the parameter unnamed.
    static const QHash<QString, CommandHandler> handlers = {
        {QStringLiteral("HomePageClick"), [](TTopMenu *) { OpenMakerHomePage(); }},
        {QStringLiteral("EmailClick"), [](TTopMenu *) { OpenMakerMail(); }},
        {QStringLiteral("SUBMPrintSetClick"), openModal<TPrinterSetScr>},
        {QStringLiteral("SUBMquitClick"), [](TTopMenu *window) { window->close(); }},
        {QStringLiteral("N7Click"), openModal<CalculatorDialog>},
        {QStringLiteral("N15Click"), [](TTopMenu *) { StartOutsideProgramOrWarn(QStringLiteral("Diary")); }},
        {ScheduleCommand, [](TTopMenu *) {
             // The message is a UTF-16 literal, hence fromUtf16.
             StartOutsideProgramOrWarn(ScheduleProgram, QString::fromUtf16(NoScheduleProgram));
         }},
        {QStringLiteral("SUBMAboutClick"), openModal<TAboutScr>},
        {QStringLiteral("SUBMSetPasswordClick"), openModal<TSetPasswordScr>},
        {QStringLiteral("SUBMRegClick"), openModal<TRegisterScr>},
        {QStringLiteral("SUBMSetConfigClick"), openModal<TSettingScr>},
        {QStringLiteral("SUBMSetColorClick"), openModal<TSetColorScr>},
        {QStringLiteral("SUBMSetMarginClick"), openModal<TSetMarginScr>},
        {QStringLiteral("SUBMDATASaveClick"), openModal<TBackupScr>},
        {QStringLiteral("SUBMDATARestoreClick"), [](TTopMenu *window) {
             TRestoreScr dialog(window);
             dialog.exec();
             // Runs after the dialog closes, whether or not anything was restored.
             window->refreshOfficePanel();
         }},
        {QStringLiteral("N25Click"), [](TTopMenu *) {
             // With no data-module instance the command does nothing and shows nothing.
             if (TDM *module = TDM::instance())
                 RebuildIndexes(*module);
         }},
        {QStringLiteral("SUBMFeeCalcClick"), [](TTopMenu *window) { OpenFeeCalculator(window); }},
        {QStringLiteral("N6Click"), [](TTopMenu *window) { OpenFeeReceipt(window); }},
        {QStringLiteral("SUBMFeeReceiptClick"), [](TTopMenu *window) { OpenFreeReceipt(window); }},
        {QStringLiteral("SUBMaptClick"), [](TTopMenu *window) { OpenContractList(window); }},
        {QStringLiteral("SUBMTranserClick"), [](TTopMenu *window) { OpenFamilyList(TransferListDescription(), window); }},
        {QStringLiteral("SUBMRightMoveClick"), [](TTopMenu *window) { OpenFamilyList(RightMoveListDescription(), window); }},
        {QStringLiteral("N8Click"), [](TTopMenu *window) { OpenFamilyList(StoreListDescription(), window); }},
    };
    return handlers;
}
