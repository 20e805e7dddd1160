/*
 * Drives the entry of a new failure report and the later changes made by picking a value, all on
 * the one report dataset that report() returns. btnNoveHlaseniClick starts an insert, sets
 * m_entering and leads through the machine and type pickers; LMDButton1Click then checks and
 * stores, or LMDButton2Click cancels, and both end in listMode. pickFrom and pickMachine hand back
 * a choice as the row a shared lookup dataset stands on, so handlers read that dataset straight
 * after them. m_inPicker stops a picker that takes the focus from counting as leaving an edit, and
 * m_marks holds the required and missing state that paint shows.
 */
#include "failures/forms/ReportEntry.h"

#include "core/app/AppContext.h"
#include "failures/takeover/ReportMachineChange.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/requests/WorkerPickerRequest.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/login/LoginJournal.h"
#include "failures/entry/NewReportSave.h"
#include "failures/entry/ReportMachineCopy.h"
#include "failures/entry/ReportOperators.h"
#include "failures/entry/ReportRequiredCheck.h"
#include "failures/entry/ResolutionTypeRules.h"
#include "failures/entry/SavedReportChange.h"
#include "failures/forms/ReportCodeRow.h"
#include "failures/forms/ReportPrints.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/register/ReportRegisterDeclaration.h"
#include "failures/list/UserListFilters.h"
#include "failures/register/ReportDetailData.h"
#include "failures/register/ReportModuleCarry.h"
#include "core/requests/MachinePickerRequest.h"
#include "maintenance/forms/ModulePicker.h"
#include "maintenance/register/RecordMachineMove.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSqlQuery>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

using Mark = entry::ReportEntryMarks::Mark;
using Copy = entry::ReportMachineCopy::Mode;

// Leaving an edit after it wrote its value.
class ExitWatch : public QObject
{
public:
    // The watch is a child of the editor, so it is deleted with it and the callers need not keep
    // the pointer they create.
    ExitWatch(ui::forms::FieldEditor &editor, std::function<void()> left)
        : QObject(&editor)
        , m_editor(editor)
        , m_left(std::move(left))
    {
        // The filter goes on the inner widget that editor() returns, as that is the object whose
        // FocusOut is compared below.
        editor.editor()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && watched == m_editor.editor()) {
            // The commit must come first: m_left reads the number from the dataset, which would
            // otherwise still hold the value from before the typing.
            m_editor.commit();
            m_left();
        }
        // The event is passed on, so the edit still does its own work on losing the focus.
        return QObject::eventFilter(watched, event);
    }

private:
    ui::forms::FieldEditor &m_editor;
    std::function<void()> m_left;
};

} // namespace

// Only light work happens here. The installation codes are read from the registry once, and the
// widgets wait for the tab's first showing, so m_editors, m_rows and m_operator are not filled
// until build has run.
ReportEntry::ReportEntry(TfrmHlaseni &form)
    : QObject(&form)
    , m_form(form)
    , m_installations(entry::EntryInstallations::read(form.appContext().registry))
{
    // Marks may change before the tab is built. paint then finds no editor and does nothing, and
    // codeRow paints the stored mark later.
    m_marks.changed = [this](const QString &field, Mark mark) { paint(field, mark); };
    // Handed to NewReportSave::notify by LMDButton1Click. It gives false when there are no
    // reporting services as well as when the print itself reports false.
    m_printer = [this](const QString &name) {
        reporting::ReportingServices *prints = reporting::printsOf(m_form.appContext());
        return prints && ReportPrints(*prints).printOn(name, report());
    };
    m_form.buildOnFirstShow(ReportTabs::Entry, [this](QWidget &page) { build(page); });
}

ReportEntry::~ReportEntry() = default;

// Looked up at each call and returned by reference: the handlers share one dataset with one
// current record and one edit state, so an edit begun in one method is still open in the next.
core::data::TableDataset &ReportEntry::report() const
{
    return ui::forms::dataModules(m_form.appContext()).get<core::modules::TDMdiag>().fftHlaseniAll;
}

// The cursor is shared too. Whoever locates a machine here moves it for the other users of the
// list, and ReportMachineCopy takes its values from wherever it stands.
core::data::TableDataset &ReportEntry::machines() const
{
    return ui::forms::dataModules(m_form.appContext()).get<core::modules::TDMrep>().fftStrojeAll;
}

QString ReportEntry::installation() const
{
    return core::schema::ParamRow(m_form.appContext().connection).value(u"AdrKod"_s).toString();
}

// Tells whether this installation's code, read from the parameter row at each call, is among the
// given codes. The special behaviours of single installations are switched through it.
bool ReportEntry::variant(const QStringList &codes) const
{
    return entry::EntryInstallations::names(codes, installation());
}

ui::forms::FieldEditor *ReportEntry::editorOf(const QString &field) const
{
    // The page is asked for before the lookup and its result dropped, because m_editors has
    // entries only once the tab is built. An unknown field gives null.
    m_form.page(ReportTabs::Entry);
    return m_editors.value(field);
}

// Makes one edit row and registers it under its field name, the key by which marks, focus,
// visibility and Delete find it again. An empty pick is passed for the fields that are only typed.
QWidget *ReportEntry::codeRow(QWidget *parent, const QString &field, const QString &editName,
                              std::function<void()> pick)
{
    const ReportCodeRow made =
        ReportCodeRow::make(m_form, parent, field, editName, std::move(pick));
    QWidget *row = made.row;
    // The editor has to be in the map before the mark is looked at, since paint finds it there.
    m_editors.insert(field, made.editor);
    m_rows.insert(field, row);
    // A mark set before the tab was first shown shows on its edit.
    if (const Mark mark = m_marks.mark(field); mark != Mark::Plain)
        paint(field, mark);
    // Delete empties the code edits as a whole.
    static const QStringList cleared{u"RozbTyp1"_s, u"RozbTyp2"_s, u"RozbTyp3"_s, u"RozbTyp4"_s,
                                     u"TypRes"_s,   u"Zakazka"_s,  u"CinKod"_s};
    if (cleared.contains(field)) {
        auto *clear = new QShortcut(QKeySequence(Qt::Key_Delete), row);
        // The shortcut works only while the focus is inside this row. With a window-wide context
        // the Delete keys of the several rows would be ambiguous and Qt would activate none of
        // them.
        clear->setContext(Qt::WidgetWithChildrenShortcut);
        connect(clear, &QShortcut::activated, this, [this, field] { deletePressed(field); });
    }
    return row;
}

void ReportEntry::build(QWidget &on)
{
    QWidget *page = &on;
    auto *box = new QWidget(page);
    box->setObjectName(u"PanelZapis"_s);
    auto *form = new QFormLayout(box);
    // The captions are plain literals marked with QT_TRANSLATE_NOOP for the translation tools and
    // translated here, at run time, under the same context name.
    const auto add = [&](const char *caption, QWidget *row) {
        form->addRow(QCoreApplication::translate("failures::ReportEntry", caption), row);
    };
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Evid.č."),
        codeRow(box, u"EvidCislo"_s, u"RxDBComboEdit4"_s, [this] { RxDBComboEdit4ButtonClick(); }));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Jiné evid.č."),
        codeRow(box, u"JineEvidCislo"_s, u"RxDBComboEdit1"_s,
                [this] { RxDBComboEdit1ButtonClick(); }));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Název stroje"),
        codeRow(box, u"Nazev"_s, u"DBEdit3"_s, {}));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Typ hlášení"),
        codeRow(box, u"TypHlas"_s, u"RxDBComboEdit5"_s, [this] { RxDBComboEdit5ButtonClick(); }));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Zkratka hlášení"),
        codeRow(box, u"ZkratkaHlas"_s, u"DBEdit15"_s, {}));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Popis"),
        codeRow(box, u"Popis"_s, u"DBMemo1"_s, {}));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Stroj odstaven od"),
        codeRow(box, u"ProstojOd"_s, u"cxDBDateEdit1"_s, {}));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Vyřešit do"),
        codeRow(box, u"VyresitDo"_s, u"cxDBDateEdit2"_s, {}));
    auto *resolution =
        new QLabel(QCoreApplication::translate("failures::ReportEntry", "Typ řešení"), box);
    // btnNoveHlaseniClick finds the label by this name to hide it together with its row, so the
    // two names must stay equal.
    resolution->setObjectName(u"Label24"_s);
    form->addRow(resolution, codeRow(box, u"TypRes"_s, u"RxDBComboEdit15"_s, [this] {
                     RxDBComboEdit15ButtonClick();
                 }));
    const char *levels[] = {QT_TRANSLATE_NOOP("failures::ReportEntry", "Rozb.typ1"),
                            QT_TRANSLATE_NOOP("failures::ReportEntry", "Rozb.typ2"),
                            QT_TRANSLATE_NOOP("failures::ReportEntry", "Rozb.typ3"),
                            QT_TRANSLATE_NOOP("failures::ReportEntry", "Rozb.typ4")};
    // The level gives both names: level 1 makes RozbTyp1 with RxDBComboEdit17, level 4 makes
    // RozbTyp4 with RxDBComboEdit20. The lambda captures level by value, so each button keeps its
    // own.
    for (int level = 1; level <= 4; ++level)
        add(levels[level - 1],
            codeRow(box, u"RozbTyp%1"_s.arg(level), u"RxDBComboEdit%1"_s.arg(16 + level),
                    [this, level] { analysisTypeClick(level); }));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Zodpovědná osoba"),
        codeRow(box, u"ZodOsobaStroj"_s, u"JvDBComboEdit14"_s,
                [this] { JvDBComboEdit14ButtonClick(); }));
    // Who of the user's operators reports, where the installation has them.
    auto *operatorRow = new QWidget(box);
    auto *operatorLine = new QHBoxLayout(operatorRow);
    operatorLine->setContentsMargins(0, 0, 0, 0);
    m_operator = new QComboBox(operatorRow);
    m_operator->setObjectName(u"JvDBLookupCombo6"_s);
    auto *passwords =
        new QPushButton(QCoreApplication::translate("failures::ReportEntry", "Hesla"), operatorRow);
    passwords->setObjectName(u"lHesla"_s);
    passwords->setFlat(true);
    operatorLine->addWidget(m_operator, 1);
    operatorLine->addWidget(passwords);
    // This row is entered in m_rows only. It can be shown and hidden like the others, but paint
    // and focus find no editor for KdoAna4 and do nothing.
    m_rows.insert(u"KdoAna4"_s, operatorRow);
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Kdo (EWO)"), operatorRow);
    // activated comes only from a choice by the user, so filling the list or setting the index
    // from code does not run the handler.
    connect(m_operator, &QComboBox::activated, this, &ReportEntry::JvDBLookupCombo6Change);
    connect(passwords, &QPushButton::clicked, this, &ReportEntry::lHeslaClick);
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Modul"),
        codeRow(box, u"KodModul"_s, u"JvDBComboEdit5"_s, [this] { JvDBComboEdit5ButtonClick(); }));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Partner"),
        codeRow(box, u"Partner"_s, u"JvDBComboEdit2"_s, [this] { JvDBComboEdit2ButtonClick(); }));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Zdroj"),
        codeRow(box, u"Zdroj"_s, u"DBEdit39"_s, {}));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Číslo alarmu"),
        codeRow(box, u"IDalarmu"_s, u"DBEdit38"_s, {}));
    // The four job fields of Ludrow, shown only there.
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Objednávka"),
        codeRow(box, u"Objednavka"_s, u"DBEdit57"_s, {}));
    // Edit and handler numbers differ here: JvDBComboEdit12 calls JvDBComboEdit11ButtonClick, and
    // JvDBComboEdit13 below calls JvDBComboEdit9ButtonClick.
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Zakázka"),
        codeRow(box, u"Zakazka"_s, u"JvDBComboEdit12"_s, [this] { JvDBComboEdit11ButtonClick(); }));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Náklady"),
        codeRow(box, u"Naklady"_s, u"DBEdit63"_s, {}));
    add(QT_TRANSLATE_NOOP("failures::ReportEntry", "Činnost"),
        codeRow(box, u"CinKod"_s, u"JvDBComboEdit13"_s, [this] { JvDBComboEdit9ButtonClick(); }));
    page->layout()->addWidget(box);

    auto *buttons = new QWidget(page);
    auto *line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    auto *save =
        new QPushButton(QCoreApplication::translate("failures::ReportEntry", "Uložit"), buttons);
    save->setObjectName(u"LMDButton1"_s);
    auto *cancel = new QPushButton(
        QCoreApplication::translate("failures::ReportEntry", "Zrušit zápis"), buttons);
    cancel->setObjectName(u"LMDButton2"_s);
    line->addWidget(save);
    line->addWidget(cancel);
    line->addStretch();
    page->layout()->addWidget(buttons);
    connect(save, &QPushButton::clicked, this, &ReportEntry::LMDButton1Click);
    // The button sits on the tab itself, hence false for fromMainWindow.
    connect(cancel, &QPushButton::clicked, this, [this] { LMDButton2Click(false); });

    // A picker taking the focus is no leaving of the edit.
    new ExitWatch(*m_editors.value(u"EvidCislo"_s), [this] {
        // Without the m_entering test, a focus change outside an entry would look the number up
        // and could write to a report nobody is entering.
        if (m_entering && !m_inPicker)
            RxDBComboEdit4Exit();
    });
    new ExitWatch(*m_editors.value(u"JineEvidCislo"_s), [this] {
        if (m_entering && !m_inPicker)
            RxDBComboEdit1Exit();
    });
    // Typing clears the light red; the responsible person's edit hints his name.
    for (const QString &field : {u"EvidCislo"_s, u"Popis"_s, u"ZodOsobaStroj"_s}) {
        ui::forms::FieldEditor *editor = m_editors.value(field);
        // The machine number's edit now has two filters. Qt calls the one installed last first,
        // and as both pass the events on, neither hides anything from the other.
        editor->editor()->installEventFilter(this);
    }
}

void ReportEntry::paint(const QString &field, Mark mark)
{
    // A field with no editor, or a tab not yet built, is passed over; the mark itself stays in
    // m_marks.
    if (ui::forms::FieldEditor *editor = m_editors.value(field))
        ReportCodeRow::paint(*editor, mark, m_form.palette());
}

void ReportEntry::focus(const QString &field)
{
    if (ui::forms::FieldEditor *editor = m_editors.value(field))
        editor->editor()->setFocus();
}

void ReportEntry::listMode()
{
    // The flag falls before the view changes, so that an edit losing its focus through the change
    // no longer starts a number lookup.
    m_entering = false;
    m_form.listView();
}

// Watches the three edits chosen in build and only looks on: every event goes to the base class
// afterwards.
bool ReportEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        // The hint is set as the mouse enters, so it names the person of the report as it is now.
        // A closed dataset is not read.
        ui::forms::FieldEditor *person = m_editors.value(u"ZodOsobaStroj"_s);
        if (person && watched == person->editor() && report().isActive())
            person->editor()->setToolTip(report()[u"ZodOsobaNazevStrojCalc"_s].asString());
    }
    if (event->type() == QEvent::KeyPress) {
        // The key itself is not examined. Any key press in the edit calls clearMissing, which is
        // why RxDBComboEdit4Exit need not do so after a good number.
        if (ui::forms::FieldEditor *machine = m_editors.value(u"EvidCislo"_s);
            machine && watched == machine->editor())
            m_marks.clearMissing(u"EvidCislo"_s, Mark::Required);
        if (ui::forms::FieldEditor *popis = m_editors.value(u"Popis"_s);
            popis && watched == popis->editor())
            m_marks.clearMissing(u"Popis"_s, Mark::Required);
    }
    return QObject::eventFilter(watched, event);
}

// Starts a new report: prepares the tab, inserts the record with a preset machine where there is
// one, then leads the user on. An error during the insert or the preset takes the whole entry
// back.
void ReportEntry::btnNoveHlaseniClick()
{
    core::AppContext &context = m_form.appContext();
    shell::Shell &shell = m_form.shell();
    auto &modules = ui::forms::dataModules(context);
    core::modules::TDM &dm = modules.get<core::modules::TDM>();
    const core::schema::ParamRow param(context.connection);
    core::data::TableDataset &r = report();
    // A report already being edited is left as it is, so pressing the button again cannot start a
    // second insert over it.
    if (r.isEditing())
        return;
    // The counterpart, ZapniFiltrSeznamu, is called by LMDButton2Click when the entry is
    // cancelled.
    m_form.VypniFiltrSeznamu();

    // The tab has to be built from here on: the lines below use the rows and m_operator without
    // testing for null.
    m_form.entryView(ReportTabs::Entry);

    m_marks.set(u"EvidCislo"_s, Mark::Required);
    m_marks.set(u"TypHlas"_s, Mark::Required);
    m_marks.set(u"Popis"_s, Mark::Required);
    // The right is loaded afresh for each new report, and it decides whether the resolution type
    // can be entered at all.
    const bool resolves = core::login::RoleRights::load(context.connection, dm.loggedUserRole())
                              .right(u"VyriditHlas"_s);
    m_rows.value(u"TypRes"_s)->setVisible(resolves);
    if (auto *label = m_form.findChild<QLabel *>(u"Label24"_s))
        label->setVisible(resolves);
    const bool ludrow = param.value(u"Ludrow"_s).toBool();
    const bool operators = variant(m_installations.operators);
    for (const QString &field :
         {u"Objednavka"_s, u"Zakazka"_s, u"Naklady"_s, u"CinKod"_s, u"KdoAna4"_s}) {
        // KdoAna4 follows the installation's operators, while the other four follow the Ludrow
        // parameter. With Ludrow on and no operators, four rows show and the operator row stays
        // hidden.
        const bool shown = field == u"KdoAna4"_s ? operators : ludrow;
        QWidget *row = m_rows.value(field);
        row->setVisible(shown);
        // Hiding a widget in a QFormLayout leaves its label standing, so the label is switched
        // separately.
        if (auto *form = qobject_cast<QFormLayout *>(row->parentWidget()->layout()))
            if (QWidget *label = form->labelForField(row))
                label->setVisible(shown);
    }
    m_operator->clear();
    // The result is not used: if the names cannot be read, the error is shown and the entry goes
    // on without them.
    if (operators)
        core::data::runShowingErrors(&context.prompt, [&] {
            // The blank name comes first, so index 0 means that no operator is chosen;
            // JvDBLookupCombo6Change falls back to it.
            m_operator->addItems(QStringList{QString()} + entry::ReportOperators(context).names());
        });

    core::data::TableDataset &list = machines();
    // True only when the whole block ran through. The journal line at its end counts as well: if
    // it cannot be written, the insert is undone below.
    const bool copied = core::data::runShowingErrors(&context.prompt, [&] {
        r.insert();
        // Set only after insert has succeeded, so a failed insert does not mark an entry as begun.
        m_entering = true;
        // Help desk: a user reports on the machine he stands on in the list.
        if (param.value(u"HelpDeskVer"_s).toBool() && !dm.loggedUserIsAdministrator()) {
            // The current row supplies the number, so an open list is not reopened here. If the
            // list is empty, an earlier preset stays in force.
            if (!list.isActive())
                list.open();
            if (!list.isEmpty())
                shell.state.PredvolenyStroj = list[u"EvidCislo"_s].asString();
        }
        if (!shell.state.PredvolenyStroj.isEmpty()) {
            if (!list.isActive())
                list.open();
            // When the preset number is not in the list, nothing is copied and the entry goes on
            // without a machine.
            if (list.locate(u"EvidCislo"_s, {shell.state.PredvolenyStroj}))
                entry::ReportMachineCopy::copy(list, r, Copy::Picked,
                                               variant(m_installations.machineJob));
        }
        if (m_form.isPicking())
            r[u"JePrevent"_s].setValue(true);
        core::login::LoginJournal(context.connection, context.clock, dm.loggedUserCode())
            .append(tr(" Zápis hlášení START: ", "IDS_69"), QString());
    });
    if (!copied) {
        // The failure may have come before or after insert took effect, so only an open edit is
        // cancelled.
        if (r.isEditing())
            r.cancel();
        listMode();
        return;
    }
    // No type has been chosen for this report yet, so the marks that depend on the type start
    // afresh.
    m_marks.resetTypeFields();
    focus(u"EvidCislo"_s);

    // The guided entry: machine, type, then the description.
    const bool preset = !shell.state.PredvolenyStroj.isEmpty();
    // The preset serves one entry. It is noted in preset first and then cleared, so the next new
    // report does not take over the same machine.
    shell.state.PredvolenyStroj.clear();
    // The machine picker opens only when there was no preset, even if the preset number was not
    // found; the next test then ends the guided part.
    if (!preset)
        core::data::runShowingErrors(&context.prompt, [this] { RxDBComboEdit4ButtonClick(); });
    // Dismissing the machine picker leaves the number empty. The type is not asked for then, but
    // the entry stays open for typing.
    if (!m_entering || r[u"EvidCislo"_s].asString().isEmpty())
        return;
    core::data::runShowingErrors(&context.prompt, [this] { RxDBComboEdit5ButtonClick(); });
    if (m_entering && !r[u"TypHlas"_s].asString().isEmpty())
        focus(u"Popis"_s);
}

// Saves in a fixed order: commit, check, confirm, store, leave the entry, notify. Up to the store
// each refusal returns with the entry still open.
void ReportEntry::LMDButton1Click()
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = report();
    if (!m_entering || !r.isEditing())
        return;
    // The check and the store read the dataset, not the edits, so the value in the edit with the
    // focus has to be written first.
    ui::forms::FieldEditor::commitFocused();
    entry::ReportRequiredCheck check(context.connection, context.prompt, m_marks);
    if (!check.check(r, variant(m_installations.failureWithoutText))) {
        // The check names the field to go to. A field without an editor simply leaves the focus
        // where it is.
        focus(check.focusField());
        return;
    }
    entry::NewReportSave save(context, m_installations);
    if (!save.confirm())
        return;
    if (!core::data::runShowingErrors(&context.prompt, [&] { save.store(); }))
        return; // the entry goes on with what the user typed
    // Reached only after a successful store, so m_entering never falls while unsaved input could
    // still be lost.
    listMode();
    m_form.showSaved(save.reportNumber());
    // The report is already stored here. A false result skips only the message about the tool and
    // the final DBEdit14Change.
    if (!save.notify(m_printer))
        return;
    if (!save.toolState().isEmpty())
        context.prompt.message(tr("Zapsán automatický pohyb nástroje do stavu ") + save.toolState()
                                   + u" !"_s,
                               core::Prompt::Icon::Information);
    m_form.DBEdit14Change();
}

// Drops the entry if the user agrees. fromMainWindow is passed through to cancelEntry; when that
// gives false, the entry goes on untouched.
void ReportEntry::LMDButton2Click(bool fromMainWindow)
{
    core::AppContext &context = m_form.appContext();
    if (!m_entering)
        return;
    // The new report goes first: a register in insert leaves no tab.
    if (!m_form.cancelEntry(tr("Chcete opravdu zrušit zápis hlášení ke stroji?", "IDS_9"),
                            fromMainWindow))
        return;
    listMode();
    const int user = ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
    // The entry is already gone at this point, so a journal line that fails is only shown and does
    // not stop the list filter from coming back.
    core::data::runShowingErrors(&context.prompt, [&] {
        core::login::LoginJournal(context.connection, context.clock, user)
            .append(tr(" Zápis hlášení CANCEL: ", "IDS_205"), QString());
    });
    m_form.ZapniFiltrSeznamu();
}

// Opens a lookup screen over a shared list. On true the chosen row is the list's current one, to
// be read before anything moves it. On false the cursor may have moved all the same, because it is
// placed before the screen opens.
bool ReportEntry::pickFrom(const QString &formName, const QString &argument,
                           core::data::Dataset &list, const QString &keyField,
                           const QVariant &current)
{
    // The guard restores the former value on each way out, exceptions included, so it can be
    // nested in another guarded section without ending it.
    const QScopedValueRollback picking(m_inPicker, true);
    const core::ScreenRegistry &screens = m_form.shell().screens;
    // A screen that is not registered counts as nothing picked, and the list is neither opened nor
    // moved.
    if (!screens.contains(formName))
        return false;
    if (!list.isActive())
        list.open();
    // The screen starts on the present value. With none, or one no longer in the list, it starts
    // on the first row.
    if (current.isNull() || current.toString().isEmpty() || !list.locate(keyField, {current}))
        list.first();
    // Emptiness is tested after the screen has closed, because only then is it certain that there
    // is a row to read.
    return screens.open(formName, argument) && !list.isEmpty();
}

// Picks a machine into machines(). keyField says only by which number the present one is found:
// with JineEvidCislo the list is located by the other number, yet the picker is still given that
// row's EvidCislo.
bool ReportEntry::pickMachine(const QString &keyField)
{
    const QScopedValueRollback picking(m_inPicker, true);
    core::data::TableDataset &r = report();
    core::data::TableDataset &list = machines();
    if (!list.isActive())
        list.open();
    QString position;
    // An empty or unknown number leaves position empty, so the picker gets no starting machine.
    if (const QString current = r[keyField].asString();
        !current.isEmpty() && list.locate(keyField, {current}))
        position = list[u"EvidCislo"_s].asString();
    const core::requests::MachinePickerRequest request{tr("Výběr stroje", "IDS_10"), {}, position};
    if (!m_form.shell().screens.open(core::requests::machinePickerName, request.toArgument())
        || list.isEmpty())
        return false;
    // The right is tested on the row the picker left. If it is refused, the list stands on that
    // machine although false is returned, so callers must not read it then.
    return m_form.KontrolaPravaHlaseni6(list[u"EvidCislo"_s].asString());
}

void ReportEntry::RxDBComboEdit4ButtonClick()
{
    if (!pickMachine(u"EvidCislo"_s))
        return;
    // The list still stands on the picked machine. The mode tells the copy how the machine was
    // chosen: Picked here, OtherPicked from the other number's button, Typed from typedNumber.
    entry::ReportMachineCopy::copy(machines(), report(), Copy::Picked,
                                   variant(m_installations.machineJob));
    m_marks.clearMissing(u"EvidCislo"_s, Mark::Required);
}

void ReportEntry::RxDBComboEdit1ButtonClick()
{
    if (!pickMachine(u"JineEvidCislo"_s))
        return;
    entry::ReportMachineCopy::copy(machines(), report(), Copy::OtherPicked,
                                   variant(m_installations.machineJob));
}

// Checks a typed number and copies its machine into the report. True means that the copy was made;
// an empty number gives false without any message or mark.
bool ReportEntry::typedNumber(const QString &field, const QString &index,
                              const QString &missingText)
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = report();
    const QString typed = r[field].asString();
    if (typed.isEmpty())
        return false;
    const auto refuse = [&](const QString &text) {
        if (!r.isEditing())
            r.edit();
        // Both numbers name the same machine, so a refusal clears both and none is left beside an
        // empty partner.
        r[u"EvidCislo"_s].clear();
        r[u"JineEvidCislo"_s].clear();
        // Only the main number is ever marked as missing. A refused other number just gets the
        // focus back.
        if (field == u"EvidCislo"_s)
            m_marks.set(u"EvidCislo"_s, Mark::Missing);
        focus(field);
        // An empty text refuses without a warning from here; the two rights checks use it.
        if (!text.isEmpty())
            context.prompt.warning(text);
        return false;
    };
    // A number outside the user's machines is refused before it is looked up.
    if (field == u"EvidCislo"_s && !m_form.KontrolaPravaHlaseni6(typed))
        return refuse({});
    core::data::TableDataset &list = machines();
    if (!list.isActive())
        list.open();
    // The index is chosen to match the field searched. It stays set on the shared list after this
    // method returns.
    list.setIndexName(index);
    if (!list.locate(field, {typed}, {true, false}))
        return refuse(missingText);
    // JeBezZapisu refuses by itself. JeMimoProvoz does so only when the AutoMimoProvoz parameter
    // is on, and then with the text for an unknown number. A machine with both flags gets the
    // first text.
    if (list[u"JeBezZapisu"_s].asBool()
        || (core::schema::ParamRow(context.connection).value(u"AutoMimoProvoz"_s).toBool()
            && list[u"JeMimoProvoz"_s].asBool()))
        return refuse(list[u"JeBezZapisu"_s].asBool() ? tr("Na tento stroj nelze provést zápis!")
                                                      : missingText);
    // The rights check takes an EvidCislo, so for a number typed in the other field it has to wait
    // until the machine is found.
    if (field != u"EvidCislo"_s && !m_form.KontrolaPravaHlaseni6(list[u"EvidCislo"_s].asString()))
        return refuse({});
    entry::ReportMachineCopy::copy(list, r, Copy::Typed, variant(m_installations.machineJob));
    return true;
}

void ReportEntry::RxDBComboEdit4Exit()
{
    typedNumber(u"EvidCislo"_s, u"byEvidCisloAsc"_s,
                tr("Toto evidenční číslo není v seznamu.", "IDS_41"));
}

void ReportEntry::RxDBComboEdit1Exit()
{
    // The keys were pressed in the other edit, so eventFilter has not touched the mark on
    // EvidCislo. It is cleared here once the copy has filled that number.
    if (typedNumber(u"JineEvidCislo"_s, u"byJineEvidCislo"_s,
                    tr("Toto Jiné evidenční číslo není v seznamu.", "IDS_42")))
        m_marks.clearMissing(u"EvidCislo"_s, Mark::Required);
}

// Picks the report type, copies its two flags and marks the fields it requires. Dismissing the
// picker or failing the rights check leaves the former type and its marks alone.
void ReportEntry::RxDBComboEdit5ButtonClick()
{
    core::AppContext &context = m_form.appContext();
    auto &diag = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    core::data::TableDataset &r = report();
    core::data::TableDataset &types = diag.fftTypHlas;
    // An "IT" machine offers the "IT" types only where the installation says so.
    const bool itOnly = variant(m_installations.itTypes)
        && r[u"EvidCislo"_s].asString().left(2).toUpper() == u"IT"_s;
    // The first two letters decide, whatever their case: "it-204" becomes "IT" and matches, while
    // "I204" gives "I2" and does not.
    if (itOnly) {
        if (!types.isActive())
            types.open();
        types.setFilterOptions(core::data::FilterOptions{true, false, false});
        types.setFilterText(u"[Typ] = 'IT*'"_s);
        types.setFiltered(true);
    }
    if (!types.isActive())
        types.open();
    // An empty list under the "IT" filter does not show that there are no types, so only the
    // unfiltered list leads to this branch.
    if (types.isEmpty() && !itOnly) {
        // Nothing to pick yet: a user who may edit the types adds them from
        // here, the typed report waiting meanwhile; another is told where.
        const QScopedValueRollback picking(m_inPicker, true);
        // The menu item's state stands for the right to edit types, so the two cannot drift apart.
        if (!m_form.shell().itemEnabled(u"Typyhlen1"_s)) {
            context.prompt.warning(tr("Zatím není zadán žádný typ hlášení. Typy hlášení zadává "
                                      "správce v menu Údržba › Typy hlášení."));
            return;
        }
        m_form.shell().screens.openMenuItem(u"Typyhlen1"_s);
        // The dataset may have been closed while the other screen was open, so it is checked again
        // before reading.
        if (!types.isActive())
            types.open();
        if (types.isEmpty())
            return;
    }
    const bool picked = pickFrom(u"TfrmTypHlas"_s, {}, types, u"Typ"_s, r[u"TypHlas"_s].value());
    // The values are taken while the filter is still on, since removing it may move the current
    // row away from the chosen type.
    const QString chosen = picked ? types[u"Typ"_s].asString() : QString();
    const bool stop = picked && types[u"JeStop"_s].asBool();
    const bool warning = picked && types[u"JeVystraha"_s].asBool();
    // Runs after a dismissed picker too, ahead of the return below; otherwise the shared list
    // would go on showing only the "IT" types.
    if (itOnly) {
        types.setFiltered(false);
        types.setFilterText({});
    }
    if (!picked || !m_form.KontrolaPravaHlaseni4(chosen))
        return;
    if (!r.isEditing())
        r.edit();
    r[u"TypHlas"_s].setValue(chosen);
    r[u"JeVystraha"_s].setValue(warning);
    r[u"JeStop"_s].setValue(stop);
    // The marks of the former type go before the new ones are set, so a field that only the old
    // type required stops showing as required.
    m_marks.clearMissing(u"TypHlas"_s, Mark::Required);
    // The fields the type requires show as required.
    m_marks.resetTypeFields();
    QSqlQuery required =
        context.connection.exec(u"SELECT Field FROM PovUdajeTypHlas WHERE TypHlas = ?"_s, {chosen});
    while (required.next()) {
        const QString field = required.value(0).toString();
        // Names from the table are matched without regard to case, but the mark is set under the
        // spelling in typeFields, as the editors are looked up by exact name. A name not in that
        // list is ignored.
        for (const QString &known : entry::ReportEntryMarks::typeFields())
            if (known.compare(field, Qt::CaseInsensitive) == 0)
                m_marks.set(known, Mark::Required);
    }
}

// Shared by the three places where a resolution type is picked; page tells the rules which one
// asks. It leaves the report in edit without posting, so the caller decides when the value is
// stored.
bool ReportEntry::pickResolution(entry::ResolutionTypeRules::Page page)
{
    core::AppContext &context = m_form.appContext();
    auto &diag = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    core::data::TableDataset &r = report();
    core::data::TableDataset &types = diag.fftCisTypRes;
    if (!pickFrom(u"TfrmCisTypRes"_s, {}, types, u"Typ"_s, r[u"TypRes"_s].value()))
        return false;
    const QString chosen = types[u"Typ"_s].asString();
    if (!m_form.KontrolaPravaHlaseni5(chosen))
        return false;
    // The report still holds its former type here, so the rule can compare old with new. Without
    // the Ludrow parameter any permitted type may follow any other.
    if (core::schema::ParamRow(context.connection).value(u"Ludrow"_s).toBool()
        && !entry::ResolutionTypeRules::allowed(page, r[u"TypRes"_s].asString(), chosen)) {
        context.prompt.warning(tr("Nelze změnit na tento stav!", "IDS_313"));
        return false;
    }
    // Has to come before the new value is set, while the report still holds the former one.
    m_form.changes().recordResolution(r);
    if (!r.isEditing())
        r.edit();
    r[u"TypRes"_s].setValue(chosen);
    return true;
}

void ReportEntry::RxDBComboEdit15ButtonClick()
{
    pickResolution(entry::ResolutionTypeRules::Page::Entry);
}

void ReportEntry::RxDBComboEdit13ButtonClick()
{
    pickResolution(entry::ResolutionTypeRules::Page::Resolve);
}

void ReportEntry::RxDBComboEdit14ButtonClick()
{
    core::data::TableDataset &r = report();
    // Serves saved reports only: during an entry or with no report there is nothing to change.
    if (m_entering || r.isEmpty())
        return;
    // Unlike the other two callers, this one posts at once.
    if (pickResolution(entry::ResolutionTypeRules::Page::Detail))
        r.post();
}

// Takes a level from 1 to 4, which indexes the lists below without a further check.
void ReportEntry::analysisTypeClick(int level)
{
    core::AppContext &context = m_form.appContext();
    auto &diag = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    core::data::TableDataset *lists[] = {&diag.fftRozbTyp1, &diag.fftRozbTyp2, &diag.fftRozbTyp3,
                                         &diag.fftRozbTyp4};
    core::data::TableDataset &list = *lists[level - 1];
    core::data::TableDataset &r = report();
    const QString field = u"RozbTyp%1"_s.arg(level);
    const QString present = r[field].asString();
    // The screen gets the level and the present value parted by a tab: level 2 with the value A1
    // gives "2", a tab, then "A1".
    if (!pickFrom(u"TfrmRozbTyp"_s, QString::number(level) + u'\t' + present, list, u"Typ"_s,
                  present))
        return;
    // The former value was read before the picker opened and is recorded before it is overwritten.
    m_form.changes().recordAnalysis(level, present);
    if (!r.isEditing())
        r.edit();
    r[field].setValue(list[u"Typ"_s].value());
    // Level 2 also carries its name and team into the report, so the three have to change
    // together.
    if (level == 2) {
        r[u"RozbTypNazev2"_s].setValue(list[u"Nazev"_s].value());
        r[u"Team"_s].setValue(list[u"Team"_s].value());
    }
    // Level 3 is left out, so a mark on RozbTyp3 stays after a pick.
    if (level != 3)
        m_marks.clearMissing(field, Mark::Required);
}

void ReportEntry::JvDBComboEdit11ButtonClick()
{
    core::AppContext &context = m_form.appContext();
    auto &diag = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    core::data::TableDataset &r = report();
    if (!diag.nxCisZak.isActive())
        diag.nxCisZak.open();
    // Stands the two lists on the report's present job and then on its activity, so that the
    // screen can open there. The activity is tried only when its list is already open.
    if (!r[u"Zakazka"_s].asString().isEmpty()
        && diag.nxCisZak.locate(u"Zakazka"_s, {r[u"Zakazka"_s].value()})
        && !r[u"CinKod"_s].asString().isEmpty() && diag.nxCisZakCin.isActive())
        diag.nxCisZakCin.locate(u"CinKod"_s, {r[u"CinKod"_s].value()});
    if (!pickFrom(u"TfrmCisZak"_s, {}, diag.nxCisZak, u"Zakazka"_s, r[u"Zakazka"_s].value()))
        return;
    if (!r.isEditing())
        r.edit();
    r[u"Zakazka"_s].setValue(diag.nxCisZak[u"Zakazka"_s].value());
    const bool activity = diag.nxCisZakCin.isActive() && !diag.nxCisZakCin.isEmpty();
    // Without an activity to take, the field is set to null, so the activity of the former job
    // does not stay beside the new one.
    r[u"CinKod"_s].setValue(activity ? diag.nxCisZakCin[u"CinKod"_s].value() : QVariant());
}

void ReportEntry::JvDBComboEdit9ButtonClick()
{
    core::AppContext &context = m_form.appContext();
    auto &diag = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    core::data::TableDataset &r = report();
    // An activity belongs to a job, so without a job the button does nothing.
    if (r[u"Zakazka"_s].asString().isEmpty())
        return;
    if (!pickFrom(u"TfrmCisZak"_s, {}, diag.nxCisZak, u"Zakazka"_s, r[u"Zakazka"_s].value()))
        return;
    if (!diag.nxCisZakCin.isActive() || diag.nxCisZakCin.isEmpty())
        return;
    if (!r.isEditing())
        r.edit();
    r[u"CinKod"_s].setValue(diag.nxCisZakCin[u"CinKod"_s].value());
}

void ReportEntry::JvDBLookupCombo6Change()
{
    core::data::TableDataset &r = report();
    if (!m_entering || !r.isEditing())
        return;
    const QString name = m_operator->currentText();
    // The blank choice needs no confirmation. For a name taken starts as false, so an error during
    // confirm counts as a refusal.
    bool taken = name.isEmpty();
    if (!taken)
        core::data::runShowingErrors(&m_form.appContext().prompt, [&] {
            taken = entry::ReportOperators(m_form.appContext()).confirm(name);
        });
    if (!taken)
        m_operator->setCurrentIndex(0);
    // The name is cut to the field's size: 14 characters for a field of 10 are stored as the first
    // 10. A refused or blank choice stores null.
    r[u"KdoAna4"_s] =
        taken && !name.isEmpty() ? QVariant(name.left(r.field(u"KdoAna4"_s).size())) : QVariant();
}

void ReportEntry::lHeslaClick()
{
    core::AppContext &context = m_form.appContext();
    bool any = false;
    core::data::runShowingErrors(&context.prompt,
                                 [&] { any = !entry::ReportOperators(context).names().isEmpty(); });
    // The screen opens only for a user who has operators. If reading them fails, any stays false
    // and only the error is shown.
    if (any)
        m_form.shell().screens.open(u"TfrmOperatori"_s);
}

void ReportEntry::JvDBComboEdit14ButtonClick()
{
    core::AppContext &context = m_form.appContext();
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    core::data::TableDataset &r = report();
    // This picker does not go through pickFrom, so it sets the guard itself.
    const QScopedValueRollback picking(m_inPicker, true);
    core::requests::WorkerPickerRequest request;
    // The user's input filter of the workers, its lamp lit.
    if (const auto stored =
            UserListFilters::input(context.connection, dm.loggedUserCode(), u"Pracovnici"_s)) {
        request.filter = core::requests::WorkerPickerRequest::Filter::User;
        request.text = stored->filter;
        request.caseInsensitive = stored->options.caseInsensitive;
        request.noPartialCompare = stored->options.noPartialCompare;
        request.sqlWhere = stored->options.sqlWhere;
    }
    request.standOn = true;
    request.position = r[u"ZodOsobaStroj"_s].asString();
    // The chosen workers come back at OK, before the picker puts the list
    // back to every active worker.
    QStringList chosen;
    // The choice comes back through the chosen list instead of a dataset row. Closing the screen
    // with nothing chosen leaves the report unchanged.
    if (!m_form.shell().screens.open(u"TfrmCisPrac"_s, request.toArgument(), &chosen)
        || chosen.isEmpty())
        return;
    if (!r.isEditing())
        r.edit();
    // Only the first chosen worker is used, converted to a number.
    r[u"ZodOsobaStroj"_s].setValue(chosen.first().toUInt());
    m_marks.clearMissing(u"ZodOsobaStroj"_s, Mark::Required);
}

void ReportEntry::JvDBComboEdit2ButtonClick()
{
    core::AppContext &context = m_form.appContext();
    auto &modules = ui::forms::dataModules(context);
    // Without the right the button does nothing, and no message is shown.
    if (!core::login::RoleRights::load(context.connection,
                                       modules.get<core::modules::TDM>().loggedUserRole())
             .right(u"mniPartneri"_s))
        return;
    core::data::TableDataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
    core::data::TableDataset &r = report();
    // The present partner goes in twice: as the screen's argument and as the row to start on.
    if (!pickFrom(u"TfrmPartneri"_s, r[u"Partner"_s].asString(), partners, u"Kod"_s,
                  r[u"Partner"_s].value()))
        return;
    if (!r.isEditing())
        r.edit();
    r[u"Partner"_s].setValue(partners[u"Kod"_s].value());
}

// Changes the type of a saved report. The change itself is made by SavedReportChange from the row
// the picker left, and DBEdit14Change follows only if it reports success.
void ReportEntry::RxDBComboEdit9ButtonClick()
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = report();
    core::data::TableDataset &types =
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftTypHlas;
    if (m_entering || r.isEmpty()
        || !pickFrom(u"TfrmTypHlas"_s, {}, types, u"Typ"_s, r[u"TypHlas"_s].value()))
        return;
    if (!m_form.KontrolaPravaHlaseni4(types[u"Typ"_s].asString()))
        return;
    if (entry::SavedReportChange(context).changeType(types))
        m_form.DBEdit14Change();
}

void ReportEntry::RxDBComboEdit7ButtonClick()
{
    core::data::TableDataset &r = report();
    // The tests are in this order so that the picker does not open during an entry or with no
    // report.
    if (m_entering || r.isEmpty() || !pickMachine(u"EvidCislo"_s))
        return;
    entry::SavedReportChange(m_form.appContext())
        .changeMachine(machines(), variant(m_installations.machineJob));
}

// Moves a saved report to another machine, with its maintenance record where it has one. The
// questions and refusals all come before the first write, so backing out at any of them leaves the
// data as it was.
void ReportEntry::Zptnzmnit1Click()
{
    core::AppContext &context = m_form.appContext();
    core::data::TableDataset &r = report();
    takeover::ReportMachineChange change(context);
    if (m_entering || r.isEditing() || !change.offered())
        return;
    if (!pickMachine(u"EvidCislo"_s))
        return;
    // The report's maintenance record moves with it, or nothing changes.
    const QString target = machines()[u"EvidCislo"_s].asString();
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    std::optional<maintenance::performed::RecordMachineMove::Record> record;
    std::optional<maintenance::performed::RecordMachineMove> move;
    // Picking the machine the report already has leaves record and move empty, so the record is
    // not touched and the user is not asked about it.
    if (const auto key = change.record(); key && target != r[u"EvidCislo"_s].asString()) {
        record = {key->machine, key->kind, key->pc};
        move.emplace(context.connection, context.prompt, context.clock, context.baseFolder,
                     maintenance::performed::RecordMachineMove::User{
                         dm.loggedUserCode(), dm.fftUISall[u"CELEJMENO"_s].asString()});
        // Whether the move is possible is settled before the user is asked, so nobody confirms a
        // move that would then be refused.
        if (const std::optional<QString> refused = move->refusal(*record)) {
            context.prompt.message(*refused, core::Prompt::Icon::Warning);
            return;
        }
        if (!move->confirm(*record, target))
            return;
    }
    // Stays false if change.change throws, so an error and a change not made both end in the same
    // return.
    bool changed = false;
    if (!core::data::runShowingErrors(&context.prompt,
                                      [&] {
                                          changed = change.change(
                                              machines(), variant(m_installations.machineJob), [&] {
                                                  // The record moves inside change, as a callback, so
                                                  // an error while moving it also breaks off the
                                                  // change of the report and is shown once.
                                                  if (record)
                                                      move->move(*record, target);
                                              });
                                      })
        || !changed)
        return;
    // The log is written only after both parts have succeeded. move is set exactly when record is.
    if (move)
        move->writeLog();
    // Maintenance records are read again only if they are open and one of them has moved.
    if (record && dm.fftUdrzbyAll.isActive())
        dm.fftUdrzbyAll.refresh();
    m_form.DBEdit14Change();
    context.prompt.message(tr("Změna proběhla OK.", "IDS_66"), core::Prompt::Icon::Information);
}

// Empties a whole code field during an entry. A saved report is not touched by Delete.
void ReportEntry::deletePressed(const QString &field)
{
    core::data::TableDataset &r = report();
    if (!m_entering)
        return;
    core::data::runShowingErrors(&m_form.appContext().prompt, [&] {
        if (!r.isEditing())
            r.edit();
        r[field].clear();
        // The value was cleared in the dataset behind the edit's back, so the edit is told to show
        // it again.
        if (ui::forms::FieldEditor *editor = m_editors.value(field))
            editor->refresh();
    });
}

// Writes the picked module into the report and leaves it in edit, unposted. True means that the
// fields were set; the detail's button relies on this before it carries the module on.
bool ReportEntry::pickModule()
{
    core::data::TableDataset &list = report();
    // An empty table is accepted while editing, because the first report being inserted is not yet
    // among the stored rows.
    if (!list.isActive() || (list.isEmpty() && !list.isEditing()))
        return false;
    const QScopedValueRollback picking(m_inPicker, true);
    // A report of a module group offers only the group's modules.
    const QString group = list[u"SkMod"_s].asString();
    core::data::Dataset *modules = maintenance::pickModule(
        m_form.appContext(), m_form.shell().screens, group, group, list[u"KodModul"_s].asString());
    // Null means no module was picked; returning before edit() keeps the report from going into
    // edit for nothing.
    if (!modules)
        return false;
    if (!list.isEditing())
        list.edit();
    // Code, group and name describe one module, so they are written together from the same row.
    for (const QString &field : {u"KodModul"_s, u"SkMod"_s, u"NazevModul"_s})
        list[field] = modules->field(field).value();
    return true;
}

void ReportEntry::JvDBComboEdit5ButtonClick()
{
    pickModule();
}

void ReportEntry::JvDBComboEdit7ButtonClick()
{
    if (!pickModule())
        return;
    core::data::TableDataset &list = report();
    core::AppContext &context = m_form.appContext();
    // The values come from the report after pickModule has set them, and the report is identified
    // by its number in PorHlas.
    ReportModuleCarry(context.connection)
        .carry(list[u"PorHlas"_s].value().toInt(), list[u"KodModul"_s].asString(),
               list[u"SkMod"_s].asString(), list[u"NazevModul"_s].asString());
    ReportDetailData &details = m_form.details();
    // The carry works through the connection, not through these datasets, so the open ones have to
    // be read again to show it. Closed ones are left closed.
    for (core::data::TableDataset *rows :
         {&details.tblUdrzby, &details.tblEWOhlas, &details.tblEWO})
        if (rows->isActive())
            rows->refresh();
}

} // namespace failures
