// The office server's password of the run; see serverpassword.h.
#include "common/serverpassword.h"

#include <QHash>

namespace {
// One table for the whole run, built on first use and keyed by the location's display name; it
// only ever gains passwords that have connected.
QHash<QString, QString> &typedPasswords()
{
    static QHash<QString, QString> passwords;
    return passwords;
}
}  // namespace

namespace ServerPassword {

QString question(const DataLocation &location)
{
    return QStringLiteral("사무실 서버(%1)의 암호를 입력하십시오.").arg(location.displayName());
}

bool wanted(const QString &connectError)
{
    return connectError.contains(QLatin1String("no password supplied"))
           || connectError.contains(QLatin1String("password authentication failed"));
}

bool connect(const DataLocation &location, const std::function<QString(const QString &password)> &connect,
             const std::function<std::optional<QString>(const QString &question)> &ask, QString *error)
{
    const QString key = location.displayName();
    // The first try passes the password kept for this location, or an empty text when none was
    // typed yet this run.
    const QString failure = connect(typedPasswords().value(key));
    if (failure.isEmpty())
        return true;
    // Only a password failure puts the question; any other failure, or a cancelled question,
    // answers the first failure.
    const std::optional<QString> typed = wanted(failure) ? ask(question(location)) : std::nullopt;
    if (!typed) {
        *error = failure;
        return false;
    }
    if (const QString again = connect(*typed); !again.isEmpty()) {
        *error = again;
        return false;
    }
    // A password is kept only once it has connected, so a wrong answer is asked for again at the
    // next connect.
    typedPasswords().insert(key, *typed);
    return true;
}

}  // namespace ServerPassword
