/*
 * Turns a failed save into a Korean reason: the failure kind decides first, and only the Database
 * kind goes on to SQLite's result code, whose primary code chooses the words and whose extended
 * code sets duplicate keys apart from other constraints; where nothing plainer fits, the engine
 * text is kept as the detail.
 */
#include "data/savefailure.h"

#include <sqlite3.h>

namespace {
// The engine's own words at the end of a failure's text, in parentheses on a line of their own
// (see LostServerText); nothing when it has none.
QString engineWords(const QString &text)
{
    const QString last = text.section(QLatin1Char('\n'), -1);
    // "cannot connect\n(timeout)" gives "\n(timeout)", ready to follow the message's last
    // sentence; "cannot connect" alone gives empty text.
    return last.startsWith(QLatin1Char('(')) ? QLatin1Char('\n') + last : QString();
}
}  // namespace

QString SaveFailureReason(DataTable::Failure failure, int code, const QString &engineText)
{
    switch (failure) {
    case DataTable::Failure::Conflict:
        return engineText;
    case DataTable::Failure::Deleted:
        return QStringLiteral("이 자료는 다른 곳에서 삭제되었습니다.");
    case DataTable::Failure::Other:
        return QStringLiteral("저장할 수 없는 값이 있습니다. (%1)").arg(engineText);
    case DataTable::Failure::Unreachable:
        return QStringLiteral("사무실 서버에 연결할 수 없어 저장하지 못했습니다. 입력한 내용은 화면에 그대로 있습니다.\n"
                              "서버 컴퓨터와 네트워크를 확인하고, 서버가 다시 연결되면 다시 저장하십시오.%1")
            .arg(engineWords(engineText));
    case DataTable::Failure::NotStored:
        return QStringLiteral("자료가 저장되지 않았습니다. 자료를 받는 쪽(사무실 서버나 자료 파일)의 규칙이 "
                              "이 자료를 받아들이지 않았습니다. 입력한 내용은 화면에 그대로 있습니다.\n(%1)")
            .arg(engineText);
    case DataTable::Failure::Database:
        break;
    }
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, masks
    // to 19, SQLITE_CONSTRAINT.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("다른 프로그램이 자료를 쓰고 있어 기다렸지만 저장하지 못했습니다. 잠시 후 다시 저장하십시오.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return QStringLiteral("자료 파일에 쓸 수 없습니다. 자료 폴더와 파일의 쓰기 권한을 확인하십시오.");
    case SQLITE_FULL:
        return QStringLiteral("디스크 공간이 모자라 저장하지 못했습니다. 공간을 비운 뒤 다시 저장하십시오.");
    case SQLITE_IOERR:
        return QStringLiteral("디스크에 쓰는 중 오류가 났습니다. 디스크를 확인한 뒤 다시 저장하십시오.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return engineText;  // the damaged file named, and what to do (see DamagedFileText)
    case SQLITE_CONSTRAINT:
        // Only these two exact extended codes get the duplicate-number words; any other constraint
        // breaks to the generic message with the engine text.
        if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE)
            return QStringLiteral("같은 번호의 자료가 이미 있어 저장하지 못했습니다. 다시 저장하십시오.");
        break;
    default:
        break;
    }
    return QStringLiteral("자료를 저장하지 못했습니다. (%1)").arg(engineText);
}
