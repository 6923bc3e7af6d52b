// The Korean words for a data file the program could not open, or met damaged or unreachable
// while it works.
#include "data/database.h"

// Builds the damaged-file message: a fixed heading line, the file's path, the engine's text in
// parentheses, then advice on rebuilding the index or restoring a kept backup.
QString DamagedFileText(const QString &file, const QString &engineText)
{
    return QStringLiteral("자료 파일이 손상되어 자료를 읽거나 쓸 수 없습니다.\n%1\n(%2)\n\n"
                          "색인만 손상되었으면 \"인덱스 재생성\"으로 고칠 수 있습니다. "
                          "그래도 안 되면 『자료 복구』로 보관해 둔 자료를 되살리십시오.")
        .arg(file, engineText);
}

QString LostServerText(const QString &engineText)
{
    const QString text = QStringLiteral("사무실 서버에 연결할 수 없습니다. 서버 컴퓨터가 켜져 있는지, "
                                        "네트워크가 연결되어 있는지 확인하십시오. 서버가 다시 연결되면 "
                                        "프로그램이 저절로 다시 연결합니다.");
    // Any engine text goes last, on a line of its own in parentheses, the shape engineWords in
    // savefailure.cpp picks up: "timed out" gives the text, a newline and "(timed out)".
    return engineText.isEmpty() ? text : QStringLiteral("%1\n(%2)").arg(text, engineText);
}

QString Database::problemText(Problem problem, const QString &detail) const
{
    const QString file = filePath();
    // On a server connection, every problem except None and NewerSchema gets one message naming
    // the place and asking for its connection settings; NewerSchema goes on to the switch, which
    // names the place too.
    if (isServer() && problem != Problem::None && problem != Problem::NewerSchema)
        return QStringLiteral("사무실 서버의 자료를 열 수 없습니다.\n%1\n(%2)\n\n"
                              "서버 주소, 포트, 데이터베이스 이름, 사용자와 암호를 확인하십시오.")
            .arg(placeName(), detail);
    const QString restore = QStringLiteral("보관해 둔 자료가 있으면 『자료 복구』로 되살릴 수 있습니다.");
    // A damaged page met while opening has been put in words already (DamagedFileText): its
    // engine text and advice follow this problem's own heading.
    if ((problem == Problem::Damaged || problem == Problem::NotDatabase)
        && detail.startsWith(DamagedFileText(file, {}).section(QLatin1Char('\n'), 0, 0))) {
        const QString heading = problem == Problem::Damaged ? QStringLiteral("자료 파일이 손상되었습니다.")
                                                            : QStringLiteral("이 파일은 이 프로그램의 자료 파일이 아니거나 손상되었습니다.");
        return heading + QLatin1Char('\n') + detail.section(QLatin1Char('\n'), 1);
    }
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::NoFolder:
        // The folder, not the file, is named, since the file cannot be reached without it.
        return QStringLiteral("자료 폴더를 찾을 수 없습니다.\n%1\n\n자료가 있는 드라이브나 폴더가 연결되어 있는지 확인하십시오. %2")
            .arg(m_folder, restore);
    case Problem::NoFile:
        return QStringLiteral("자료 파일이 없습니다.\n%1\n\n자료 폴더가 바뀌었거나 파일이 지워졌습니다. %2").arg(file, restore);
    case Problem::EmptyFile:
        return QStringLiteral("자료 파일이 비어 있습니다.\n%1\n\n이 파일에는 계약서 자료가 없습니다. %2").arg(file, restore);
    case Problem::ReadOnly:
        return QStringLiteral("자료 파일에 쓸 수 없습니다(읽기 전용).\n%1\n\n"
                              "자료 파일과 자료 폴더의 쓰기 권한을 확인하십시오. 이대로는 저장할 수 없습니다.")
            .arg(file);
    case Problem::Damaged:
        return QStringLiteral("자료 파일이 손상되었습니다.\n%1\n(%2)\n\n"
                              "『자료 복구』로 보관해 둔 자료를 되살리십시오.")
            .arg(file, detail);
    case Problem::NotDatabase:
        return QStringLiteral("이 파일은 이 프로그램의 자료 파일이 아니거나 손상되었습니다.\n%1\n(%2)\n\n"
                              "『자료 복구』로 보관해 둔 자료를 되살리십시오.")
            .arg(file, detail);
    case Problem::NewerSchema:
        return QStringLiteral("이 자료 파일은 더 새로운 버전의 프로그램이 만든 것입니다.\n%1\n\n"
                              "프로그램을 새 버전으로 설치한 뒤 여십시오.")
            .arg(placeName());
    case Problem::Other:
        break;
    }
    // Problem::Other, and any value the switch does not name, gets the bare heading with path and
    // detail.
    return QStringLiteral("자료 파일을 열 수 없습니다.\n%1\n(%2)").arg(file, detail);
}
