/*
 * Builds the settings dialog from SettingPages(): one tab per page, or only the page named in
 * m_onlyPage, and one row per control made by buildControl. Each row is recorded in m_bound
 * together with a pointer to its static SettingControl. values() and setValues() translate between
 * those widgets and a map keyed by setting name, and updateEnabled re-judges every control each
 * time a check box or radio button changes. OkBtnClick checks the data place, tests a new server
 * unless the last "연결 시험" already reached it, then saves through ProgramSettings. The place page's
 * two buttons test a server and copy the local data file onto it.
 */
#include "settings/settingscr.h"

#include "common/inistore.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "data/officedata.h"

#include "settings/datamove.h"
#include "settings/programsettings.h"
#include "settings/settingpages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// It must equal the page title in SettingPages exactly, because the constructor matches onlyPage
// against titles by plain string comparison.
QString TSettingScr::placePage() { return QStringLiteral("자료 위치"); }

TSettingScr::TSettingScr(QWidget *parent, const QString &onlyPage) : QDialog(parent), m_onlyPage(onlyPage)
{
    setObjectName(QStringLiteral("TSettingScr"));
    setWindowTitle(QStringLiteral("계약서 환경설정"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_pages = new QTabWidget;
    // All nine page titles stay in sight.
    m_pages->setUsesScrollButtons(false);
    // When onlyPage matches no title, no tab is added.
    for (const SettingPage &page : SettingPages()) {
        if (!m_onlyPage.isEmpty() && page.title != m_onlyPage)
            continue;
        auto *tab = new QWidget;
        auto *column = new QVBoxLayout(tab);
        for (const SettingGroup &group : page.groups) {
            auto *box = new QGroupBox(group.title);
            auto *rows = new QVBoxLayout(box);
            for (const SettingControl &control : group.controls)
                rows->addWidget(buildControl(control));
            column->addWidget(box);
        }
        // The stretch keeps the groups packed at the top of a tab.
        column->addStretch();
        m_pages->addTab(tab, page.title);
    }

    auto *ok = new QPushButton(QStringLiteral("확인"));
    ok->setObjectName(QStringLiteral("OkBtn"));
    auto *close = new QPushButton(QStringLiteral("닫기"));
    close->setObjectName(QStringLiteral("CloseBtn"));
    // With auto-default off, no button becomes the default when it takes focus, so Enter pressed
    // in a line edit clicks neither button.
    for (QPushButton *button : {ok, close})
        button->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TSettingScr::OkBtnClick);
    // Closing rejects the dialog and writes nothing.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    // The width is at least 560, or the tab bar's preferred width plus both side margins when that
    // is wider, so every title fits with scroll buttons switched off.
    setMinimumWidth(std::max(560, m_pages->tabBar()->sizeHint().width() + 2 * layout->contentsMargins().left()));

    // Loading runs only once every control exists, because setValues walks m_bound.
    FormShow();
    // Before the office's data is open there is nothing of it to move onto a server.
    if (!m_onlyPage.isEmpty())
        for (QWidget *widget : controlWidgets(QString::fromLatin1(CopyToServerAction)))
            widget->hide();
}

// The note before a spin edit or a line of text; the notes of one group line up.
static void addNote(QHBoxLayout *row, const SettingControl &control)
{
    // Buttons and check boxes never reach here. A spin edit or text with no note simply gets no
    // label.
    if (control.captions.isEmpty())
        return;
    auto *note = new QLabel(control.captions.first());
    // A shared minimum width aligns the edits of the rows in one group.
    note->setMinimumWidth(90);
    row->addWidget(note);
}

// Only the Bound member that matches the kind is set, and a Button sets none of them. values() and
// setValues() pick each control's handling from which member is non-null. widgets lists everything
// that gets enabled, disabled, named or hidden together.
QWidget *TSettingScr::buildControl(const SettingControl &control)
{
    Bound bound;
    bound.control = &control;
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    switch (control.kind) {
    case SettingControlKind::Check:
        // value(0) yields an empty caption when the list is empty.
        bound.check = new QCheckBox(control.captions.value(0));
        bound.widgets << bound.check;
        // Changing a check box can enable or disable the controls that name it in enabledBy.
        connect(bound.check, &QCheckBox::toggled, this, &TSettingScr::updateEnabled);
        break;
    case SettingControlKind::Choice:
        bound.choice = new QButtonGroup(holder);
        for (int i = 0; i < control.captions.size(); ++i) {
            auto *radio = new QRadioButton(control.captions[i]);
            // The button id is the caption's index, so checkedId() indexes values directly, and it
            // is -1 while no radio is checked.
            bound.choice->addButton(radio, i);
            bound.widgets << radio;
        }
        // idToggled fires for the radio turned off as well as the one turned on, so acting only on
        // "on" runs one update per change.
        connect(bound.choice, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on)
                updateEnabled();
        });
        break;
    case SettingControlKind::Spin:
        bound.spin = new QSpinBox;
        // The range starts at 1, so a stored 0 or a missing value, which toInt turns into 0, is
        // shown as 1.
        bound.spin->setRange(1, control.maximum);
        bound.spin->setAlignment(Qt::AlignRight);
        bound.spin->setMinimumWidth(70);
        addNote(row, control);
        bound.widgets << bound.spin;
        break;
    case SettingControlKind::Text:
        bound.text = new QLineEdit;
        addNote(row, control);
        // A text with no note, such as SignatureText, has no label beside it and so gets the wider
        // edit.
        bound.text->setMinimumWidth(control.captions.isEmpty() ? 480 : 300);
        bound.widgets << bound.text;
        break;
    case SettingControlKind::Button: {
        auto *push = new QPushButton(control.captions.value(0));
        push->setAutoDefault(false);
        // A button whose key matches neither action is shown but connected to nothing.
        if (control.key == QLatin1String(TestConnectionAction))
            connect(push, &QPushButton::clicked, this, &TSettingScr::TestConnectionClick);
        else if (control.key == QLatin1String(CopyToServerAction))
            connect(push, &QPushButton::clicked, this, &TSettingScr::CopyToServerClick);
        bound.widgets << push;
        break;
    }
    }
    for (QWidget *widget : std::as_const(bound.widgets)) {
        // Every radio of one choice carries the same object name, namely the setting key.
        widget->setObjectName(control.key);
        row->addWidget(widget);
    }
    row->addStretch();
    // m_bound keeps the order of the controls as built, limited to the pages shown.
    m_bound << bound;
    return holder;
}

// Only controls on the pages shown appear in the map, so with onlyPage set the result holds that
// page's keys alone. A choice with no radio checked yields an invalid QVariant, since
// values.value(-1) is out of range.
QVariantMap TSettingScr::values() const
{
    QVariantMap values;
    for (const Bound &bound : m_bound) {
        QVariant value;
        if (bound.control->kind == SettingControlKind::Button)
            continue;
        if (bound.check)
            value = bound.check->isChecked();
        else if (bound.choice)
            value = bound.control->values.value(bound.choice->checkedId());
        else if (bound.spin)
            value = bound.spin->value();
        else if (bound.text)
            value = bound.text->text();
        values.insert(bound.control->key, value);
    }
    return values;
}

// A key missing from the map gives an invalid QVariant. The check box becomes unchecked, the spin
// edit goes to 1, the text is cleared and the choice shows its fallback. Choice values are looked
// up with QVariant equality.
void TSettingScr::setValues(const QVariantMap &values)
{
    for (const Bound &bound : std::as_const(m_bound)) {
        const QVariant value = values.value(bound.control->key);
        if (bound.check) {
            bound.check->setChecked(value.toBool());
        } else if (bound.choice) {
            int index = bound.control->values.indexOf(value);
            if (index < 0)
                index = bound.control->fallback;
            bound.choice->button(index)->setChecked(true);
        } else if (bound.spin) {
            bound.spin->setValue(value.toInt());
        } else if (bound.text) {
            bound.text->setText(value.toString());
            // Moving the cursor to 0 shows the start of a text longer than its edit.
            bound.text->setCursorPosition(0);
        }
    }
    // setChecked emits toggled only when the state changes, so enabling is re-judged once here
    // even if nothing changed.
    updateEnabled();
}

// Returns the widgets of the first control with that key, or an empty list when the key is on no
// page shown.
QList<QWidget *> TSettingScr::controlWidgets(const QString &key) const
{
    for (const Bound &bound : m_bound)
        if (bound.control->key == key)
            return bound.widgets;
    return {};
}

// Enabling follows the values as shown, not as saved, so ticking Logo enables LogoBold at once.
void TSettingScr::updateEnabled()
{
    const QVariantMap now = values();
    for (const Bound &bound : std::as_const(m_bound)) {
        const bool on = ProgramSettings::isEnabled(bound.control->key, now);
        for (QWidget *widget : bound.widgets)
            widget->setEnabled(on);
    }
}

// Fills the controls from the stored settings.
void TSettingScr::FormShow() { setValues(ProgramSettings::load()); }

// A new place of the data is taken at the next start.
static QString restartNotice(const DataLocation &place)
{
    // The message names the server for a server place and the folder for a local one.
    return QStringLiteral("자료 위치는 프로그램을 다시 시작하면 바뀝니다.\n%1")
        .arg(place.isServer() ? QStringLiteral("사무실 서버: ") + place.displayName()
                              : QStringLiteral("내 컴퓨터: ") + place.folder);
}

// The TLS mode is part of the key, so the same server under another mode counts as different. For
// example, switching from prefer to require marks the place as moved and asks for a fresh test.
static QString serverKey(const DataLocation &place) { return place.displayName() + QLatin1Char('|') + place.sslMode; }

bool TSettingScr::serverTestedOk(const DataLocation &place) const
{
    // An empty key means no test has reached a server, or the last one failed.
    return !m_reachedServer.isEmpty() && m_reachedServer == serverKey(place);
}

// Steps run in order: required server fields, the move check, an optional reachability test, then
// saving. Any failed step returns and leaves the dialog open.
void TSettingScr::OkBtnClick()
{
    const QVariantMap now = values();
    const DataLocation place = ProgramSettings::dataPlace(now);
    if (place.isServer() && !place.missingServerFields().isEmpty()) {
        ui().error(QStringLiteral("사무실 서버의 %1을(를) 입력하십시오.").arg(place.missingServerFields()));
        return;
    }
    // The place this run actually uses, read from the shared state rather than from the dialog.
    const DataLocation before = OfficeDataLocation(Shared().OrgDir);
    // Three cases count as a move: switching between local and server, a different folder on a
    // local place, or a different server or TLS mode on a server place. Keeping the same folder is
    // not a move.
    const bool moved = before.isServer() != place.isServer() || (!place.isServer() && before.folder != place.folder)
                       || (place.isServer() && serverKey(before) != serverKey(place));
    // A server that cannot be reached is not made the data's place without a word: the next
    // start would find no office.
    if (place.isServer() && (moved || !m_onlyPage.isEmpty()) && !serverTestedOk(place)) {
        // A test runs only for a new server, or on the place-only page, and only when "연결 시험" has
        // not already reached this exact server and mode. Answering No to the question stops the
        // save.
        Database server;
        bool holdsOffice = false;
        if (!server.testServer(place, &holdsOffice)
            && ui().askYesNo(QStringLiteral("사무실 서버에 연결하지 못했습니다.\n\n%1\n\n"
                                            "그래도 이 서버를 자료 위치로 저장하시겠습니까???")
                                 .arg(server.problemText()),
                             QString::fromLatin1(DefaultCaption), Ui::DefaultNo)
                   != Ui::Yes)
            return;
    }
    // On its own page the place is all there is to save (the office's data is not open yet).
    if (!m_onlyPage.isEmpty()) {
        // A failure names the store's path so the user can find it.
        if (!ProgramSettings::savePlace(now, true)) {
            ui().error(QStringLiteral("자료 위치를 저장하지 못했읍니다. : ") + Registry().path());
            return;
        }
        accept();
        return;
    }
    // When saving fails the dialog stays open.
    if (!ProgramSettings::save(now))
        return;
    // The open data stays where it is for this run: a move mid-run would leave open windows on
    // the old place.
    if (moved)
        ui().message(restartNotice(place));
    accept();
}

// Tests the server as the page shows it, even unsaved. Success records its key so that 확인 does not
// test it again, and failure clears the key.
void TSettingScr::TestConnectionClick()
{
    const DataLocation place = ProgramSettings::dataPlace(values());
    if (const QString missing = place.missingServerFields(); !missing.isEmpty()) {
        ui().error(QStringLiteral("사무실 서버의 %1을(를) 입력하십시오.").arg(missing));
        return;
    }
    Database server;
    bool holdsOffice = false;
    if (!server.testServer(place, &holdsOffice)) {
        m_reachedServer.clear();
        ui().error(QStringLiteral("연결하지 못했습니다.\n\n") + server.problemText());
        return;
    }
    m_reachedServer = serverKey(place);
    // The message also says whether the database already holds office data.
    ui().message(QStringLiteral("사무실 서버에 연결되었습니다.\n%1\n\n%2")
                     .arg(place.displayName(),
                          holdsOffice ? QStringLiteral("이 데이터베이스에 사무실 자료가 있습니다.")
                                      : QStringLiteral("이 데이터베이스는 비어 있습니다. 프로그램을 다시 시작하면 "
                                                       "새 사무실 자료를 만들지 묻습니다.")));
}

// Copies the open local data file to the server shown on the page. It then offers, as a separate
// step, to make that server the data place.
void TSettingScr::CopyToServerClick()
{
    const DataLocation place = ProgramSettings::dataPlace(values());
    if (const QString missing = place.missingServerFields(); !missing.isEmpty()) {
        ui().error(QStringLiteral("사무실 서버의 %1을(를) 입력하십시오.").arg(missing));
        return;
    }
    // What is moved is the data file this run works on.
    TDM *module = TDM::instance();
    // There is no module when the office's data is not open. A module that already runs on a
    // server has no local file to copy.
    if (!module || module->database().isServer()) {
        ui().error(QStringLiteral("지금 쓰는 자료가 내 컴퓨터의 자료파일이 아니어서 서버로 옮길 수 없읍니다."));
        return;
    }
    const QString dataFile = module->database().filePath();
    // The question comes before anything is copied, and it defaults to No.
    if (ui().askYesNo(DataMove::question(dataFile, place), QString::fromLatin1(DefaultCaption), Ui::DefaultNo) != Ui::Yes)
        return;
    // A large office takes a while: the window says which table is being copied.
    QProgressDialog progress(QStringLiteral("자료를 사무실 서버로 옮기고 있읍니다...."), QString(), 0, 1, this);
    progress.setWindowTitle(QStringLiteral("자료 옮기기"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setMinimumWidth(420);
    QStringList report;
    QString message;
    const bool done = DataMove::copyToServer(
        dataFile, place,
        [&](const RowCopy::Step &step) {
            progress.setMaximum(step.tables);
            // The label changes only for steps that name a table, with the row count grouped in
            // Korean style.
            if (!step.table.isEmpty())
                progress.setLabelText(QStringLiteral("자료를 사무실 서버로 옮기고 있읍니다....\n%1 %2건")
                                          .arg(step.table, QLocale(QLocale::Korean).toString(step.rows)));
            progress.setValue(step.tablesDone);
            // The copy runs on this thread (the server connection belongs to it): the window is
            // shown once the copy has taken half a second, and kept drawn, taking no input.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        &report, &message);
    // reset closes the progress window before any message appears.
    progress.reset();
    if (!done) {
        ui().error(message);
        return;
    }
    ui().message(DataMove::doneText(place, report));
    // Switching the place is a separate question. The answer is written to the registry at once,
    // apart from 확인, so it stands even if the dialog is then closed.
    if (ui().askYesNo(QStringLiteral("자료 위치를 이 사무실 서버로 바꾸시겠습니까?\n%1\n\n"
                                     "프로그램을 다시 시작하면 서버의 자료로 일합니다.")
                          .arg(place.displayName()),
                      QString::fromLatin1(DefaultCaption), Ui::DefaultNo)
        != Ui::Yes)
        return;
    if (!place.toRegistry(Registry(), QString::fromLatin1(RegistryConfigKey))) {
        ui().error(QStringLiteral("자료 위치를 저장하지 못했읍니다. : ") + Registry().path());
        return;
    }
    // As with 확인, the new place is used from the next start.
    ui().message(restartNotice(place));
}
