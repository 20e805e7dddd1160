/*
 * Shows one archived maintenance record in groups of field editors on a scrollable grid and passes
 * the user's actions on to the rules. The build methods create the groups through fields(), which
 * collects the forms in m_forms; pickedOnly(), whenLeft() and whenClicked() look a field up there,
 * so its group must be built first. Handlers call run(), which executes a rule of ArchiveEdits and
 * shows its errors. The pick methods open a list and write the accepted choice to the record. The
 * shared state is the dataset fftUdrzbyA, on which the forms, pickers and rules all work.
 */
#include "maintenance/forms/ArchiveMainTab.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/app/ScreenRegistry.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMarchiv.h"
#include "core/requests/RepairTypeRequest.h"
#include "machines/forms/DowntimeTypePicker.h"
#include "machines/forms/ReportPicker.h"
#include "shell/Shell.h"
#include "maintenance/archive/ArchiveEdits.h"
#include "maintenance/entry/detail/EntryTimes.h"
#include "maintenance/forms/CostCentreEditor.h"
#include "maintenance/forms/ModulePicker.h"
#include "maintenance/forms/TfrmVyberHierTypOpr7.h"
#include "maintenance/repairtypes/RepairTypePicker.h"
#include "maintenance/forms/RecordEditorHooks.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Must be the same text as in Q_DECLARE_TR_FUNCTIONS and in the QT_TRANSLATE_NOOP marks, as
// captions are looked up by context and text together.
constexpr const char *trContext = "maintenance::TfrmUdrzbyA";

core::modules::TDMarchiv &archiveOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMarchiv>();
}

// Makes a rules object for a single statement. Nothing is carried in it from one rule to the next;
// what has to last must be in the datasets.
archive::ArchiveEdits edits(core::AppContext &context)
{
    return archive::ArchiveEdits(context.connection, context.prompt, archiveOf(context));
}

} // namespace

// The context and the shell are kept as references and used by handlers long after construction,
// so both must outlive the tab. An empty workersFilled is allowed.
ArchiveMainTab::ArchiveMainTab(core::AppContext &context, shell::Shell &shell, bool costsHidden,
                               std::function<void()> workersFilled, QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_shell(shell)
    , m_workersFilled(std::move(workersFilled))
{
    setWidgetResizable(true);
    auto *inner = new QWidget(this);
    auto *grid = new QGridLayout(inner);
    grid->addWidget(buildTop(inner), 0, 0, 1, 3);
    grid->addWidget(buildRepairTypes(inner), 1, 0);
    grid->addWidget(buildDiagnostics(inner), 1, 1);
    // With the costs hidden, row 1, column 2 stays empty and no form for the cost fields enters
    // m_forms, so editor() does not find IntNaklady or the others of that group.
    if (!costsHidden)
        grid->addWidget(buildCosts(inner), 1, 2);
    grid->addWidget(buildDowntime(inner), 2, 0);
    grid->addWidget(buildTimes(inner), 2, 1);
    grid->addWidget(buildNote(inner), 3, 0, 1, 3);
    // Comes last because a scroll area wants the layout in place before it gets the widget. It
    // also takes ownership of inner.
    setWidget(inner);
}

// Builds a form for those entries the record really has. A field the dataset lacks is dropped
// without a message, so a group can come out shorter than its list. Names in readOnly without an
// editor are passed over in the same way.
ui::forms::FieldForm *ArchiveMainTab::fields(QWidget *parent, const QString &name,
                                             std::vector<std::pair<QString, const char *>> entries,
                                             const QStringList &readOnly)
{
    core::data::TableDataset &record = archiveOf(m_context).fftUdrzbyA;
    std::vector<ui::forms::FieldForm::Entry> present;
    for (const auto &[field, caption] : entries)
        if (record.findField(field))
            present.push_back({field, caption});
    auto *form = new ui::forms::FieldForm(record, present, trContext, m_context.prompt, parent);
    form->setObjectName(name);
    for (const QString &field : readOnly)
        if (ui::forms::FieldEditor *shown = form->editor(field))
            shown->setEnabled(false);
    m_forms.push_back(form);
    return form;
}

// Searches the forms in the order they were built, so the first one with the field wins. Null
// means that no group shows the field.
ui::forms::FieldEditor *ArchiveMainTab::editor(const QString &field) const
{
    for (ui::forms::FieldForm *form : m_forms)
        if (ui::forms::FieldEditor *found = form->editor(field))
            return found;
    return nullptr;
}

// Callers capture locals by reference and read the result in the next statement, as
// pickRepairGroup does with request.code. The rule must therefore have finished when this returns
// and cannot be queued for later.
void ArchiveMainTab::run(const std::function<void()> &rule)
{
    core::data::runShowingErrors(&m_context.prompt, rule);
}

// To be called after fields() has built the field's form; before that no editor is found and no
// button is made.
void ArchiveMainTab::pickedOnly(const QString &field, const QString &name,
                                void (ArchiveMainTab::*pick)())
{
    for (ui::forms::FieldForm *form : m_forms)
        if (ui::forms::FieldEditor *shown = form->editor(field)) {
            // Read-only and not disabled, so the text can still be selected and copied. Text and
            // number editors have different base classes, hence the two casts; an editor of
            // another kind is left as it is.
            if (auto *line = qobject_cast<QLineEdit *>(shown->editor()))
                line->setReadOnly(true);
            else if (auto *number = qobject_cast<QAbstractSpinBox *>(shown->editor()))
                number->setReadOnly(true);
            if (QToolButton *button = form->addPicker(field, name))
                connect(button, &QToolButton::clicked, this, pick);
        }
}

void ArchiveMainTab::pickDowntimeType()
{
    const core::data::TableDataset &record = archiveOf(m_context).fftUdrzbyA;
    // Without a current record there is no old value to offer and no row to write to. The other
    // pick methods begin with the same test.
    if (!record.isActive() || record.isEmpty())
        return;
    core::data::Dataset *types =
        machines::pickDowntimeType(m_context, &m_shell.screens, record[u"TypProstoje"_s].value());
    // Null means nothing was chosen. Otherwise Typ is read from the dataset's current row, inside
    // the rule so that an error in reading it is shown too.
    if (types)
        run([&] { edits(m_context).takeDowntimeType((*types)[u"Typ"_s].value()); });
}

void ArchiveMainTab::pickReport()
{
    const core::data::TableDataset &record = archiveOf(m_context).fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    const QVariant chosen = machines::pickMachineReport(
        m_context, m_shell, record[u"EvidCisloStroje"_s].asString(), record[u"PorHlas"_s].value());
    if (!chosen.isNull())
        run([&] { edits(m_context).takeReport(chosen); });
}

void ArchiveMainTab::pickModule()
{
    const core::data::TableDataset &record = archiveOf(m_context).fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    const QString group = record[u"SkMod"_s].asString();
    core::data::Dataset *modules = maintenance::pickModule(m_context, m_shell.screens, group, group,
                                                           record[u"KodModul"_s].asString());
    if (modules)
        run([&] {
            edits(m_context).takeModule((*modules)[u"KodModul"_s].value(),
                                        (*modules)[u"NazevModul"_s].value());
        });
}

// The choice travels by the cursor: once the screen has been accepted, the level's list is read at
// its current row. For level 3 that is the list and code field of level 3, written to the record's
// TypOpr3.
void ArchiveMainTab::pickRepairType(int level)
{
    core::data::TableDataset &record = archiveOf(m_context).fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    core::requests::RepairTypeRequest request;
    request.level = level;
    // The codes of all six levels go along, whichever level is picked. Level n sits at index n -
    // 1, so TypOpr1 is codes[0] and TypOpr6 is codes[5].
    for (int each = 1; each <= 6; ++each)
        request.codes[size_t(each - 1)] = record[u"TypOpr%1"_s.arg(each)].value();
    core::data::TableDataset &list = repairtypes::RepairTypePicker::levelList(
        ui::forms::dataModules(m_context).get<core::modules::TDM2>(), level);
    if (!m_shell.screens.open(u"TfrmTypyOprav"_s, request.toArgument()) || !list.isActive()
        || list.isEmpty())
        return;
    run([&] {
        // An edit already begun is carried on and not started again. Nothing is posted here, so
        // the choice is saved or dropped together with the user's other changes.
        if (!record.isEditing())
            record.edit();
        record[u"TypOpr%1"_s.arg(level)] =
            list[repairtypes::RepairTypePicker::codeField(level)].value();
    });
}

void ArchiveMainTab::pickRepairGroup()
{
    const core::data::TableDataset &record = archiveOf(m_context).fftUdrzbyA;
    if (!record.isActive() || record.isEmpty())
        return;
    TfrmVyberHierTypOpr7::Request request;
    request.picker = true;
    run([&] { request.code = edits(m_context).machineRepairGroup(); });
    core::data::TableDataset &groups =
        ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>().nxSkupinyOprav;
    if (!m_shell.screens.open(u"TfrmVyberHierTypOpr7"_s, request.toArgument()) || !groups.isActive()
        || groups.isEmpty())
        return;
    // Level 7 is written by the rules, unlike levels 1 to 6, whose field pickRepairType sets
    // directly.
    run([&] { edits(m_context).takeRepairGroup(groups[u"SkupinaOprav"_s].asString()); });
}

void ArchiveMainTab::whenLeft(const QString &field, std::function<void()> handler)
{
    whenEditorLeft(editor(field), std::move(handler));
}

// Does nothing when the field is not shown or its editor is no check box. It listens to clicked
// and not to toggled, because setChecked does not emit clicked: a box that changes when another
// record is loaded starts no handler.
void ArchiveMainTab::whenClicked(const QString &field, std::function<void(bool)> handler)
{
    ui::forms::FieldEditor *shown = editor(field);
    auto *box = shown ? qobject_cast<QCheckBox *>(shown->editor()) : nullptr;
    if (!box)
        return;
    // After the editor has written the click.
    connect(box, &QCheckBox::clicked, this, [this, handler = std::move(handler)](bool checked) {
        // The zero timer runs the handler on a later turn of the event loop. With this as its
        // context object the call is dropped if the tab is destroyed in between; checked is the
        // state at the moment of the click.
        QTimer::singleShot(0, this, [handler, checked] { handler(checked); });
    });
}

QWidget *ArchiveMainTab::button(QWidget *parent, const QString &name, const QString &text,
                                std::function<void()> clicked)
{
    return committingButton(parent, name, text, std::move(clicked));
}

QWidget *ArchiveMainTab::buildTop(QWidget *parent)
{
    // Datum, CisZak and TrvaniMinPlan stay open to input, the other eight fields are read-only. A
    // misspelt name in the second list would silently leave its field editable.
    return fields(
        parent, u"Hlavni"_s,
        {{u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Datum")},
         {u"DenCalc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Den")},
         {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Druh údržby")},
         {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Typ údržby")},
         {u"Interval"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Interval")},
         {u"DatumPlan"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Plán.datum")},
         {u"RozdilDatumCalc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Rozdíl dnů")},
         {u"CisZak"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Zakázka č. :")},
         {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Zod.osoba")},
         {u"PrijmeniZodOsobyLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Příjmení")},
         {u"TrvaniMinPlan"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Plán.trvání :")}},
        {u"DenCalc"_s, u"DruhUdrzby"_s, u"TypUdr"_s, u"Interval"_s, u"DatumPlan"_s,
         u"RozdilDatumCalc"_s, u"ZodOsoba"_s, u"PrijmeniZodOsobyLookUp"_s});
}

QWidget *ArchiveMainTab::buildRepairTypes(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Typ opravy"), parent);
    auto *column = new QVBoxLayout(box);
    std::vector<std::pair<QString, const char *>> entries;
    QStringList names;
    static const char *const levels[] = {
        QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Typ 1"),
        QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Typ 2"),
        QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Typ 3"),
        QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Typ 4"),
        QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Typ 5"),
        QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Typ 6"),
        QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Hier 7"),
    };
    // Each turn adds a code and right after it the name belonging to it. Level 2 gives TypOpr2
    // with the caption at index 1 and then NazevOpr2LookUp, which also goes into names and so
    // becomes read-only.
    for (int level = 1; level <= 7; ++level) {
        entries.emplace_back(u"TypOpr%1"_s.arg(level), levels[level - 1]);
        const QString name = u"NazevOpr%1LookUp"_s.arg(level);
        entries.emplace_back(name, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Název"));
        names.append(name);
    }
    entries.emplace_back(u"BoolSAP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "SAP?"));
    entries.emplace_back(u"JeNeprov"_s,
                         QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Neprovedená?"));
    names.append(u"JeNeprov"_s);
    column->addWidget(fields(box, u"TypyOprav"_s, std::move(entries), names));
    // Connected by hand because pickedOnly() takes a method without parameters and pickRepairType
    // needs the level. These codes also keep their typing, which pickedOnly() would block. The
    // editor is tested first so that only the form holding the field gets a button.
    for (int level = 1; level <= 6; ++level)
        for (ui::forms::FieldForm *form : m_forms)
            if (QToolButton *pick = form->editor(u"TypOpr%1"_s.arg(level))
                    ? form->addPicker(u"TypOpr%1"_s.arg(level), u"RxDBComboEdit%1"_s.arg(level))
                    : nullptr)
                connect(pick, &QToolButton::clicked, this,
                        [this, level] { pickRepairType(level); });
    pickedOnly(u"TypOpr7"_s, u"RxDBComboEdit7"_s, &ArchiveMainTab::pickRepairGroup);
    whenClicked(u"BoolSAP"_s, [this](bool) { run([this] { edits(m_context).sapClicked(); }); });
    return box;
}

QWidget *ArchiveMainTab::buildDiagnostics(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Diagnostika"), parent);
    auto *column = new QVBoxLayout(box);
    column->addWidget(fields(
        box, u"Diagnostika"_s,
        {{u"StavDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Stav")},
         {u"PlanStavDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Stav plán")},
         {u"RozdilDiagCalc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "rozdíl :")},
         {u"JeNP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Vícedenní (nedokončená) ?")},
         {u"PorHlas"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Hlášení")},
         {u"ZkratkaHlasLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Zkratka hlášení")},
         {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Modul")}},
        {u"PlanStavDg"_s, u"RozdilDiagCalc"_s, u"ZkratkaHlasLookUp"_s}));
    pickedOnly(u"PorHlas"_s, u"RxDBComboHlas"_s, &ArchiveMainTab::pickReport);
    pickedOnly(u"KodModul"_s, u"RxDBComboEdit10"_s, &ArchiveMainTab::pickModule);
    // Ticking starts no rule, the editor's own write is all that happens; only unticking calls
    // one.
    whenClicked(u"JeNP"_s, [this](bool checked) {
        if (!checked)
            run([this] { edits(m_context).multiDayUnchecked(); });
    });
    return box;
}

QWidget *ArchiveMainTab::buildCosts(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Náklady"), parent);
    box->setObjectName(u"GroupBoxNaklady"_s);
    auto *column = new QVBoxLayout(box);
    ui::forms::FieldForm *costs =
        fields(box, u"Naklady"_s,
               {{u"IntNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Interní")},
                {u"ExtNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Externí")},
                {u"MatNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Mater.")},
                {u"ProstojNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Prostoje")},
                {u"CelkNakladyCalc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Celkové")}},
               {u"CelkNakladyCalc"_s});
    // The cost centres by their code and name; Esc empties the record's.
    if (auto *rows = qobject_cast<QFormLayout *>(costs->layout()))
        rows->addRow(tr("Nákl.stř."),
                     costCentreEditor(m_context,
                                      archiveOf(m_context).fftUdrzbyA[u"NaklStredisko"_s], true,
                                      costs));
    column->addWidget(costs);
    column->addWidget(button(box, u"btnPrepocet"_s, tr("Přepočet"),
                             [this] { run([this] { edits(m_context).recalculateCosts(); }); }));
    return box;
}

QWidget *ArchiveMainTab::buildDowntime(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Prostoj"), parent);
    auto *column = new QVBoxLayout(box);
    // ZacatekP and KonecP have no caption of their own. Each follows the date it belongs to, so
    // the order of the entries matters to the reader of the form.
    column->addWidget(fields(
        box, u"Prostoje"_s,
        {{u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Délka")},
         {u"ProstojMin"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "min")},
         {u"DatZacatekP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Začátek")},
         {u"ZacatekP"_s, nullptr},
         {u"DatKonecP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Konec")},
         {u"KonecP"_s, nullptr},
         {u"TypProstoje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Typ prostoje")}}));
    pickedOnly(u"TypProstoje"_s, u"RxDBComboEdit8"_s, &ArchiveMainTab::pickDowntimeType);
    // One rule serves both dates and both times of the span. It is not told which of the four was
    // left.
    for (const QString &field : {u"DatZacatekP"_s, u"DatKonecP"_s, u"ZacatekP"_s, u"KonecP"_s})
        whenLeft(field, [this] { run([this] { edits(m_context).downtimeTimesLeft(); }); });
    // The same rule handles both minute fields of the tab: true is passed for the downtime's
    // ProstojMin, false for TrvaniMin in buildTimes.
    whenLeft(u"ProstojMin"_s, [this] { run([this] { edits(m_context).minutesLeft(true); }); });
    // "F", a letter in every language, as the live register's button.
    column->addWidget(button(box, u"btnF"_s, u"F"_s, [this] {
        run([this] { edits(m_context).downtimeStartFromReport(); });
    }));
    return box;
}

QWidget *ArchiveMainTab::buildTimes(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Časy"), parent);
    auto *column = new QVBoxLayout(box);
    column->addWidget(
        fields(box, u"Casy"_s,
               {{u"Trvani"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Trvání")},
                {u"TrvaniMin"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "min")},
                {u"Zacatek"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Začátek")},
                {u"DatKonec"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Konec")},
                {u"Konec"_s, nullptr}}));
    for (const QString &field : {u"DatKonec"_s, u"Zacatek"_s, u"Konec"_s})
        whenLeft(field, [this] { run([this] { edits(m_context).workTimesLeft(); }); });
    whenLeft(u"TrvaniMin"_s, [this] { run([this] { edits(m_context).minutesLeft(false); }); });
    column->addWidget(button(box, u"btnNaplnit"_s, tr("Naplnit ..."), [this] {
        // Stays false when the rule fails, as the assignment is then never reached, so the
        // callback runs only after a fill that reported success.
        bool filled = false;
        run([&] { filled = edits(m_context).fillWorkerTimes(); });
        // Calling an empty std::function would throw, and this call stands outside run().
        if (filled && m_workersFilled)
            m_workersFilled();
    }));
    column->addWidget(button(box, u"btnSum"_s, tr("S"),
                             [this] { run([this] { edits(m_context).summarize(); }); }));
    auto *copy =
        qobject_cast<QPushButton *>(button(box, u"JvLabel1"_s, tr("kopie do prostoje"), [this] {
            // The question is asked inside the rule, so an error raised while asking is shown like
            // one from the copying. A refusal ends the rule with nothing written.
            run([this] {
                // The live register's question, which one installation skips.
                if (entry::EntryTimes(ui::forms::dataModules(m_context), m_context.prompt)
                        .copyConfirmed())
                    edits(m_context).copyToDowntime();
            });
        }));
    copy->setFlat(true);
    column->addWidget(copy, 0, Qt::AlignLeft);
    return box;
}

QWidget *ArchiveMainTab::buildNote(QWidget *parent)
{
    auto *pages = new QTabWidget(parent);
    pages->setObjectName(u"PageControlPoznamka"_s);
    // This page must be added first: the handler at the end of the method knows the description
    // page by its index 1.
    pages->addTab(
        fields(pages, u"Poznamka"_s,
               {{u"Poznamka"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Poznámka")},
                {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Popis40")}}),
        tr("Poznámka"));
    whenLeft(u"Poznamka"_s, [this] { run([this] { edits(m_context).remarkLeft(); }); });
    pages->addTab(fields(pages, u"PopisUdrzby"_s,
                         {{u"PopisUdrLookUp"_s,
                           QT_TRANSLATE_NOOP("maintenance::TfrmUdrzbyA", "Popis údržby")}},
                         {u"PopisUdrLookUp"_s}),
                  tr("Popis údržby"));
    // The kind's description as it is now.
    connect(pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            run([this] { archiveOf(m_context).fftUdrzbyA.refresh(); });
    });
    return pages;
}

} // namespace maintenance
