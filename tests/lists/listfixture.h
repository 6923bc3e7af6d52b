// What the list tests share: a data module on a fresh data folder, rows made by the test, a
// recording document sink and a scripted Ui that writes into the same log.
#pragma once
#include "common/formregistry.h"
#include "common/formregistry.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "lists/listcontroller.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QtTest>

struct Office : OfficeFixture
{
    TDM &dm = OfficeFixture::dm();
    Office()
    {
        if (!ok())
            qFatal("%s", qPrintable(error()));
    }
    DataTable &contract() { return *dm.TB_Contract; }
    DataTable &info() { return *dm.TB_Info; }
    void setInfo(const QVariantMap &values) { storeInfo(values); }
};

// Appends and posts a row; returns its Recno.
inline int addRow(DataTable &table, const QVariantMap &values)
{
    if (!table.append())
        qFatal("append: %s", qPrintable(table.errorText()));
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!table.setValue(it.key(), it.value()))
            qFatal("set %s: %s", qPrintable(it.key()), qPrintable(table.errorText()));
    if (!table.post())
        qFatal("post: %s", qPrintable(table.errorText()));
    return table.recno();
}

// The Recno of every row the list shows, in its order.
inline QList<int> shownRecnos(ListController &c)
{
    QList<int> out;
    for (int r = 0; r < c.model().rowCount(); ++r)
        out << c.model().recordAt(r).recno();
    return out;
}

// A contract row with the usual identity fields.
inline int addContract(DataTable &table, QVariantMap values)
{
    const QVariantMap defaults{{QStringLiteral("ContName"), QStringLiteral("1")},
                               {QStringLiteral("Single"), QStringLiteral("S")},
                               {QStringLiteral("Offerkind"), QStringLiteral("아파트")},
                               {QStringLiteral("Contkind"), QStringLiteral("매매")},
                               {QStringLiteral("Confirm"), QStringLiteral("N")},
                               {QStringLiteral("Temp"), QStringLiteral("N")}};
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        if (!values.contains(it.key()))
            values.insert(it.key(), it.value());
    return addRow(table, values);
}

// Answers from a script and writes every question and message into a shared log, so the log
// reads questions and documents in the order they came.
class LoggingUi : public ScriptedUi
{
public:
    QStringList *log;
    LoggingUi(QStringList *shared, QStringList scripted = {}) : ScriptedUi(std::move(scripted)), log(shared) {}
    void message(const QString &text, const QString &caption) override
    {
        *log << QStringLiteral("message %1|%2").arg(caption, text);
        ScriptedUi::message(text, caption);
    }
    void error(const QString &text, const QString &caption) override
    {
        *log << QStringLiteral("error %1|%2").arg(caption, text);
        ScriptedUi::error(text, caption);
    }
    Answer askYesNoCancel(const QString &text, const QString &caption, DefaultButton defaultButton) override
    {
        *log << QStringLiteral("ask %1|%2").arg(caption, text);
        return ScriptedUi::askYesNoCancel(text, caption, defaultButton);
    }
    std::optional<int> askCopies(int copies) override
    {
        const std::optional<int> answer = ScriptedUi::askCopies(copies);
        *log << QStringLiteral("copies %1 -> %2").arg(copies).arg(answer ? QString::number(*answer) : QStringLiteral("cancel"));
        return answer;
    }
};

// Every form is there unless taken out; each print, open, choice and record is logged.
class RecordingSink : public DocumentSink
{
public:
    QStringList *log;
    QSet<QString> missing;  // forms that are not part of the program
    std::optional<KindChoice> choice;
    bool checklistSaver = true;
    bool contentSaver = true;
    bool printResult = true;
    std::function<void(const QString &form)> onOpen;

    explicit RecordingSink(QStringList *shared) : log(shared) {}
    bool canPrint(const QString &form) const override { return !missing.contains(form); }
    bool print(const QString &form, const QString &, int recno) override
    {
        *log << QStringLiteral("print %1 #%2 x%3").arg(form).arg(recno).arg(Shared().PrintCopies);
        return printResult;
    }
    bool canOpen(const QString &form) const override { return !missing.contains(form); }
    void open(const QString &form, const QString &, int recno) override
    {
        *log << QStringLiteral("open %1 #%2").arg(form).arg(recno);
        if (onOpen)
            onOpen(form);
    }
    bool canChoose(const QString &chooser) const override { return !missing.contains(chooser); }
    std::optional<KindChoice> choose(const QString &chooser) override
    {
        *log << QStringLiteral("choose %1").arg(chooser);
        return choice;
    }
    bool canSaveChecklist() const override { return checklistSaver; }
    bool saveChecklist(const QString &, int recno) override
    {
        *log << QStringLiteral("checklist #%1").arg(recno);
        return true;
    }
    bool canSaveContent() const override { return contentSaver; }
    bool saveContent(const FieldReader &row) override
    {
        *log << QStringLiteral("content #%1").arg(row(QStringLiteral("Recno")).toInt());
        return true;
    }
};
