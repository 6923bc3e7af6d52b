/*
 * Builds the settings dialog's pages once, as a nested list of pages, groups and controls, and
 * serves them to the dialog and to key lookups. The helper functions fill a SettingControl's
 * fields in declaration order (key, kind, captions, values, fallback, enabledBy, maximum), so each
 * kind sets only what it uses. SettingPages builds the list on its first call and keeps it for the
 * rest of the run. Because that list is never changed, the control pointers that
 * FindSettingControl and the dialog hold stay valid.
 */
#include "settings/settingpages.h"

namespace {
// A check box has one caption and no values, and it keeps the default maximum of 999. With no
// enabledBy it is always enabled.
SettingControl check(const char *key, const QString &caption, const char *enabledBy = "")
{
    return {QString::fromLatin1(key), SettingControlKind::Check, {caption}, {}, 0, QString::fromLatin1(enabledBy)};
}

// Captions and values pair up by index, so both lists must be the same length. fallback is the
// caption index shown when the stored value is not among the values. For example, moneydisp with
// fallback 2 shows "숫자" for an unknown value.
SettingControl choice(const char *key, const QStringList &captions, const QVariantList &values, int fallback,
                      const char *enabledBy = "")
{
    return {QString::fromLatin1(key), SettingControlKind::Choice, captions, values, fallback, QString::fromLatin1(enabledBy)};
}

// An empty note gives an empty caption list, so the dialog adds no label before the spin edit.
// maximum sets the edit's top; ServerPort passes 65535.
SettingControl spin(const char *key, const QString &note = {}, int maximum = 999, const char *enabledBy = "")
{
    return {QString::fromLatin1(key), SettingControlKind::Spin, note.isEmpty() ? QStringList{} : QStringList{note},
            {}, 0, QString::fromLatin1(enabledBy), maximum};
}

// Unlike spin, enabledBy comes before the note, so a text with a note but no enabling box passes
// "" first, as OrgDir does.
SettingControl text(const char *key, const char *enabledBy, const QString &note = {})
{
    return {QString::fromLatin1(key), SettingControlKind::Text, note.isEmpty() ? QStringList{} : QStringList{note},
            {}, 0, QString::fromLatin1(enabledBy)};
}

// The key holds an action name rather than a setting. The dialog connects the button by this name
// and stores nothing under it.
SettingControl button(const char *action, const QString &caption, const char *enabledBy)
{
    return {QString::fromLatin1(action), SettingControlKind::Button, {caption}, {}, 0, QString::fromLatin1(enabledBy)};
}

// Page order is tab order, and control order is row order within a group. Values keep the type
// written here, so moneydisp and won hold strings, space holds whole numbers, and Numeric and
// DataPlace hold booleans. Each enabledBy names the key of another control on the same page. For
// example, LogoBold follows Logo and SignatureText follows Signature. The server controls name
// DataPlace, which is a choice of false or true, so whether they are enabled is left to
// ProgramSettings::isEnabled.
QList<SettingPage> makePages()
{
    // Both captions serve LogoBold's two choices.
    const QString strong = QStringLiteral("진하게"), pale = QStringLiteral("엷게");
    return {
        {QStringLiteral("출력매수"),
         {{QStringLiteral("계약서"), {spin("contnum")}},
          {QStringLiteral("확인설명서"), {spin("confirmnum")}},
          {QStringLiteral("영수증"), {spin("receiptnum")}}}},
        {QStringLiteral("확인설명"),
         {{QStringLiteral("특약사항"), {check("memoload", QStringLiteral("특약사항 불러오기"))}},
          {QStringLiteral("확인설명서"), {check("spctocon", QStringLiteral("특약사항 불러오기"))}},
          {QStringLiteral("연속출력"), {check("autoprint", QStringLiteral("확인설명서 연속출력하기"))}}}},
        {QStringLiteral("Color"),
         {{QStringLiteral("PupUp"),
           {check("sheetpop", QStringLiteral("출력매수 설정화면 띄우기")),
            check("PrintPreview", QStringLiteral("인쇄 미리보기 화면 띄우기"))}},
          {QStringLiteral("Color"), {check("pcolor", QStringLiteral("Color 출력"))}},
          {QStringLiteral("Sound"), {check("Play", QStringLiteral("Sound 출력"))}}}},
        {QStringLiteral("도래일자"),
         {{QStringLiteral("도래일 알람"), {spin("arrival", QStringLiteral("잔금, 중도금 도래일 몇 일 전"))}},
          {QStringLiteral("자동보관(BackUp)"), {check("autobackup", QStringLiteral("DATA 자동보관하기(BackUp)"))}},
          {QStringLiteral("저장 메세지"), {check("msgdisp", QStringLiteral("저장 메세지 나타내기"))}}}},
        {QStringLiteral("금액표시"),
         {{QStringLiteral("금액표시"),
           {choice("moneydisp", {QStringLiteral("漢字"), QStringLiteral("한글"), QStringLiteral("숫자")},
                   {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 2)}},
          {QStringLiteral("금액입력단위"),
           {choice("won", {QStringLiteral("(만원)"), QStringLiteral("(천원)"), QStringLiteral("(원)")},
                   {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 2)}},
          {QStringLiteral("간격"),
           {choice("space", {QStringLiteral("붙임"), QStringLiteral("보통"), QStringLiteral("여유있게")}, {1, 2, 3}, 2)}}}},
        {QStringLiteral("  폼 "),
         {{QStringLiteral("Background Logo"),
           {check("Logo", QStringLiteral("로고 인쇄")),
            choice("LogoBold", {strong, pale}, {QStringLiteral("clGray"), QStringLiteral("clSilver")}, 1, "Logo")}},
          {QStringLiteral("테두리"), {check("contframe", QStringLiteral("테두리 출력"))}},
          {QStringLiteral("Data Font Size"),
           {choice("fontsize", {QStringLiteral("작은글씨"), QStringLiteral("큰글씨")}, {1, 2}, 1)}}}},
        {QStringLiteral("체크리스트"),
         {{QStringLiteral("체크리스트"), {check("nconf", QStringLiteral("체크리스트 작성(개정된 확인설명서)"))}},
          {QStringLiteral("체크표시"),
           {choice("Check", {QStringLiteral("√"), QStringLiteral("◆"), QStringLiteral("★"), QStringLiteral("■")},
                   {1, 2, 3, 4}, 3)}},
          {QStringLiteral("체크리스트 동의 문구"),
           {check("Signature", QStringLiteral("아래 문구에 동의 함.")), text("SignatureText", "Signature")}}}},
        {QStringLiteral("평방미터"),
         {{QStringLiteral("평방미터(㎡)"),
           {choice("Numeric", {QStringLiteral("숫자로 입력"), QStringLiteral("숫자/문자 혼용")}, {true, false}, 1)}},
          {QStringLiteral("단위환산"), {check("P2M", QStringLiteral("상호환산"))}}}},
        {QStringLiteral("계약서표지"),
         {{QStringLiteral("계약서표지"),
           {check("CoverPrint", QStringLiteral("계약서표지 출력")),
            choice("CoverPrintMode", {QStringLiteral("자동"), QStringLiteral("수동")}, {1, 2}, 0, "CoverPrint")}}}},
        // Where the office's data lives (DataLocation); the password is never kept here: libpq
        // reads ~/.pgpass, or the program asks once a run.
        {QStringLiteral("자료 위치"),
         {{QStringLiteral("자료 위치"),
           {choice("DataPlace", {QStringLiteral("내 컴퓨터"), QStringLiteral("사무실 서버")}, {false, true}, 0)}},
          {QStringLiteral("내 컴퓨터"), {text("OrgDir", "", QStringLiteral("자료 폴더"))}},
          {QStringLiteral("사무실 서버"),
           {text("ServerHost", "DataPlace", QStringLiteral("서버 주소")),
            spin("ServerPort", QStringLiteral("포트"), 65535, "DataPlace"),
            text("ServerDatabase", "DataPlace", QStringLiteral("데이터베이스")),
            text("ServerUser", "DataPlace", QStringLiteral("사용자")),
            button(TestConnectionAction, QStringLiteral("연결 시험"), "DataPlace"),
            button(CopyToServerAction, QStringLiteral("내 자료를 서버로 옮기기"), "DataPlace")}},
          {QStringLiteral("암호화(TLS)"),
           {choice("ServerSslMode",
                   {QStringLiteral("서버에 맞춤"), QStringLiteral("암호화 안 함"), QStringLiteral("암호화 필수"),
                    QStringLiteral("인증서 확인")},
                   {QStringLiteral("prefer"), QStringLiteral("disable"), QStringLiteral("require"),
                    QStringLiteral("verify-full")},
                   0, "DataPlace")}}}},
    };
}
}  // namespace

// A function-local static is built on the first call, and C++ makes that first build happen only
// once. The returned reference lives until the program ends.
const QList<SettingPage> &SettingPages()
{
    static const QList<SettingPage> pages = makePages();
    return pages;
}

// A linear search over every page, group and control that returns the first control whose key
// matches. Button action names can be found this way too. It returns nullptr for an unknown key.
const SettingControl *FindSettingControl(const QString &key)
{
    for (const SettingPage &page : SettingPages())
        for (const SettingGroup &group : page.groups)
            for (const SettingControl &control : group.controls)
                if (control.key == key)
                    return &control;
    return nullptr;
}

// The run of spaces after "동의자:" is part of the value itself.
QString DefaultSignatureText()
{
    return QStringLiteral("본 확인·설명서를 충분히 읽어보고 이에 동의함. 동의자:                     서명 또는 인");
}
