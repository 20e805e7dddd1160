/*
 * Builds the entry's main page over the record in TDM's fftUdrzbyAll and reacts to what the user
 * leaves, picks or deletes in it. The plain fields sit in m_recordFields, and whenLeft() carries
 * their focus-out to a handler; the code fields come from codeRow(), which joins each to a pick
 * and a delete handler. The handlers are thin: they pass the event to a helper member such as
 * m_times, m_links or m_repairTypes inside runShowingErrors, then bring the widgets that are not
 * bound to a field, such as the MTBF box, into line with the answer.
 */
#include "maintenance/entry/forms/EntryMainPage.h"
#include "ui/forms/FocusWatch.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/requests/CodePickerRequest.h"
#include "machines/forms/DowntimeTypePicker.h"
#include "machines/forms/ReportPicker.h"
#include "maintenance/entry/EntrySession.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryTabs.h"
#include "maintenance/entry/followups/NewReportDefaults.h"
#include "maintenance/forms/CostCentreEditor.h"
#include "maintenance/forms/DowntimeStartButton.h"
#include "maintenance/forms/ModulePicker.h"
#include "maintenance/forms/TfrmVyberHierTypOpr7.h"
#include "shell/Shell.h"
#include "ui/forms/CodePickRow.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// A read-only user, whose tables the entry made writable, never writes the
// list a picker shows: it is read-only for as long as the guard lives.
class ListReadOnly
{
public:
    // The pointer is kept only if there is something to change and restore. A list that was
    // already read-only is left out, otherwise the destructor would make it writable.
    ListReadOnly(core::data::TableDataset &list, bool readOnlyUser)
        : m_list(readOnlyUser && !list.isReadOnly() ? &list : nullptr)
    {
        if (m_list)
            reopen(true);
    }
    ~ListReadOnly()
    {
        // A list that cannot be reopened stays closed; the pick's own error
        // is the one the user sees.
        if (m_list)
            try {
                // An exception leaving a destructor would end the program, so a failed restore is
                // swallowed here.
                reopen(false);
            } catch (const std::exception &) {
            }
    }
    // A copy would restore the list a second time, while the first guard may still be needed.
    ListReadOnly(const ListReadOnly &) = delete;
    ListReadOnly &operator=(const ListReadOnly &) = delete;

private:
    void reopen(bool readOnly)
    {
        // The list is closed while its mode changes. Entering opens it even if it was closed, so
        // the picker finds it open and read-only; leaving opens it again only if it is open at
        // that moment. A list closed before the pick therefore ends up open and writable, unless
        // something closed it meanwhile.
        const bool open = m_list->isActive();
        m_list->close();
        m_list->setReadOnly(readOnly);
        if (open || readOnly)
            m_list->open();
    }

    // Null when the guard has nothing to do; both ends test it.
    core::data::TableDataset *m_list;
};

} // namespace

// The shell, the state and the kind's description are held by reference and must outlive the page.
// m_patterns is given m_workerRules, so that member has to be declared before it to be built by
// then.
EntryMainPage::EntryMainPage(core::AppContext &context, shell::Shell &shell,
                             const EntryState &state, QTextEdit &kindDescription,
                             std::function<void()> workersFilled, QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_shell(shell)
    , m_state(state)
    , m_kindDescription(kindDescription)
    , m_workersFilled(std::move(workersFilled))
    , m_times(ui::forms::dataModules(context), context.prompt)
    , m_repairTypes(ui::forms::dataModules(context))
    , m_links(ui::forms::dataModules(context), context.prompt)
    , m_workerRules(ui::forms::dataModules(context), context.prompt)
    , m_patterns(ui::forms::dataModules(context), context.prompt, m_workerRules)
    , m_sums(ui::forms::dataModules(context), context.prompt)
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    setObjectName(EntryTabs::Main);
    setWidgetResizable(true);
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    // The handlers below find their editors by these field names. whenLeft() skips a name it
    // cannot find, so a field dropped or renamed here loses its handler without any message.
    const std::vector<ui::forms::FieldForm::Entry> fields{
        {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Stroj")},
        {u"NazevStroje"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Název")},
        {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Druh údržby")},
        {u"ProfPC"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "PC")},
        {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Začátek")},
        {u"Zacatek"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas začátku")},
        {u"DatKonec"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Konec")},
        {u"Konec"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas konce")},
        {u"Trvani"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Trvání (hod)")},
        {u"TrvaniMin"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Trvání (min)")},
        {u"ReDoba"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Reakční doba")},
        {u"DatZacatekP"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Začátek prostoje")},
        {u"ZacatekP"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas začátku prostoje")},
        {u"DatKonecP"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Konec prostoje")},
        {u"KonecP"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Čas konce prostoje")},
        {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Prostoj (hod)")},
        {u"ProstojMin"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Prostoj (min)")},
        {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Popis")},
        {u"Poznamka"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Poznámka")},
        {u"StavDg"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Stav diagnostiky")},
        {u"IntNaklady"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Int.náklady")},
        {u"MatNaklady"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Mat.náklady")},
        {u"ProstojNaklady"_s,
         QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Prostoj náklady")},
    };
    m_recordFields = new ui::forms::FieldForm(
        dm.fftUdrzbyAll, fields, EntryTabs::translationContext, m_context.prompt, page);
    // The start date's caption, which the start-date check names.
    if (auto *rows = qobject_cast<QFormLayout *>(m_recordFields->layout()))
        if (QWidget *caption = rows->labelForField(m_recordFields->editor(u"Datum"_s)))
            caption->setObjectName(u"Label5"_s);
    column->addWidget(m_recordFields);
    // Datum is not in this group: its handler also needs the value from before the edit, which
    // watchStartDate() keeps.
    for (const QString &field : {u"DatKonec"_s, u"Zacatek"_s, u"Konec"_s})
        whenLeft(field, [this] { workIntervalLeft(); });
    watchStateEdit();
    for (const QString &field : {u"DatZacatekP"_s, u"DatKonecP"_s, u"ZacatekP"_s, u"KonecP"_s})
        whenLeft(field, [this] { downtimeLeft(); });
    watchStartDate();
    // The flag tells the two durations apart: false for the work, true for the downtime.
    whenLeft(u"TrvaniMin"_s, [this] { minutesLeft(false); });
    whenLeft(u"ProstojMin"_s, [this] { minutesLeft(true); });
    whenLeft(u"Poznamka"_s, [this] { noteLeft(); });
    auto *copyDescription = new QPushButton(tr("zkopírovat popis údržby"), page);
    copyDescription->setObjectName(u"lPrihlUIS"_s);
    copyDescription->setFlat(true);
    connect(copyDescription, &QPushButton::clicked, this, &EntryMainPage::lPrihlUISClick);
    column->addWidget(copyDescription);
    // Entering a time takes the save's red mark off the duration and the downtime.
    for (const QString &field : {u"Zacatek"_s, u"Konec"_s, u"ZacatekP"_s, u"KonecP"_s})
        if (ui::forms::FieldEditor *editor = m_recordFields->editor(field))
            editor->editor()->installEventFilter(
                new ui::forms::FocusWatch(editor, QEvent::FocusIn, [this] {
                    // Both marks go together whichever time is entered, so stepping into ZacatekP
                    // also clears Trvani. An empty palette gives the widget its inherited colours
                    // back.
                    for (const QString &marked : {u"Trvani"_s, u"Prostoj"_s})
                        if (ui::forms::FieldEditor *hours = m_recordFields->editor(marked))
                            hours->setPalette(QPalette());
                }));
    column->addWidget(buildDowntimeTools(page));
    column->addWidget(buildRepairTypes(page));
    column->addWidget(buildHeaderLinks(page));
    auto *reportRow = new QHBoxLayout;
    auto *newReport = new QPushButton(tr("Nové hlášení"), page);
    newReport->setObjectName(u"btnNewHlas"_s);
    newReport->setToolTip(tr("Nové hlášení"));
    // Where the shell has no such screen the button stays visible but disabled.
    newReport->setEnabled(m_shell.screens.contains(u"TfrmHlaseniNove"_s));
    connect(newReport, &QPushButton::clicked, this, &EntryMainPage::btnNewHlasClick);
    reportRow->addWidget(newReport);
    // Starts empty; showReportAuthor() fills it.
    m_reportAuthor = new QLabel(page);
    m_reportAuthor->setObjectName(u"KdoFullLookUp"_s);
    reportRow->addWidget(m_reportAuthor, 1);
    column->addLayout(reportRow);
    buildFlags(column, page);
    auto *me = new QPushButton(tr("Naplnit mne jako pracovníka"), page);
    me->setObjectName(u"btnNaplnitMne"_s);
    connect(me, &QPushButton::clicked, this, [this] { fillMe(true); });
    column->addWidget(me);
    auto *costs = new QPushButton(tr("Přepočet"), page);
    costs->setObjectName(u"btnPrepocet"_s);
    connect(costs, &QPushButton::clicked, this, &EntryMainPage::btnPrepocetClick);
    column->addWidget(costs);
    column->addStretch(1);
    // Set last, since the scroll area takes the page over and needs its layout in place to size
    // it.
    setWidget(page);
}

// The other dates follow a changed start date only: passing through the
// editor leaves a multi-day record's end alone.
void EntryMainPage::watchStartDate()
{
    ui::forms::FieldEditor *start = m_recordFields->editor(u"Datum"_s);
    if (!start)
        return;
    // A late record of the installation with the overdue lock keeps today.
    if (EntrySetup::overdueLocked(ui::forms::dataModules(m_context), m_state))
        start->setEnabled(false);
    // Both filters share this value: focus-in stores the date and focus-out compares with it. It
    // has to outlive this method, hence the shared pointer captured by value.
    auto entered = std::make_shared<QVariant>();
    start->editor()->installEventFilter(new ui::forms::FocusWatch(
        start, QEvent::FocusIn, [start, entered] { *entered = start->field().value(); }));
    // Entering with 3 May and leaving with 3 May does nothing; leaving with 4 May calls
    // startDateLeft().
    whenLeft(u"Datum"_s, [this, start, entered] {
        if (start->field().value() != *entered)
            startDateLeft();
    });
}

// "Neprovedená?", "naplnit do MTBF", "SAP?".
void EntryMainPage::buildFlags(QBoxLayout *column, QWidget *page)
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    m_notPerformed = new QCheckBox(tr("Neprovedená?"), page);
    m_notPerformed->setObjectName(u"DBCheckBox1"_s);
    // toggled also fires when code changes the box, so ticking it from elsewhere runs the same
    // rule as a click.
    connect(m_notPerformed, &QCheckBox::toggled, this, &EntryMainPage::notPerformedToggled);
    column->addWidget(m_notPerformed);
    m_mtbf = new QCheckBox(tr("naplnit do MTBF"), page);
    m_mtbf->setObjectName(u"cbMTBF"_s);
    // The downtime type and the repair type decide; the user does not.
    m_mtbf->setEnabled(false);
    column->addWidget(m_mtbf);
    auto *sap = new QCheckBox(tr("SAP?"), page);
    sap->setObjectName(u"DBCheckBox3"_s);
    // The box is not bound to its field, so it shows the record as it stands when the page is
    // built. The dataset is tested first because a closed or empty one has no value to read.
    sap->setChecked(dm.fftUdrzbyAll.isActive() && !dm.fftUdrzbyAll.isEmpty()
                    && dm.fftUdrzbyAll[u"BoolSAP"_s].asBool());
    // clicked, unlike toggled, is not sent by setChecked(), so just the user's own click reaches
    // the record.
    connect(sap, &QCheckBox::clicked, this, &EntryMainPage::sapClicked);
    column->addWidget(sap);
}

// Puts the focus on the editor of a refused field and paints it red. The record's own fields are
// searched first, then the code fields in m_linkEditors, ignoring case; the first match wins and
// an unknown name does nothing.
void EntryMainPage::markRefused(const QString &field)
{
    ui::forms::FieldEditor *editor = m_recordFields->editor(field);
    for (ui::forms::FieldEditor *each : m_linkEditors)
        if (!editor && each->field().name().compare(field, Qt::CaseInsensitive) == 0)
            editor = each;
    if (!editor)
        return;
    editor->setFocus();
    QPalette palette = editor->palette();
    // Red is set only over the application's normal background, so an editor that already has
    // another colour keeps it.
    if (palette.color(QPalette::Base) == QApplication::palette().color(QPalette::Base)) {
        palette.setColor(QPalette::Base, Qt::red);
        editor->setPalette(palette);
    }
}

// Unticking starts nothing; the rule runs on ticking alone.
void EntryMainPage::notPerformedToggled(bool on)
{
    if (!on)
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { NotPerformed::run(ui::forms::dataModules(m_context)); });
}

void EntryMainPage::watchStateEdit()
{
    ui::forms::FieldEditor *editor = m_recordFields->editor(u"StavDg"_s);
    if (!editor || !editor->editor())
        return;
    // Reads the record at each call, not once here, so m_stateTracking gets the value on entering
    // and the value on leaving.
    const auto shown = [this] {
        return ui::forms::dataModules(m_context)
            .get<core::modules::TDM>()
            .fftUdrzbyAll[u"StavDg"_s]
            .value();
    };
    editor->editor()->installEventFilter(new ui::forms::FocusWatch(
        editor, QEvent::FocusIn, [this, shown] { m_stateTracking.entered(shown()); }));
    whenLeft(u"StavDg"_s, [this, shown] { m_stateTracking.left(shown()); });
}

// Runs the handler when the field's editor loses the focus. The filter sits on the inner widget,
// since that one takes the focus and not the FieldEditor around it. A field without an editor is
// passed over.
void EntryMainPage::whenLeft(const QString &field, std::function<void()> handler)
{
    if (ui::forms::FieldEditor *editor = m_recordFields->editor(field))
        if (QWidget *inner = editor->editor())
            inner->installEventFilter(
                new ui::forms::FocusWatch(editor, QEvent::FocusOut, std::move(handler)));
}

// Builds one code field with its pick and delete handlers and returns the row to place in a form.
// The editor is added to m_linkEditors, because m_recordFields does not know it and markRefused()
// could not find it otherwise.
QWidget *EntryMainPage::codeRow(QWidget *parent, const QString &field, const QString &editName,
                                std::function<void()> pick, std::function<void()> deleted)
{
    auto &record = ui::forms::dataModules(m_context).get<core::modules::TDM>().fftUdrzbyAll;
    const ui::forms::CodePickRow code(record[field], m_context.prompt, editName, parent,
                                      std::move(pick), std::move(deleted));
    m_linkEditors.push_back(code.editor);
    return code.row;
}

QWidget *EntryMainPage::buildRepairTypes(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Typ opravy"), parent);
    auto *form = new QFormLayout(box);
    // The level is captured by value, as the loop variable is gone when a button is clicked. The
    // object name carries it too: level 3 is RxDBComboEdit3, the name pickRepairType() searches
    // for. Number 8 belongs to the downtime type in buildHeaderLinks().
    for (int level = 1; level <= 7; ++level)
        form->addRow(tr("Typ opravy %1").arg(level),
                     codeRow(
                         box, u"TypOpr%1"_s.arg(level), u"RxDBComboEdit%1"_s.arg(level),
                         [this, level] { pickRepairType(level); },
                         [this, level] { repairTypeDeleted(level); }));
    return box;
}

QWidget *EntryMainPage::buildHeaderLinks(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *form = new QFormLayout(box);
    form->addRow(tr("Hlášení"),
                 codeRow(
                     box, u"PorHlas"_s, u"RxDBComboHlas"_s, [this] { pickReport(); },
                     [this] { linkDeleted(u"PorHlas"_s); }));
    form->addRow(tr("Modul"),
                 codeRow(
                     box, u"KodModul"_s, u"JvDBComboModul"_s, [this] { pickModule(); },
                     [this] { linkDeleted(u"KodModul"_s); }));
    form->addRow(tr("Typ prostoje"),
                 codeRow(
                     box, u"TypProstoje"_s, u"RxDBComboEdit8"_s, [this] { pickDowntimeType(); },
                     [this] { linkDeleted(u"TypProstoje"_s); }));
    // Deleting the partner has no follow-up, so its handler is empty; the three links above clear
    // more through linkDeleted().
    form->addRow(tr("Partner"),
                 codeRow(
                     box, u"Partner"_s, u"JvDBComboEdit2"_s, [this] { pickPartner(); }, [] {}));
    // The entry keeps its record in edit.
    auto *centre = costCentreEditor(m_context, false, box);
    // This editor does not come from codeRow(), so it is added by hand for markRefused().
    m_linkEditors.push_back(centre);
    form->addRow(tr("Nákl.středisko"), centre);
    return box;
}

QWidget *EntryMainPage::buildDowntimeTools(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    auto *copy = new QPushButton(tr("kopie do prostoje"), box);
    copy->setObjectName(u"JvLabel1"_s);
    copy->setFlat(true);
    copy->setToolTip(tr("zkopírují se datumy a časy do prostoje"));
    connect(copy, &QPushButton::clicked, this, &EntryMainPage::copyToDowntime);
    line->addWidget(copy);
    // The button supplies the flag and this page hands it on unchanged to m_times.
    auto *fromReport = downtimeStartButton(u"btnProstojZHlaseni"_s, box, [this](bool fromEntry) {
        downtimeStartFromReport(fromEntry);
    });
    line->addWidget(fromReport);
    auto *further = new QPushButton(tr("Další prostoje"), box);
    further->setObjectName(u"LMDButton60"_s);
    further->setToolTip(tr("Další prostoje"));
    further->setEnabled(m_shell.screens.contains(u"TfrmUdrzbyProstoj"_s));
    connect(further, &QPushButton::clicked, this, &EntryMainPage::furtherDowntimes);
    line->addWidget(further);
    line->addStretch(1);
    return box;
}

// An empty optional means the repair type had no say, and the box keeps its state; only a true or
// false changes it.
void EntryMainPage::showMtbf(const std::optional<bool> &on)
{
    if (on)
        m_mtbf->setChecked(*on);
}

// Levels 1 to 6 are picked from the list of their level, level 7 from the hierarchical screen of
// repair groups. Either way the choice is the row the list stands on once the screen has returned
// true.
void EntryMainPage::pickRepairType(int level)
{
    auto &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    if (level == 7) {
        TfrmVyberHierTypOpr7::Request request;
        request.picker = true;
        // The picker is given the machine's group as its code.
        request.code = m_repairTypes.machineGroup();
        if (!m_shell.screens.open(u"TfrmVyberHierTypOpr7"_s, request.toArgument()))
            return;
        core::data::TableDataset &groups =
            ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>().nxSkupinyOprav;
        // A screen that returned true may still leave a closed or empty list, which has no row to
        // take.
        if (!groups.isActive() || groups.isEmpty())
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            m_repairTypes.takeGroup(groups[u"SkupinaOprav"_s].asString());
        });
        return;
    }
    const core::requests::RepairTypeRequest request = m_repairTypes.request(level);
    if (!m_shell.screens.open(u"TfrmTypyOprav"_s, request.toArgument()))
        return;
    core::data::TableDataset &list = repairtypes::RepairTypePicker::levelList(dm2, level);
    if (!list.isActive() || list.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const EntryRepairTypes::Outcome outcome = m_repairTypes.take(level, list);
        showMtbf(outcome.mtbf);
        // The lookup goes by the object name from buildRepairTypes(). The colour is set on the
        // inner editor, which draws the text: blue when the outcome is narrowed, black otherwise,
        // so a later pick takes an earlier blue away.
        if (auto *editor = findChild<ui::forms::FieldEditor *>(u"RxDBComboEdit%1"_s.arg(level))) {
            QPalette palette = editor->editor()->palette();
            palette.setColor(QPalette::Text, outcome.narrowed ? Qt::blue : Qt::black);
            editor->editor()->setPalette(palette);
        }
    });
}

// Clearing may decide the MTBF box just as a pick does, so the outcome goes through showMtbf()
// here too.
void EntryMainPage::repairTypeDeleted(int level)
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { showMtbf(m_repairTypes.clear(level).mtbf); });
}

void EntryMainPage::pickReport()
{
    auto &record = ui::forms::dataModules(m_context).get<core::modules::TDM>().fftUdrzbyAll;
    const QVariant chosen = machines::pickMachineReport(
        m_context, m_shell, record[u"EvidCisloStroje"_s].asString(), record[u"PorHlas"_s].value());
    // Null means no report was chosen, and the record keeps the one it has.
    if (chosen.isNull())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_links.takeReport(chosen.toUInt()); });
    // Called even after a failed takeReport: the author is read from the record's present report,
    // so the label matches what was really stored.
    showReportAuthor();
}

void EntryMainPage::btnNewHlasClick()
{
    const QString machine = ui::forms::dataModules(m_context)
                                .get<core::modules::TDM>()
                                .fftUdrzbyAll[u"EvidCisloStroje"_s]
                                .asString();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_shell.screens.open(u"TfrmHlaseniNove"_s, machine); });
}

// Shows who made the linked report, in two steps: Kdo is read from Hlaseni by the report's number,
// and authorName() turns it into the text for the label.
void EntryMainPage::showReportAuthor()
{
    const int report = ui::forms::dataModules(m_context)
                           .get<core::modules::TDM>()
                           .fftUdrzbyAll[u"PorHlas"_s]
                           .asInt();
    // Declared outside the guarded part, so a failed query leaves it empty and clears the label
    // instead of keeping the former author.
    QString author;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Without a report the number is 0, and no query is made.
        if (report > 0)
            author = followups::NewReportDefaults::authorName(
                m_context.connection,
                m_context.connection
                    .scalar(u"SELECT Kdo FROM Hlaseni WHERE PorHlas = ?"_s, {report})
                    .toString());
    });
    m_reportAuthor->setText(author);
}

void EntryMainPage::pickModule()
{
    auto &record = ui::forms::dataModules(m_context).get<core::modules::TDM>().fftUdrzbyAll;
    // The optional lets the guard be built inside runShowingErrors and still live until the method
    // ends. The list thus stays read-only through the picking and through takeModule(), which
    // reads the chosen row.
    std::optional<ListReadOnly> readOnly;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        readOnly.emplace(ui::forms::dataModules(m_context).get<core::modules::TDM>().nxModuly,
                         m_state.isReadOnlyUser());
    });
    // A machine of a module scheme offers only the scheme's modules.
    const QString scheme = record[u"SkModLookUp"_s].asString();
    // With scheme "A" both arguments are "A", whatever SkMod holds. Without a scheme the first is
    // empty and the second is the record's SkMod.
    core::data::Dataset *modules =
        maintenance::pickModule(m_context, m_shell.screens, scheme,
                                scheme.isEmpty() ? record[u"SkMod"_s].asString() : scheme,
                                record[u"KodModul"_s].asString());
    if (!modules)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_links.takeModule(*modules); });
}

void EntryMainPage::pickDowntimeType()
{
    auto &record = ui::forms::dataModules(m_context).get<core::modules::TDM>().fftUdrzbyAll;
    core::data::Dataset *types =
        machines::pickDowntimeType(m_context, &m_shell.screens, record[u"TypProstoje"_s].value());
    if (!types)
        return;
    // takeDowntimeType() stores the choice and answers whether the record counts for MTBF. If it
    // throws, the box is not touched.
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_mtbf->setChecked(m_links.takeDowntimeType(*types)); });
}

void EntryMainPage::pickPartner()
{
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    auto &record = modules.get<core::modules::TDM>().fftUdrzbyAll;
    core::data::TableDataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
    // Lives to the end of the method for the same reason as in pickModule(): the chosen row is
    // read after the screen has closed.
    std::optional<ListReadOnly> readOnly;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { readOnly.emplace(partners, m_state.isReadOnlyUser()); });
    // The screen must run before the list is tested, and the order of the conditions ensures it.
    // The record's partner goes along as the screen's argument.
    if (!m_shell.screens.open(u"TfrmPartneri"_s, record[u"Partner"_s].asString())
        || !partners.isActive() || partners.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_links.takePartner(partners[u"Kod"_s].value()); });
}

// Handles the three links whose deletion affects more than their own field; another name does
// nothing.
void EntryMainPage::linkDeleted(const QString &field)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (field == u"PorHlas"_s) {
            m_links.clearReport();
        } else if (field == u"KodModul"_s) {
            m_links.clearModule();
        } else if (field == u"TypProstoje"_s) {
            m_links.clearDowntimeType();
            // Without a downtime type there is no ground for the MTBF mark. It goes only after the
            // clearing succeeded, as an exception skips this line.
            m_mtbf->setChecked(false);
        }
    });
}

void EntryMainPage::workIntervalLeft()
{
    // Stays false when the rule throws, so an error never goes on to fill in the user as a worker.
    bool fill = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { fill = m_times.workIntervalLeft(); });
    if (fill)
        fillMe(false);
}

void EntryMainPage::downtimeLeft()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_times.downtimeLeft(); });
}

// Gives the start-date check the wording the user sees on the form. The label gets its name in the
// constructor; if it is not found, the plain caption is used.
QString EntryMainPage::startCaption() const
{
    const auto *label = findChild<QLabel *>(u"Label5"_s);
    return label ? label->text() : tr("Začátek");
}

void EntryMainPage::startDateLeft()
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { m_times.startDateLeft(m_state, startCaption()); });
}

void EntryMainPage::minutesLeft(bool downtime)
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_times.minutesLeft(downtime); });
}

void EntryMainPage::noteLeft()
{
    ui::forms::FieldEditor *note = m_recordFields->editor(u"Poznamka"_s);
    const auto *memo = note ? qobject_cast<const QPlainTextEdit *>(note->editor()) : nullptr;
    if (!memo)
        return;
    // The text comes from the memo itself, so the rule sees what was typed even if the field does
    // not have it yet.
    core::data::runShowingErrors(&m_context.prompt, [&] { m_links.noteLeft(memo->toPlainText()); });
}

// Copies the kind's description into the note at the cursor, replacing a selection there. The text
// also lands on the clipboard, and the description is left selected.
void EntryMainPage::lPrihlUISClick()
{
    ui::forms::FieldEditor *note = m_recordFields->editor(u"Poznamka"_s);
    auto *memo = note ? qobject_cast<QPlainTextEdit *>(note->editor()) : nullptr;
    if (!memo)
        return;
    m_kindDescription.selectAll();
    m_kindDescription.copy();
    memo->insertPlainText(m_kindDescription.toPlainText());
    // Text inserted by code has to be stored by code: the button's click does not count as editing
    // the note.
    note->commit();
}

void EntryMainPage::copyToDowntime()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_times.copyToDowntime(); });
}

void EntryMainPage::downtimeStartFromReport(bool fromEntry)
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_times.downtimeStartFromReport(fromEntry); });
}

void EntryMainPage::furtherDowntimes()
{
    bool list = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { list = m_times.furtherDowntimes(); });
    // The screen opens only when m_times agreed; an exception leaves the flag false.
    if (list)
        m_shell.screens.open(u"TfrmUdrzbyProstoj"_s);
}

void EntryMainPage::sapClicked(bool ticked)
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_times.sapClicked(ticked); });
}

// Fills in the logged user as a worker, from the button or after the work interval was left.
// m_workersFilled is called for the button alone, so leaving a time field does not trigger it, and
// not when nothing was filled or an error was shown.
void EntryMainPage::fillMe(bool fromButton)
{
    bool filled = false;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { filled = m_patterns.fillMe(m_state, startCaption()); });
    if (filled && fromButton)
        m_workersFilled();
}

void EntryMainPage::btnPrepocetClick()
{
    // A value still being typed is not in the record yet; without this the sums would be made from
    // the old one.
    ui::forms::FieldEditor::commitFocused();
    core::data::runShowingErrors(&m_context.prompt, [&] { m_sums.recalculate(); });
}

} // namespace maintenance::entry
