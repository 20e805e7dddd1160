/*
 * Maintains the data that MTBF figures are computed from, in a dialog of three tabs. The first
 * writes or removes available time for the ticked machines, the second imports available time from
 * a file by a description, and the third copies downtimes out of the maintenance records. The
 * click handlers follow one pattern: check the inputs, ask where needed, run a worker class on the
 * connection and report the outcome. The maintenance table of the third tab is open only while
 * that tab is shown.
 */
#include "statistics/forms/TfrmMTBFnapln.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/ImportSpecWizard.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/services/forms/WaitCursor.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "core/db/SaveScope.h"
#include "core/schema/upgrade/ParamRow.h"
#include "machines/mtbf/AvailableTime.h"
#include "statistics/mtbf/AvailableTimeFill.h"
#include "statistics/mtbf/AvailableTimeImport.h"
#include "statistics/mtbf/DowntimeClearing.h"
#include "statistics/mtbf/MaintenanceDowntime.h"
#include "statistics/mtbf/MtbfByMachine.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

// Gives the tail of a question, such as "od 1.1. do 31.1. ?", with the dates as the edits display
// them.
QString range(QDateEdit *from, QDateEdit *to)
{
    return TfrmMTBFnapln::tr("od ") + from->text() + TfrmMTBFnapln::tr(" do ") + to->text()
        + u" ?"_s;
}

} // namespace

TfrmMTBFnapln::TfrmMTBFnapln(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmMTBFnapln"_s);
    setWindowTitle(tr("Naplnění disponibilního času MTBF"));
    auto *tabs = new QTabWidget(this);
    tabs->addTab(buildMain(), tr("Main"));
    tabs->addTab(buildImport(), tr("Import"));
    tabs->addTab(buildDowntime(), tr("Prostoje"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    // Connected after the tabs are added, so the signal raised by the first added tab does not
    // reach showMaintenance(). The page is recognised by being the parent of DBGrid3, which keeps
    // working if the tabs change their order.
    connect(tabs, &QTabWidget::currentChanged, this,
            [this, tabs](int index) { showMaintenance(tabs->widget(index) == DBGrid3->parent()); });
}

TfrmMTBFnapln::~TfrmMTBFnapln() = default;

QWidget *TfrmMTBFnapln::buildMain()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto *machines = new QVBoxLayout;
    SMDBGrid2 = machineChecklist(m_context, page);
    machines->addWidget(SMDBGrid2);
    // One loop makes both buttons. The state is captured by value, so each button keeps its own:
    // one ticks all machines, the other unticks them.
    for (const auto &[text, state] : {std::pair{tr("Označit vše"), Qt::Checked},
                                      std::pair{tr("Odznačit vše"), Qt::Unchecked}}) {
        auto *button = new QPushButton(text, page);
        connect(button, &QPushButton::clicked, this, [this, state] {
            for (int i = 0; i < SMDBGrid2->count(); ++i)
                SMDBGrid2->item(i)->setCheckState(state);
        });
        machines->addWidget(button);
    }
    layout->addLayout(machines, 1);

    auto *right = new QVBoxLayout;
    auto *fill = new QGroupBox(tr("Naplnění"), page);
    auto *grid = new QGridLayout(fill);
    const QStringList names = {tr("Po"), tr("Út"), tr("St"), tr("Čt"),
                               tr("Pá"), tr("So"), tr("Ne")};
    // Index 0 is Monday and 6 is Sunday. LMDButton35Click() uses the same index for the week's
    // times, so the order of the names must not change.
    for (int d = 0; d < 7; ++d) {
        weekdays[d] = new QCheckBox(names[d], fill);
        weekdays[d]->setChecked(true);
        weekdayTimes[d] = new QTimeEdit(QTime(8, 0), fill);
        weekdayTimes[d]->setDisplayFormat(u"HH:mm:ss"_s);
        grid->addWidget(weekdays[d], d, 0);
        grid->addWidget(weekdayTimes[d], d, 1);
    }
    DispCas = new QTimeEdit(QTime(8, 0), fill);
    DispCas->setDisplayFormat(u"HH:mm:ss"_s);
    // A change here is copied at once into the times of the ticked weekdays. The fill itself reads
    // the weekday edits, not this one.
    connect(DispCas, &QTimeEdit::timeChanged, this, &TfrmMTBFnapln::setTicked);
    DispCasMin = new QSpinBox(fill);
    // Beyond a day is allowed in the edit so that it can be refused with a word.
    DispCasMin->setRange(0, 99999);
    // 480 minutes are the same 8:00 that the time edits start with. The value is set before the
    // signal is connected, so opening the dialog copies nothing.
    DispCasMin->setValue(480);
    // The minutes are a second way to set the ticked days. A number that ofMinutes() refuses
    // brings a warning and leaves the weekday times as they were; DispCas is not changed either
    // way.
    connect(DispCasMin, &QSpinBox::valueChanged, this, [this](int minutes) {
        if (const auto time = mtbf::AvailableTimeFill::ofMinutes(minutes))
            setTicked(*time);
        else
            m_context.prompt.warning(mtbf::AvailableTimeFill::tooLong());
    });
    grid->addWidget(new QLabel(tr("disp.čas"), fill), 7, 0);
    grid->addWidget(DispCas, 7, 1);
    grid->addWidget(new QLabel(tr("min"), fill), 8, 0);
    grid->addWidget(DispCasMin, 8, 1);
    DatumOD = dateEdit(fill);
    DatumDO = dateEdit(fill);
    grid->addWidget(new QLabel(tr("od"), fill), 9, 0);
    grid->addWidget(DatumOD, 9, 1);
    grid->addWidget(new QLabel(tr("do"), fill), 10, 0);
    grid->addWidget(DatumDO, 10, 1);
    auto *fillButton = new QPushButton(tr("Naplnit"), fill);
    connect(fillButton, &QPushButton::clicked, this, &TfrmMTBFnapln::LMDButton35Click);
    grid->addWidget(fillButton, 11, 0, 1, 2);
    right->addWidget(fill);

    auto *removal = new QGroupBox(tr("Odstranění disp.času"), page);
    auto *removalGrid = new QGridLayout(removal);
    DatumDelOD = dateEdit(removal);
    DatumDelDO = dateEdit(removal);
    removalGrid->addWidget(DatumDelOD, 0, 0);
    removalGrid->addWidget(DatumDelDO, 0, 1);
    auto *removeRange = new QPushButton(tr("Odstranit od-do"), removal);
    auto *removeAll = new QPushButton(tr("Odstranit vše"), removal);
    connect(removeRange, &QPushButton::clicked, this, &TfrmMTBFnapln::LMDButton40Click);
    connect(removeAll, &QPushButton::clicked, this, &TfrmMTBFnapln::LMDButton41Click);
    removalGrid->addWidget(removeRange, 1, 0);
    removalGrid->addWidget(removeAll, 1, 1);
    right->addWidget(removal);
    right->addStretch();
    layout->addLayout(right);
    return page;
}

QWidget *TfrmMTBFnapln::buildImport()
{
    auto *page = new QWidget;
    auto *layout = new QGridLayout(page);
    ComboBox1 = new QComboBox(page);
    ComboBox1->addItems({u"SkMod"_s, u"Typ3"_s});
    LMDFileOpenEdit1 = new QLineEdit(page);
    auto *browse = new QPushButton(u"…"_s, page);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, {}, LMDFileOpenEdit1->text(),
                                                          tr("Popis importu (*.json)"));
        // An empty name means the user cancelled the file dialog; the path already entered stays.
        if (file.isEmpty())
            return;
        LMDFileOpenEdit1->setText(file);
        // Setting the text from code does not raise editingFinished, so the chosen path has to be
        // stored explicitly.
        storeImport();
    });
    // A failed read of the parameter is reported and leaves the path empty; the tab is still
    // built.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        LMDFileOpenEdit1->setText(
            mtbf::StoredImport::of(
                core::schema::ParamRow(m_context.connection).value(u"MTBFpath"_s).toString())
                .specPath);
    });
    // Fires when the user presses Enter or leaves the edit, so the parameter is not written at
    // every keystroke.
    connect(LMDFileOpenEdit1, &QLineEdit::editingFinished, this, &TfrmMTBFnapln::storeImport);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TfrmMTBFnapln::storeImport);
    auto *import = new QPushButton(tr("Import dle ") + ComboBox1->currentText(), page);
    // The button names the chosen group and follows the list. The button is the context of the
    // connection, which therefore ends with it.
    connect(ComboBox1, &QComboBox::currentTextChanged, import,
            [import](const QString &text) { import->setText(tr("Import dle ") + text); });
    connect(import, &QPushButton::clicked, this, &TfrmMTBFnapln::btnImportClick);
    layout->addWidget(ComboBox1, 0, 0);
    layout->addWidget(LMDFileOpenEdit1, 0, 1);
    layout->addWidget(browse, 0, 2);
    layout->addWidget(import, 1, 0, 1, 3);
    layout->setRowStretch(2, 1);
    return page;
}

QWidget *TfrmMTBFnapln::buildDowntime()
{
    using core::data::FieldType;
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Hromadné zápisy údržeb do prostojů k MTBF"), page));
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    // The dataset is only prepared here; showMaintenance() opens it when the tab comes up, so the
    // dialog does not read the maintenance records until they are wanted.
    m_maintenance = std::make_unique<core::data::TableDataset>(
        m_context.connection, modules.context().table(u"Udrzby"_s), u"tblUdrzby"_s);
    m_maintenance->setIndexName(u"byDatumAsc"_s);
    m_maintenance->setFilterCompiler(modules.context().filterCompiler);
    // The field looks up TypProstoje in the table of downtime types and shows its JePorucha. That
    // table must be open for it, which showMaintenance() sees to.
    m_maintenance->addLookupField(u"JePoruchaLookUp"_s, FieldType::Boolean, 0,
                                  modules.get<core::modules::TDMLookUp>().nxCisProstoj,
                                  u"TypProstoje"_s, u"JePorucha"_s);
    m_maintenance->setReadOnly(true);
    DBGrid3 = new ui::forms::DatasetGrid(*m_maintenance, m_context.prompt, page);
    DBGrid3->setObjectName(u"DBGrid3"_s);
    // The titles are only marked for translation here; the context name in the last argument must
    // stay that of this class for their translations to be found.
    DBGrid3->setColumns({{u"EvidCisloStroje"_s, QT_TR_NOOP("Evid.č."), 10},
                         {u"NazevStroje"_s, QT_TR_NOOP("Název"), 20},
                         {u"Datum"_s, QT_TR_NOOP("Trvání od"), 10},
                         {u"Zacatek"_s, QT_TR_NOOP("Čas trvání od"), 8},
                         {u"DatKonec"_s, QT_TR_NOOP("Trvání do"), 10},
                         {u"Konec"_s, QT_TR_NOOP("Čas trvání do"), 8},
                         {u"Trvani"_s, QT_TR_NOOP("Trvání"), 7},
                         {u"TrvaniMin"_s, QT_TR_NOOP("Trvání (min)"), 7},
                         {u"TypProstoje"_s, QT_TR_NOOP("Typ prostoje"), 6},
                         {u"DatZacatekP"_s, QT_TR_NOOP("Prostoj od"), 10},
                         {u"ZacatekP"_s, QT_TR_NOOP("Čas prostoje od"), 8},
                         {u"DatKonecP"_s, QT_TR_NOOP("Prostoj do"), 10},
                         {u"KonecP"_s, QT_TR_NOOP("Čas prostoje do"), 8},
                         {u"Prostoj"_s, QT_TR_NOOP("Prostoj"), 7},
                         {u"ProstojMin"_s, QT_TR_NOOP("Prostoj (min)"), 7},
                         {u"DruhUdrzby"_s, QT_TR_NOOP("Druh údržby"), 12},
                         {u"ProfPC"_s, QT_TR_NOOP("PC profese"), 6},
                         {u"TypUdr"_s, QT_TR_NOOP("Typ údržby"), 10},
                         {u"KodPoruchy"_s, QT_TR_NOOP("Kód poruchy"), 5},
                         {u"JePoruchaLookUp"_s, QT_TR_NOOP("Porucha?"), 6}},
                        "statistics::TfrmMTBFnapln");
    layout->addWidget(DBGrid3, 1);

    auto *tools = new QHBoxLayout;
    recordCounter = new QLabel(page);
    tools->addWidget(recordCounter);
    btnFiltr = new ui::forms::FilterButtons(
        m_context, page, {.stored = u"btnStoredFilters"_s, .inputFiltersOffered = false});
    btnFiltr->setList(*m_maintenance, DBGrid3);
    // The buttons may come without a stored filter button or a dialog, so both pointers are
    // checked before use.
    if (btnFiltr->storedButton())
        btnFiltr->storedButton()->setToolTip(tr("Otevřít předdefinované filtry"));
    if (btnFiltr->dialog())
        btnFiltr->dialog()->setExcludedFields(u"Utvar;Interval;Te;To;Zacatek;Konec;Naklady;"
                                              "KodPoruchy;Poznamka;DoPlanu;MotoHodiny"_s);
    // A new filter changes the number of rows, so the counter beside the grid is refreshed.
    connect(btnFiltr, &ui::forms::FilterButtons::filterChosen, this,
            &TfrmMTBFnapln::countMaintenance);
    tools->addLayout(btnFiltr->row());
    auto *source = new QGroupBox(tr("Naplnit"), page);
    auto *sourceLayout = new QHBoxLayout(source);
    rgNaplnit = new QButtonGroup(source);
    for (const QString &item : {tr("Prostoj"), tr("Čas opravy")}) {
        auto *button = new QRadioButton(item, source);
        // The size of the group before the addition becomes the id: 0 for the downtime, 1 for the
        // repair time. downtimeFillClick() depends on these numbers.
        rgNaplnit->addButton(button, int(rgNaplnit->buttons().size()));
        sourceLayout->addWidget(button);
    }
    rgNaplnit->button(0)->setChecked(true);
    tools->addWidget(source);
    tools->addStretch();
    layout->addLayout(tools);

    auto *clearing = new QHBoxLayout;
    cbVymazat = new QCheckBox(tr("Před naplněním vymazat v evidenci MTBF prostoje od"), page);
    cxDateEdit1 = dateEdit(page);
    cxDateEdit2 = dateEdit(page);
    clearing->addWidget(cbVymazat);
    clearing->addWidget(cxDateEdit1);
    clearing->addWidget(new QLabel(tr("do"), page));
    clearing->addWidget(cxDateEdit2);
    clearing->addStretch();
    layout->addLayout(clearing);
    auto *fill = new QPushButton(tr("Naplnit"), page);
    connect(fill, &QPushButton::clicked, this, &TfrmMTBFnapln::downtimeFillClick);
    layout->addWidget(fill);
    return page;
}

// Opens the table of downtime types before the maintenance records, because the lookup column
// reads from it. That table belongs to a shared module, so it is opened only if it is closed, and
// it stays open when the tab is left.
void TfrmMTBFnapln::showMaintenance(bool shown)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (shown) {
            core::data::TableDataset &types =
                ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>().nxCisProstoj;
            if (!types.isActive())
                types.open();
            m_maintenance->open();
            countMaintenance();
        } else {
            m_maintenance->close();
        }
    });
}

void TfrmMTBFnapln::countMaintenance()
{
    // A closed table has no count to show, so the label then keeps its last text.
    if (m_maintenance->isActive())
        recordCounter->setText(u"( "_s + QString::number(m_maintenance->recordCount()) + u" )"_s);
}

// Reads the downtimes from the maintenance records first, then clears old ones if asked, and
// writes last. An error in any step stops those after it.
void TfrmMTBFnapln::downtimeFillClick()
{
    if (!m_maintenance->isActive())
        return;
    const auto source = rgNaplnit->checkedId() == 1 ? mtbf::DowntimeSource::RepairTime
                                                    : mtbf::DowntimeSource::Downtime;
    std::vector<mtbf::MaintenanceDowntime::Source> sources;
    // Nothing has been deleted yet when this fails. The result also names the machines whose old
    // downtimes clearDowntime() may remove.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            sources = mtbf::MaintenanceDowntime::sourcesOf(*m_maintenance, source);
        }))
        return;
    // False from clearDowntime() means a database error that was already shown, so the second
    // question is not asked.
    if (!clearDowntime(mtbf::MaintenanceDowntime::machinesOf(sources))
        || !m_context.prompt.confirm(tr("Opravdu naplnit z vybraných údržeb?")))
        return;
    int written = 0;
    core::services::WaitCursor wait;
    const bool done = core::data::runShowingErrors(&m_context.prompt, [&] {
        written = mtbf::MaintenanceDowntime(m_context.connection).write(sources);
    });
    // The normal cursor returns before the message box, which would otherwise appear under the
    // wait cursor.
    wait.restore();
    if (done)
        m_context.prompt.message(tr("Zapsáno prostojů: %1").arg(written));
}

// The result tells whether the fill may go on, not whether anything was deleted. An unticked box,
// dates in reverse order, no machines, no rows found or a refusal all give true; only a database
// error gives false.
bool TfrmMTBFnapln::clearDowntime(const QStringList &machines)
{
    const QDate from = cxDateEdit1->date();
    const QDate to = cxDateEdit2->date();
    if (!cbVymazat->isChecked() || from > to || machines.isEmpty())
        return true;
    mtbf::DowntimeClearing clearing(m_context.connection);
    int rows = 0;
    // The rows are counted beforehand so that the question can say how many would go.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { rows = clearing.count(machines, from, to); }))
        return false;
    if (rows == 0)
        return true;
    const QString format = u"dd.MM.yyyy"_s;
    // A refusal skips only the clearing; the caller goes on to its own question about the fill.
    if (!m_context.prompt.confirm(tr("Vymazat ") + QString::number(rows) + tr(" vět z prostojů od ")
                                  + u'\'' + from.toString(format) + u"' do '"_s
                                  + to.toString(format) + u"' ?"_s))
        return true;
    return core::data::runShowingErrors(&m_context.prompt,
                                        [&] { clearing.remove(machines, from, to); });
}

// Writes the group and the path together as one text into the MTBFpath parameter. It runs after a
// change of either, so the parameter follows the tab without a save button.
void TfrmMTBFnapln::storeImport()
{
    mtbf::StoredImport stored;
    stored.group =
        ComboBox1->currentIndex() == 1 ? mtbf::ImportGroup::Typ3 : mtbf::ImportGroup::SkMod;
    stored.specPath = LMDFileOpenEdit1->text().trimmed();
    // The length is checked on the whole setting text, not on the path alone; the message gives
    // 253 for the path, two less than 255. A longer one is refused and the parameter keeps its
    // previous value.
    if (stored.setting().size() > 255) {
        m_context.prompt.message(tr("Cesta k popisu importu je delší než 253 znaků."),
                                 core::Prompt::Icon::Warning);
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::schema::ParamRow(m_context.connection).setValue(u"MTBFpath"_s, stored.setting());
    });
}

QStringList TfrmMTBFnapln::selected() const
{
    return checkedMachines(*SMDBGrid2);
}

// Days that are not ticked keep their time. With Saturday and Sunday unticked, a change to 7:30
// sets Monday to Friday and leaves the weekend at 8:00. Ticking a day later does not bring the
// time over; that takes another change.
void TfrmMTBFnapln::setTicked(const QTime &time)
{
    for (int d = 0; d < 7; ++d)
        if (weekdays[d]->isChecked())
            weekdayTimes[d]->setTime(time);
}

void TfrmMTBFnapln::LMDButton35Click()
{
    const QStringList machines = selected();
    // Without a ticked machine, or with the first date after the last, the click does nothing and
    // says nothing. Equal dates pass and mean a single day.
    if (machines.isEmpty() || DatumOD->date() > DatumDO->date())
        return;
    if (!m_context.prompt.confirm(tr("Opravdu naplnit disp.čas ") + u"\n\r"_s
                                  + range(DatumOD, DatumDO)))
        return;
    mtbf::AvailableTimeFill::WeekTimes times;
    // Only ticked days receive a time; the entries of the others stay as WeekTimes creates them.
    for (int d = 0; d < 7; ++d)
        if (weekdays[d]->isChecked())
            times[d] = weekdayTimes[d]->time();
    // The success message depends on the result, so after a reported error it does not appear.
    if (core::data::runShowingErrors(&m_context.prompt, [&] {
            mtbf::AvailableTimeFill(m_context.connection)
                .fill(machines, DatumOD->date(), DatumDO->date(), times);
        }))
        m_context.prompt.message(tr("Disponibilní čas stroje úspěšně naplněn."));
}

// Works like the fill but with the removal group's own pair of dates; the ticked machines are
// shared with it.
void TfrmMTBFnapln::LMDButton40Click()
{
    const QStringList machines = selected();
    if (machines.isEmpty() || DatumDelOD->date() > DatumDelDO->date())
        return;
    if (!m_context.prompt.confirm(tr("Opravdu odstranit disp.čas ") + u"\n\r"_s
                                  + range(DatumDelOD, DatumDelDO)))
        return;
    if (core::data::runShowingErrors(&m_context.prompt, [&] {
            machines::mtbf::AvailableTime(m_context.connection)
                .remove(machines, DatumDelOD->date(), DatumDelDO->date());
        }))
        m_context.prompt.message(tr("Disponibilní čas úspěšně odstraněn."));
}

// The dates play no part here: the available time of the ticked machines goes whatever its day.
// The machines must still be ticked, so an empty selection removes nothing.
void TfrmMTBFnapln::LMDButton41Click()
{
    const QStringList machines = selected();
    if (machines.isEmpty() || !m_context.prompt.confirm(tr("Opravdu odstranit všechen disp.čas?")))
        return;
    if (core::data::runShowingErrors(&m_context.prompt, [&] {
            machines::mtbf::AvailableTime(m_context.connection).removeAll(machines);
        }))
        m_context.prompt.message(tr("Disponibilní čas úspěšně odstraněn."));
}

void TfrmMTBFnapln::btnImportClick()
{
    // The path is taken from the edit, not from the stored parameter, so a path that storeImport()
    // refused as too long is still used for this import.
    const QString specPath = LMDFileOpenEdit1->text().trimmed();
    const auto group =
        ComboBox1->currentIndex() == 1 ? mtbf::ImportGroup::Typ3 : mtbf::ImportGroup::SkMod;
    // Without a stored description the user describes the file first.
    std::optional<mtbf::ImportSpec> spec;
    if (specPath.isEmpty()) {
        spec = ImportSpecWizard::run(m_context.prompt, this);
        // Both leaving the wizard and answering no end the click before anything is imported.
        if (!spec || !m_context.prompt.confirm(tr("Chcete opravdu naplnit?")))
            return;
    }
    mtbf::ImportOutcome outcome;
    try {
        // A description made in the wizard is used as it is; otherwise it is loaded from the path.
        // Loading stands inside the try block so that a bad description is reported like a failed
        // import.
        if (!spec)
            spec = mtbf::ImportSpec::load(specPath);
        // The data file is named by the description itself; the edit holds only the path of the
        // description.
        outcome =
            mtbf::AvailableTimeImport(m_context.connection).run(spec->sourceFile, *spec, group);
    } catch (const std::runtime_error &error) {
        m_context.prompt.error(QString::fromUtf8(error.what()));
        return;
    }
    QString text = tr("OK!") + u'\n'
        + tr("Importováno: %1, chyb: %2").arg(outcome.imported).arg(outcome.errors.size());
    // At most ten errors are listed, to keep the message box readable. With 25 errors the count
    // says 25 and the first ten follow, one to a line.
    if (!outcome.errors.isEmpty())
        text += u'\n' + outcome.errors.mid(0, 10).join(u'\n');
    m_context.prompt.message(text);
}

} // namespace statistics
