// Test fixtures of the diary: fresh base and config folders, a scripted DiaryPort.
#pragma once
#include "diary/diarybook.h"

#include <QTemporaryDir>
#include <QtGlobal>

// Points DAVIVEDO_HOME and DAVIVEDO_CONFIG at fresh folders for the fixture's life.
class DiaryFolderFixture
{
public:
    DiaryFolderFixture()
        : m_oldHome(qgetenv("DAVIVEDO_HOME")), m_oldConfig(qgetenv("DAVIVEDO_CONFIG"))
    {
        qputenv("DAVIVEDO_HOME", base().toUtf8());
        qputenv("DAVIVEDO_CONFIG", config().toUtf8());
    }
    ~DiaryFolderFixture()
    {
        qputenv("DAVIVEDO_HOME", m_oldHome);
        qputenv("DAVIVEDO_CONFIG", m_oldConfig);
    }
    QString base() const { return m_dir.path() + QStringLiteral("/home/"); }
    QString config() const { return m_dir.path() + QStringLiteral("/config/"); }
    QString database() const { return base() + QStringLiteral("DATA/davivedo.db"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldConfig;
};

// Answers the range dialog from a script and records what it was shown and asked to print.
class ScriptedDiaryPort : public DiaryPort
{
public:
    std::optional<PrintRange> rangeAnswer; // nothing: the dialog was cancelled
    QStringList messages;
    QStringList errors;
    QStringList askedFor;                  // the shownDay of every range question
    QList<QList<DiaryEntry>> printed;

    void message(const QString &text) override { messages << text; }
    void error(const QString &text) override { errors << text; }
    std::optional<PrintRange> askPrintRange(const QString &shownDay) override
    {
        askedFor << shownDay;
        if (rangeAnswer && rangeAnswer->printFrom.isEmpty())
            return PrintRange{shownDay, shownDay};
        return rangeAnswer;
    }
    void printDays(const QList<DiaryEntry> &rows) override { printed << rows; }
};
