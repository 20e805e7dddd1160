/*
 * Builds the scrolling main page of a maintenance record from groups of editors bound to one
 * dataset, TDM's fftUdrzbyAll. The tab mostly wires widgets to rules: leaving a field, a click or
 * a pick calls a class of performed, created for that call from the data modules and the prompt,
 * and run() shows its errors. The picks share one order: beginPick, the picker, then either a take
 * method or pickCancelled. The flag m_rowsAsked keeps the list of downtime rows from being asked
 * for again while it is open or about to open.
 */
#include "maintenance/forms/RecordMainTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "machines/forms/DowntimeTypePicker.h"
#include "machines/forms/ReportPicker.h"
#include "maintenance/forms/CostCentreEditor.h"
#include "maintenance/forms/DowntimeStartButton.h"
#include "maintenance/forms/ModulePicker.h"
#include "maintenance/forms/RecordEditorHooks.h"
#include "maintenance/forms/TfrmVyberHierTypOpr7.h"
#include "maintenance/register/RecordCompletion.h"
#include "maintenance/register/RecordDowntimeRows.h"
#include "maintenance/register/RecordMainEdits.h"
#include "maintenance/register/RecordTimes.h"
#include "maintenance/repairtypes/RepairTypePicker.h"
#include "shell/Shell.h"
#include "ui/forms/CodePickRow.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// QT_TRANSLATE_NOOP needs literals, so the same context is spelled out at each caption below. The
// two must stay equal, or the captions marked there are not found under the context given to the
// form.
constexpr const char *trContext = "maintenance::TfrmUdrzby";

// The field forms, the code rows and the pickers' reads of the record all go through this
// function, so they stay on the same dataset and the same current row.
core::data::TableDataset &recordOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().fftUdrzbyAll;
}

// Accepts null and leaves editors that are not a line edit as they are. Read-only is used rather
// than disabled, so the text can still be selected and copied.
void noTyping(ui::forms::FieldEditor *editor)
{
    if (auto *line = editor ? qobject_cast<QLineEdit *>(editor->editor()) : nullptr)
        line->setReadOnly(true);
}

} // namespace

RecordMainTab::RecordMainTab(core::AppContext &context, shell::Shell &shell,
                             std::function<void()> professionsShown, QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_shell(shell)
    , m_professionsShown(std::move(professionsShown))
{
    setWidgetResizable(true);
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    top->addWidget(buildRepairTypes(page));
    top->addWidget(buildCosts(page));
    column->addLayout(top);
    auto *middle = new QHBoxLayout;
    middle->addWidget(buildTimes(page));
    middle->addWidget(buildDowntime(page));
    column->addLayout(middle);
    // "Panel+" shows the plan's data of the record over the note.
    auto *plus = new QToolButton(page);
    plus->setObjectName(u"btnPanelPlus"_s);
    plus->setToolTip(tr("Panel+"));
    plus->setText(u"+"_s);
    plus->setCheckable(true);
    column->addWidget(plus, 0, Qt::AlignLeft);
    m_panelPlus = buildPanelPlus(page);
    // Hidden to agree with the button, which starts unchecked; from here on its toggled signal
    // keeps the panel and the sign on the button in step.
    m_panelPlus->setVisible(false);
    column->addWidget(m_panelPlus);
    column->addWidget(buildNote(page), 1);
    connect(plus, &QToolButton::toggled, this, [this, plus](bool open) {
        m_panelPlus->setVisible(open);
        plus->setText(open ? u"−"_s : u"+"_s);
    });
    setWidget(page);
    ui::forms::dataModules(m_context).get<core::modules::TDM>().setMtbfRegister(this);
}

RecordMainTab::~RecordMainTab()
{
    // Takes back the registration made in the constructor, so the module is not left with a
    // pointer to a destroyed tab.
    ui::forms::dataModules(m_context).get<core::modules::TDM>().setMtbfRegister(nullptr);
}

// Leaves out entries whose field the record does not have, so a form can be shorter than its list
// and callers must test what editor() returns. The test is made once, here, so the record's fields
// must exist before the tab is built. The form is remembered in m_forms, which is where editor()
// looks first.
ui::forms::FieldForm *RecordMainTab::fields(QWidget *parent, const QString &name,
                                            std::vector<std::pair<QString, const char *>> entries)
{
    const core::data::TableDataset &record = recordOf(m_context);
    std::vector<ui::forms::FieldForm::Entry> present;
    for (const auto &[field, caption] : entries)
        if (record.findField(field))
            present.push_back({field, caption});
    auto *form =
        new ui::forms::FieldForm(recordOf(m_context), present, trContext, m_context.prompt, parent);
    form->setObjectName(name);
    m_forms.push_back(form);
    return form;
}

// Searches the forms in the order they were built, then the editors that stand outside a form,
// comparing those names without regard to case. "TypOpr3", for example, is on no form and is found
// among m_codeEditors. Gives null for a field that was left out or is not built yet.
ui::forms::FieldEditor *RecordMainTab::editor(const QString &field) const
{
    for (ui::forms::FieldForm *form : m_forms)
        if (ui::forms::FieldEditor *found = form->editor(field))
            return found;
    for (ui::forms::FieldEditor *code : m_codeEditors)
        if (code->field().name().compare(field, Qt::CaseInsensitive) == 0)
            return code;
    return nullptr;
}

// Callers that need an outcome set a local to the "nothing happened" value, let the rule overwrite
// it by reference and read it after this returns. When the rule fails, the local keeps that first
// value and the follow-up step is skipped.
void RecordMainTab::run(const std::function<void()> &rule)
{
    core::data::runShowingErrors(&m_context.prompt, rule);
}

// The editor is looked up now and not when the field is left, so call this only after the form or
// code row with the field has been built.
void RecordMainTab::whenLeft(const QString &field, std::function<void()> handler)
{
    whenEditorLeft(editor(field), std::move(handler));
}

QWidget *RecordMainTab::button(QWidget *parent, const QString &name, const QString &text,
                               std::function<void()> clicked)
{
    return committingButton(parent, name, text, std::move(clicked));
}

// The field is indexed without the test made in fields(), so it must be part of the record. The
// editor is added to m_codeEditors because no form knows it; without that, editor() would not find
// it and the colouring in pickRepairType would be skipped.
QWidget *RecordMainTab::codeRow(QWidget *parent, const QString &field, const QString &name,
                                std::function<void()> pick, std::function<void()> deleted)
{
    // The code is chosen, never typed.
    const ui::forms::CodePickRow code(recordOf(m_context)[field], m_context.prompt, name, parent,
                                      std::move(pick), std::move(deleted));
    noTyping(code.editor);
    m_codeEditors.push_back(code.editor);
    return code.row;
}

QWidget *RecordMainTab::buildRepairTypes(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Typ opravy"), parent);
    auto *form = new QFormLayout(box);
    // Level 3, for example, gives the field TypOpr3 and the object name RxDBComboEdit3. The
    // handlers capture the level by value, so each row keeps its own number after the loop has
    // ended.
    for (int level = 1; level <= 7; ++level)
        form->addRow(QString::number(level),
                     codeRow(
                         box, u"TypOpr%1"_s.arg(level), u"RxDBComboEdit%1"_s.arg(level),
                         [this, level] { pickRepairType(level); },
                         [this, level] { repairTypeDeleted(level); }));
    return box;
}

QWidget *RecordMainTab::buildCosts(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Náklady"), parent);
    auto *column = new QVBoxLayout(box);
    ui::forms::FieldForm *costs = fields(
        box, u"Naklady"_s,
        {{u"IntNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Interní")},
         {u"ExtNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Externí")},
         {u"MatNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Mater.")},
         {u"ProstojNaklady"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoje")},
         {u"CelkNakladyCalc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Celkové")},
         {u"SumaClovHod"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "ČlovHodin celkem")},
         {u"SumaClovHod2"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "ČlovHodin 2")}});
    // Totals are shown but not typed here. The test for null covers a record without the field.
    for (const QString &shown : {u"CelkNakladyCalc"_s, u"SumaClovHod"_s, u"SumaClovHod2"_s})
        if (ui::forms::FieldEditor *read = costs->editor(shown))
            read->setEnabled(false);
    column->addWidget(costs);
    auto *centre = costCentreEditor(m_context, true, box);
    // The cost centre has its own editor outside the form, so it is added by hand to the list that
    // editor() searches.
    m_codeEditors.push_back(centre);
    auto *centreRow = new QFormLayout;
    centreRow->addRow(tr("Nákl.středisko"), centre);
    column->addLayout(centreRow);
    auto *buttons = new QHBoxLayout;
    // The handlers below outlive this method, so each holds its own copy of this small lambda. It
    // captures only the tab and builds RecordTimes anew at every call, so no rule object is kept
    // between clicks.
    const auto times = [this] {
        return performed::RecordTimes(ui::forms::dataModules(m_context), m_context.prompt);
    };
    buttons->addWidget(button(box, u"btnPrepocet"_s, tr("Přepočet"),
                              [this, times] { run([&] { times().recalculate(); }); }));
    buttons->addWidget(
        button(box, u"btnSum1"_s, tr("SUM 1"), [this, times] { run([&] { times().sum1(); }); }));
    buttons->addWidget(
        button(box, u"btnSum2"_s, tr("SUM 2"), [this, times] { run([&] { times().sum2(); }); }));
    buttons->addWidget(
        button(box, u"btnNaplnitMne"_s, tr("Naplnit mne jako pracovníka"), [this, times] {
            // Stays false when filling fails, so the professions are shown only after fillMe has
            // reported success.
            bool filled = false;
            run([&] { filled = times().fillMe(); });
            if (filled && m_professionsShown)
                m_professionsShown();
        }));
    column->addLayout(buttons);
    return box;
}

QWidget *RecordMainTab::buildTimes(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Práce"), parent);
    auto *column = new QVBoxLayout(box);
    column->addWidget(
        fields(box, u"Casy"_s,
               {{u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Začátek")},
                {u"Zacatek"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Čas začátku")},
                {u"DatKonec"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Konec")},
                {u"Konec"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Čas konce")},
                {u"Trvani"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Trvání")},
                {u"TrvaniMin"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Trvání (min)")},
                {u"ReDoba"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Reakční doba")},
                {u"DenCalc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Den")}}));
    const auto times = [this] {
        return performed::RecordTimes(ui::forms::dataModules(m_context), m_context.prompt);
    };
    // Leaving any one of the three fields runs the same rule on the whole work interval. Datum is
    // on the form but does not trigger it.
    for (const QString &field : {u"DatKonec"_s, u"Zacatek"_s, u"Konec"_s})
        whenLeft(field, [this, times] { run([&] { times().workIntervalLeft(); }); });
    // Clearing "Vícedenní (nedokončená) ?" completes the record.
    column->addWidget(fields(
        box, u"Vicedenni"_s,
        {{u"JeNP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Vícedenní (nedokončená) ?")}}));
    if (ui::forms::FieldEditor *multiDay = editor(u"JeNP"_s)) {
        multiDay->setObjectName(u"DBCheckBox1"_s);
        multiDay->setToolTip(tr("Nepotvrzená údržba?"));
        if (auto *check = qobject_cast<QCheckBox *>(multiDay->editor()))
            // After the editor has written the click.
            connect(check, &QCheckBox::clicked, this, [this](bool ticked) {
                // The zero timer fires once control is back in the event loop. With the tab as its
                // context, the call is dropped if the tab is destroyed first, and the tick is
                // captured by value because the slot has returned by then.
                QTimer::singleShot(0, this, [this, ticked] { DBCheckBox1MouseUp(ticked); });
            });
    }
    // The argument tells the two minute fields apart: false for the work's TrvaniMin, true for the
    // downtime's ProstojMin.
    whenLeft(u"TrvaniMin"_s, [this, times] { run([&] { times().minutesLeft(false); }); });
    auto *copy = new QPushButton(tr("kopie do prostoje"), box);
    copy->setObjectName(u"JvLabel1"_s);
    copy->setFlat(true);
    copy->setToolTip(tr("zkopírují se datumy a časy do prostoje"));
    connect(copy, &QPushButton::clicked, this, [this, times] {
        // The order matters: the edit still open in the focused editor is committed and the focus
        // moved to Prostoj before the copy, so that the copy works with the dates and times seen
        // on the screen.
        ui::forms::FieldEditor::commitFocused();
        if (ui::forms::FieldEditor *downtime = editor(u"Prostoj"_s))
            downtime->setFocus();
        run([&] { times().copyToDowntime(); });
    });
    column->addWidget(copy, 0, Qt::AlignLeft);
    return box;
}

QWidget *RecordMainTab::buildDowntime(QWidget *parent)
{
    auto *box = new QGroupBox(tr("Prostoj"), parent);
    box->setObjectName(u"GroupBoxProstoj"_s);
    auto *column = new QVBoxLayout(box);
    column->addWidget(fields(
        box, u"Prostoje"_s,
        {{u"DatZacatekP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Začátek prostoje")},
         {u"ZacatekP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Čas začátku prostoje")},
         {u"DatKonecP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Konec prostoje")},
         {u"KonecP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Čas konce prostoje")},
         {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoj")},
         {u"ProstojMin"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoj (min)")}}));
    const auto times = [this] {
        return performed::RecordTimes(ui::forms::dataModules(m_context), m_context.prompt);
    };
    // Unlike the work interval, all four fields trigger the rule here, the start date included.
    for (const QString &field : {u"DatZacatekP"_s, u"DatKonecP"_s, u"ZacatekP"_s, u"KonecP"_s})
        whenLeft(field, [this, times] { run([&] { times().downtimeLeft(); }); });
    whenLeft(u"ProstojMin"_s, [this, times] { run([&] { times().minutesLeft(true); }); });
    auto *type = new QFormLayout;
    type->addRow(tr("Typ prostoje"),
                 codeRow(
                     box, u"TypProstoje"_s, u"RxDBComboEdit8"_s, [this] { pickDowntimeType(); },
                     [this] {
                         run([this] {
                             performed::RecordMainEdits(ui::forms::dataModules(m_context),
                                                        m_context.prompt)
                                 .clearDowntimeType();
                         });
                     }));
    column->addLayout(type);
    auto *tools = new QHBoxLayout;
    auto *fromReport = downtimeStartButton(u"LMDButton1"_s, box, [this, times](bool fromEntry) {
        run([&] { times().downtimeStartFromReport(fromEntry); });
    });
    tools->addWidget(fromReport);
    auto *further =
        button(box, u"LMDButton60"_s, tr("Další prostoje"), [this] { furtherDowntimes(); });
    further->setToolTip(tr("Další prostoje"));
    tools->addWidget(further);
    // The helper returns a plain QWidget, while setFlat needs the button type. The cast is used
    // without a test, so committingButton must go on returning a QPushButton.
    auto *mtbf = qobject_cast<QPushButton *>(
        button(box, u"NaplnMTBF"_s, tr("naplnit do MTBF"), [this] { showDowntimeRows(true); }));
    mtbf->setFlat(true);
    // The label's context menu deletes the downtime with its rows.
    auto *deleteDowntime = new QAction(tr("Vymazat prostoj"), mtbf);
    deleteDowntime->setObjectName(u"DeleteProstoj"_s);
    connect(deleteDowntime, &QAction::triggered, this, [this] { DeleteProstojClick(); });
    mtbf->addAction(deleteDowntime);
    // With this policy Qt builds the context menu from the widget's own actions, so adding the
    // action to the button is enough.
    mtbf->setContextMenuPolicy(Qt::ActionsContextMenu);
    tools->addWidget(mtbf);
    tools->addStretch(1);
    column->addLayout(tools);
    return box;
}

QWidget *RecordMainTab::buildNote(QWidget *parent)
{
    auto *inner = new QTabWidget(parent);
    inner->setObjectName(u"JvPageControl2"_s);
    ui::forms::FieldForm *note =
        fields(inner, u"TabSheet4"_s,
               {{u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Popis40")},
                {u"Poznamka"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Poznámka")}});
    inner->addTab(note, tr("Poznámka"));
    whenLeft(u"Poznamka"_s, [this] {
        // The editor is looked up when the note is left, and the rule gets the text of the widget,
        // not the value of the field. If the field is missing or its editor is not a plain text
        // edit, no rule runs.
        ui::forms::FieldEditor *memo = editor(u"Poznamka"_s);
        const auto *text = memo ? qobject_cast<const QPlainTextEdit *>(memo->editor()) : nullptr;
        if (!text)
            return;
        run([&] {
            performed::RecordMainEdits(ui::forms::dataModules(m_context), m_context.prompt)
                .noteLeft(text->toPlainText());
        });
    });
    return inner;
}

QWidget *RecordMainTab::buildPanelPlus(QWidget *parent)
{
    auto *panel = new QGroupBox(parent);
    panel->setObjectName(u"PanelPlus"_s);
    auto *column = new QVBoxLayout(panel);
    ui::forms::FieldForm *plan = fields(
        panel, u"PanelPlusFields"_s,
        {{u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Druh údržby :")},
         {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ údržby :")},
         {u"Interval"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Interval :")},
         {u"DatumPlan"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Plán.datum :")},
         {u"RozdilDatumCalc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "rozdíl dnů:")},
         {u"TrvaniMinPlan"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Plán.trvání :")},
         {u"PrijmeniZodOsobyLookUp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Zod.osoba :")},
         {u"CisZak"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Zakázka č. :")},
         {u"JeNeprov"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Neprovedená?")},
         {u"BoolSAP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "SAP?")},
         {u"StavDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Diagnostika")},
         {u"PlanStavDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Stav plán")},
         {u"RozdilDiagCalc"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "rozdíl :")}});
    // The plan's own data is shown, not changed here.
    for (const QString &shown :
         {u"DruhUdrzby"_s, u"TypUdr"_s, u"Interval"_s, u"DatumPlan"_s, u"RozdilDatumCalc"_s,
          u"PrijmeniZodOsobyLookUp"_s, u"PlanStavDg"_s, u"RozdilDiagCalc"_s})
        if (ui::forms::FieldEditor *read = plan->editor(shown))
            read->setEnabled(false);
    // "SAP?" is mirrored into the record's breakdown analysis.
    if (ui::forms::FieldEditor *sap = plan->editor(u"BoolSAP"_s))
        if (auto *box = qobject_cast<QCheckBox *>(sap->editor())) {
            // Qt emits clicked for the user's action but not for setChecked, so a box that merely
            // follows the dataset to another record does not run the rule. With toggled it would.
            connect(box, &QCheckBox::clicked, this, [this](bool ticked) {
                run([&] {
                    performed::RecordMainEdits(ui::forms::dataModules(m_context), m_context.prompt)
                        .sapClicked(ticked);
                });
            });
        }
    column->addWidget(plan);
    auto *links = new QFormLayout;
    // The delete handler is empty on purpose of the row's interface: the tab has no further rule
    // to run when a module code is deleted, while deleting the report below calls clearReport.
    links->addRow(tr("Modul"),
                  codeRow(
                      panel, u"KodModul"_s, u"JvDBComboModul"_s, [this] { pickModule(); }, [] {}));
    links->addRow(tr("Hlášení"),
                  codeRow(
                      panel, u"PorHlas"_s, u"RxDBComboHlas"_s, [this] { pickReport(); },
                      [this] {
                          run([this] {
                              performed::RecordMainEdits(ui::forms::dataModules(m_context),
                                                         m_context.prompt)
                                  .clearReport();
                          });
                      }));
    column->addLayout(links);
    return panel;
}

void RecordMainTab::DBCheckBox1MouseUp(bool ticked)
{
    using Completion = performed::RecordCompletion;
    // Starts as Refused, so a rule that fails ends in the default branch and calls nothing.
    Completion::Outcome outcome = Completion::Outcome::Refused;
    run([&] {
        outcome = Completion(ui::forms::dataModules(m_context), m_context.prompt, m_context.clock)
                      .boxClicked(ticked);
    });
    // Points at the chosen callback instead of copying it. Null means that the outcome has no
    // follow-up; a callback that was never set is caught by the second half of the test below.
    const std::function<void()> *then = nullptr;
    switch (outcome) {
    case Completion::Outcome::TasksMissing: then = &m_completion.tasksWanted; break;
    case Completion::Outcome::WorkPanel: then = &m_completion.workPanel; break;
    case Completion::Outcome::Completed: then = &m_completion.completed; break;
    default: break;
    }
    if (then && *then)
        (*then)();
}

// Lets the user choose the code of one level and writes it into the record. Level 7 has its own
// screen and list; the levels 1 to 6 share one screen, with the list chosen by levelList. In both
// cases the choice is the row the list stands on once open() has returned true, and a closed or
// empty list counts as a cancelled pick.
void RecordMainTab::pickRepairType(int level)
{
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    performed::RecordMainEdits edits(modules, m_context.prompt);
    // A refused start ends here without pickCancelled, which is called only after a pick that had
    // begun.
    if (!edits.beginPick())
        return;
    if (level == 7) {
        TfrmVyberHierTypOpr7::Request request;
        request.picker = true;
        // The machine's group goes along as the request's code, so it must be read before the
        // screen opens.
        request.code = edits.machineGroup();
        core::data::TableDataset &groups = modules.get<core::modules::TDMLookUp>().nxSkupinyOprav;
        if (!m_shell.screens.open(u"TfrmVyberHierTypOpr7"_s, request.toArgument())
            || !groups.isActive() || groups.isEmpty()) {
            edits.pickCancelled();
            return;
        }
        run([&] { edits.takeRepairGroup(groups[u"SkupinaOprav"_s].asString()); });
        return;
    }
    core::data::TableDataset &list =
        repairtypes::RepairTypePicker::levelList(modules.get<core::modules::TDM2>(), level);
    if (!m_shell.screens.open(u"TfrmTypyOprav"_s, edits.repairTypeRequest(level).toArgument())
        || !list.isActive() || list.isEmpty()) {
        edits.pickCancelled();
        return;
    }
    // Remains false when taking the code fails, and the code is then drawn in black.
    bool narrowed = false;
    run([&] { narrowed = edits.takeRepairType(level, list); });
    // A code from a narrowed list is drawn in blue.
    if (ui::forms::FieldEditor *code = editor(u"TypOpr%1"_s.arg(level))) {
        // The palette is copied, changed and set back, as a widget hands out its own only for
        // reading. Black is set explicitly, so that a code picked from the full list clears the
        // blue left by an earlier pick.
        QPalette palette = code->editor()->palette();
        palette.setColor(QPalette::Text, narrowed ? Qt::blue : Qt::black);
        code->editor()->setPalette(palette);
    }
    // Goes one step further at most: a pick at level 2 may lead to level 3, and level 3 does not
    // meet this condition. The inner call runs the whole sequence again, with its own beginPick.
    if (level == 2 && edits.level3Wanted())
        pickRepairType(3);
}

void RecordMainTab::repairTypeDeleted(int level)
{
    run([&] {
        performed::RecordMainEdits(ui::forms::dataModules(m_context), m_context.prompt)
            .clearRepairType(level);
    });
}

void RecordMainTab::pickReport()
{
    performed::RecordMainEdits edits(ui::forms::dataModules(m_context), m_context.prompt);
    if (!edits.beginPick())
        return;
    core::data::TableDataset &record = recordOf(m_context);
    const QVariant chosen = machines::pickMachineReport(
        m_context, m_shell, record[u"EvidCisloStroje"_s].asString(), record[u"PorHlas"_s].value());
    // A null value means that no report was chosen. It must be tested before the conversion,
    // because toUInt would turn it into 0 and pass that on as a report.
    if (chosen.isNull()) {
        edits.pickCancelled();
        return;
    }
    run([&] { edits.takeReport(chosen.toUInt()); });
}

void RecordMainTab::pickModule()
{
    performed::RecordMainEdits edits(ui::forms::dataModules(m_context), m_context.prompt);
    if (!edits.beginPick())
        return;
    core::data::TableDataset &record = recordOf(m_context);
    const QString group = record[u"SkMod"_s].asString();
    // The namespace has to be written out: inside the class the plain name finds the member
    // pickModule() and the lookup stops there. The result is the list itself, standing on the
    // chosen module, or null when nothing was chosen.
    core::data::Dataset *modules = maintenance::pickModule(m_context, m_shell.screens, group, group,
                                                           record[u"KodModul"_s].asString());
    if (!modules) {
        edits.pickCancelled();
        return;
    }
    run([&] { edits.takeModule(*modules); });
}

void RecordMainTab::pickDowntimeType()
{
    performed::RecordMainEdits edits(ui::forms::dataModules(m_context), m_context.prompt);
    if (!edits.beginPick())
        return;
    core::data::Dataset *types = machines::pickDowntimeType(
        m_context, &m_shell.screens, recordOf(m_context)[u"TypProstoje"_s].value());
    if (!types) {
        edits.pickCancelled();
        return;
    }
    // Set only if the rule succeeds, so a type that could not be taken never opens the downtime
    // rows.
    bool failure = false;
    run([&] { failure = edits.takeDowntimeType(*types); });
    // A failure's downtime goes into the machine's rows at once.
    if (failure)
        showDowntimeRows(false);
}

// Opens the list of downtime rows only if prepare() agrees; an error there counts as a refusal.
// The button and the queued request pass true, while the pick of a downtime type passes false
// after it has just been told of a failure.
void RecordMainTab::showDowntimeRows(bool failureOnly)
{
    bool show = false;
    run([&] {
        show = performed::RecordDowntimeRows(ui::forms::dataModules(m_context), m_context.prompt)
                   .prepare(failureOnly);
    });
    if (show)
        openDowntimeRows();
}

void RecordMainTab::openDowntimeRows()
{
    // Makes mtbfWanted() answer false for as long as open() runs, so changes made by the list do
    // not ask for it a second time. The rollback puts the earlier value back on each way out, an
    // exception included.
    const QScopedValueRollback<bool> asked(m_rowsAsked, true);
    m_shell.screens.open(u"TfrmUdrzbyProstoj"_s);
}

bool RecordMainTab::mtbfWanted() const
{
    // Looks at the top-level window, not at this tab, so it can be true while another tab is in
    // front.
    return !m_rowsAsked && window()->isVisible();
}

void RecordMainTab::NaplnMTBFClick()
{
    // Asked from inside the downtime's change: the list opens once that
    // change is over, as the list's closing saves the record.
    m_rowsAsked = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Must come before the list opens. The rollback in openDowntimeRows restores the value
            // it finds: from false it goes to true and back to false, but from true it would stay
            // true and mtbfWanted() would refuse from then on.
            m_rowsAsked = false;
            showDowntimeRows(true);
        },
        Qt::QueuedConnection);
}

void RecordMainTab::DeleteProstojClick()
{
    // Commits the edit in progress first, so that a value still waiting in the focused editor is
    // not written after the downtime has been deleted.
    ui::forms::FieldEditor::commitFocused();
    run([this] {
        performed::RecordDowntimeRows(ui::forms::dataModules(m_context), m_context.prompt)
            .deleteDowntime();
    });
}

// Opens the rows directly, without the prepare() step of showDowntimeRows. For a user with
// read-only rights nothing happens.
void RecordMainTab::furtherDowntimes()
{
    if (ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserReadOnly())
        return;
    core::data::TableDataset &record = recordOf(m_context);
    run([&] {
        // Pending changes are posted before the list opens; a record that is not being edited has
        // nothing to post.
        if (record.isEditing())
            record.post();
    });
    openDowntimeRows();
}

} // namespace maintenance
