// Reading text that comes from outside: UTF-8 when valid, else CP949 (files of the old system).
#pragma once
#include <QByteArray>
#include <QString>

QString DecodeOutsideText(const QByteArray &bytes);
// Reads a whole text file; an unreadable file gives an empty text and ok = false.
QString ReadTextFile(const QString &path, bool *ok = nullptr);
// Writes a text file in UTF-8 atomically (a temporary file renamed into place).
bool WriteTextFile(const QString &path, const QString &text);
