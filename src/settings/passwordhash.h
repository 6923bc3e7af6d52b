// The program password is kept as a salted PBKDF2 hash, never as its text.
#pragma once
#include <QString>

// "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64 parts); an empty password gives "".
QString HashPassword(const QString &password);
// True when the typed text is the password the stored value was made from. A stored value that
// is not a hash (written by an older version) is compared as it stands. Letter case counts.
bool PasswordMatches(const QString &typed, const QString &stored);
// Empty or blank means that no password is set.
bool PasswordIsSet(const QString &stored);
