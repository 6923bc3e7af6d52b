/*
 * Builds the restore dialog: an explanation, the list of backups read from Shared().BackUpDir, an
 * all-tables check box and a two-column list of table groups taken from DataRestore::items(). The
 * tree rows and m_generations share one index, so the current row picks the generation that
 * chosenGeneration() returns. RestoreBtnClick() gathers the checked captions and the chosen
 * generation and hands them to DataRestore::run(), which reports progress through m_result; the
 * list is read again when that run kept a copy. m_busy is set around the run so that done()
 * ignores closing until it returns.
 */
#include "settings/restorescr.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "settings/datarestore.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// A label for the explanation; emphasised pieces are drawn bold in red.
QLabel *words(const QString &text, bool emphasised = false)
{
    auto *label = new QLabel(text);
    if (emphasised)
        label->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    return label;
}

// A line of the explanation made of plain and emphasised pieces.
QHBoxLayout *pieces(const QList<QPair<QString, bool>> &parts)
{
    // A spacing of 4 and a trailing stretch keep the pieces packed at the left, so they read as
    // one sentence.
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    for (const auto &[text, emphasised] : parts)
        row->addWidget(words(text, emphasised));
    row->addStretch();
    return row;
}
}  // namespace

TRestoreScr::TRestoreScr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TRestoreScr"));
    setWindowTitle(QStringLiteral("자료 복구(RESTORE)"));

    auto *about = new QGroupBox(QStringLiteral("자료복구(RESTORE)"));
    auto *aboutLayout = new QVBoxLayout(about);
    aboutLayout->addWidget(words(QStringLiteral("『자료보관』을 통하여 보관된 최종 자료를 가지고 복구를 합니다.")));
    aboutLayout->addWidget(words(QStringLiteral("아마도 자료보관을 가장 최근에 했다면 최근까지 복구를 할 수 있읍니")));
    aboutLayout->addLayout(pieces({{QStringLiteral("다. 그러므로 자료를"), false}, {QStringLiteral("자주"), true},
                                   {QStringLiteral("보관할 수록 자료손실의 피해를 "), false}, {QStringLiteral("최소화"), true},
                                   {QStringLiteral("할 수"), false}}));
    aboutLayout->addWidget(words(QStringLiteral("있읍니다.")));

    // The backups to choose from.
    auto *source = new QGroupBox(QStringLiteral("복구할 보관자료"));
    auto *sourceLayout = new QVBoxLayout(source);
    sourceLayout->addWidget(words(QStringLiteral("보관폴더 : ") + QDir::toNativeSeparators(Shared().BackUpDir)));
    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("BackupList"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("보관일시"), QStringLiteral("계약서"), QStringLiteral("구분")});
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 7);
    sourceLayout->addWidget(m_list);
    // Runs before the check boxes exist; with no folder given, refreshList() chooses the
    // generation offered first.
    refreshList();

    // Checked at start, which matches the item list being disabled below; the item boxes only
    // matter once this is cleared.
    m_everything = new QCheckBox(QStringLiteral("전체DATA 복구"));
    m_everything->setObjectName(QStringLiteral("AllCheck"));
    m_everything->setChecked(true);

    // Two columns, filled top to bottom as a two-column check list is.
    auto *list = new QFrame;
    list->setObjectName(QStringLiteral("CheckListBox1"));
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    list->setAutoFillBackground(true);
    list->setBackgroundRole(QPalette::Base);
    auto *grid = new QGridLayout(list);
    const QList<DataRestore::Item> &items = DataRestore::items();
    // Items fill columns of rows = (n + 1) / 2: with 5 items rows is 3, so items 0 to 2 fill
    // column 0 and items 3 and 4 fill rows 0 and 1 of column 1.
    const int rows = (items.size() + 1) / 2;
    for (int i = 0; i < items.size(); ++i) {
        auto *box = new QCheckBox(items[i].caption);
        box->setObjectName(items[i].caption);
        grid->addWidget(box, i % rows, i / rows);
        m_items << box;
    }
    list->setEnabled(false);

    m_result = new QLabel;
    m_result->setObjectName(QStringLiteral("ResultLabel"));
    m_result->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    m_result->setMinimumHeight(m_result->fontMetrics().height() + 6);

    auto *restoreBtn = new QPushButton(QStringLiteral("복구"));
    restoreBtn->setObjectName(QStringLiteral("RestoreBtn"));
    auto *closeBtn = new QPushButton(QStringLiteral("닫기"));
    closeBtn->setObjectName(QStringLiteral("CloseBtn"));
    restoreBtn->setAutoDefault(false);
    closeBtn->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_result, 1);
    buttons->addWidget(restoreBtn);
    buttons->addWidget(closeBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(source);
    layout->addWidget(m_everything);
    layout->addWidget(list);
    layout->addLayout(buttons);

    // clicked comes only from the user, not from setChecked(); checking disables the item list and
    // clears every item box, and clearing enables the list again.
    connect(m_everything, &QCheckBox::clicked, this, [this, list](bool checked) {
        list->setEnabled(!checked);
        everythingClicked(checked);
    });
    connect(restoreBtn, &QPushButton::clicked, this, &TRestoreScr::RestoreBtnClick);
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QCheckBox *TRestoreScr::itemBox(const QString &caption) const
{
    for (QCheckBox *box : m_items)
        if (box->text() == caption)
            return box;
    return nullptr;
}

QString TRestoreScr::resultText() const { return m_result->text(); }

void TRestoreScr::refreshList(const QString &folder)
{
    // The tree and m_generations are rebuilt together, so tree row n stands for m_generations[n].
    m_generations = BackupGenerations::list(Shared().BackUpDir);
    m_list->clear();
    // The newest backup is offered first; a copy kept before a restore only when asked for.
    int chosen = -1;
    for (int row = 0; row < m_generations.size(); ++row) {
        const BackupGenerations::Generation &generation = m_generations[row];
        const QString contracts = QStringLiteral("%1건").arg(QLocale(QLocale::Korean).toString(generation.contracts));
        auto *item = new QTreeWidgetItem(m_list, {BackupGenerations::momentText(generation.taken), contracts,
                                                  BackupGenerations::kindText(generation.kind)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(0, QDir::toNativeSeparators(generation.folder));
        if (generation.folder == folder)
            chosen = row;
    }
    // No listed generation matched `folder`, so the one BackupGenerations offers first is chosen.
    if (chosen < 0)
        chosen = BackupGenerations::offeredFirst(m_generations);
    // With nothing kept, one placeholder row is shown and the list is disabled; that row has no
    // generation, so chosenGeneration() returns nullptr for it.
    if (m_generations.isEmpty())
        new QTreeWidgetItem(m_list, {QStringLiteral("보관된 자료가 없읍니다.")});
    m_list->setEnabled(!m_generations.isEmpty());
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->resizeColumnToContents(column);
    chooseGeneration(chosen);
}

const BackupGenerations::Generation *TRestoreScr::chosenGeneration() const
{
    // indexOfTopLevelItem() gives -1 when there is no current item; the size check also turns away
    // the placeholder row.
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    return row >= 0 && row < m_generations.size() ? &m_generations[row] : nullptr;
}

void TRestoreScr::chooseGeneration(int row)
{
    if (row >= 0 && row < m_generations.size())
        m_list->setCurrentItem(m_list->topLevelItem(row));
}

void TRestoreScr::everythingClicked(bool checked)
{
    // Only checking clears the items; clearing this box leaves the item boxes for the user to
    // pick.
    if (checked)
        for (QCheckBox *box : std::as_const(m_items))
            box->setChecked(false);
}

void TRestoreScr::RestoreBtnClick()
{
    QStringList checked;
    for (QCheckBox *box : std::as_const(m_items))
        if (box->isChecked())
            checked << box->text();
    TDM *module = TDM::instance();
    if (!module) {
        ui().error(QStringLiteral("자료를 열 수 없읍니다."));
        return;
    }
    const BackupGenerations::Generation *chosen = chosenGeneration();
    if (!chosen) {
        ui().error(QStringLiteral("보관된 자료를 찾을수가 없읍니다. : ") + Shared().BackUpDir);
        return;
    }
    // Copied before the run: refreshList() below reassigns m_generations, which would leave
    // `chosen` pointing into replaced storage while its folder is still being read.
    const BackupGenerations::Generation from = *chosen;
    m_result->clear();
    // While set, done() refuses to close, so a close request arriving during the run leaves the
    // dialog open.
    m_busy = true;
    const DataRestore::Outcome outcome =
        DataRestore::run(*module, Shared().BackUpDir, from, checked, m_everything->isChecked(), [this](const QString &text) {
            m_result->setText(text);
            repaint();
        });
    m_busy = false;
    m_restored = outcome.restoredTables;
    // A copy kept before the restore is a new generation, so the folder is read again with the
    // restored generation still chosen.
    if (!outcome.keptCopy.isEmpty())
        refreshList(from.folder);
    // Otherwise the last progress text stays in the label.
    if (outcome.started && outcome.clean)
        m_result->setText(QStringLiteral("복구가 완료되었읍니다.!!!"));
}

void TRestoreScr::done(int result)
{
    if (!m_busy)  // the dialog stays until its restore is done
        QDialog::done(result);
}
