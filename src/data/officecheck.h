// The quick check of the office's data file (SQLite's quick check), on a connection and a thread
// of its own, started once the main window is up so that the start never waits for it: a file
// that fails it is told once, in Korean, with the file named and what to do. An office on the
// server is not checked by the program (the server keeps its own data whole).
#pragma once
#include "common/datalocation.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

class OfficeCheck : public QObject
{
    Q_OBJECT
public:
    // Starts the check of the location's data file. `failed` is called once, on the thread of
    // `parent`, when the file fails it; nothing is called when it passes. The check ends with
    // `parent` (stopped when it is still running).
    static OfficeCheck *start(const DataLocation &location, QObject *parent, std::function<void(const QString &text)> failed);
    ~OfficeCheck() override;

    // The check itself, on the caller's thread: empty when the file passes (or there is nothing
    // to check, or `stop` was set meanwhile), else what it found.
    static QString run(const DataLocation &location, const std::atomic_bool *stop = nullptr);

private:
    OfficeCheck(QObject *parent) : QObject(parent) {}
    std::thread m_thread;
    std::atomic_bool m_stop{false};
};

// Starts the check of the running program's office (the data module's) under `owner`: a file
// that fails it is told through Ui.
void StartOfficeCheck(QObject *owner);
