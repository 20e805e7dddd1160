/*
 * Builds and runs the register window for EWO sheets: a list, a tabbed detail with field editors,
 * and a TBF tab. All of them work on one cursor, m_sheets, and moving it leads to sheetMoved,
 * which sets the editors' state again and brings the measures and sketch pages into line. Rights
 * and installation variants decide which editors, menus and colours exist or are enabled. Actions
 * that read or change other data first post a pending edit where needed, then hand the work to
 * helper classes. Cursors have to exist before the base window, and the pages before the first
 * sheetMoved.
 */
#include "failures/forms/TfrmEvidUdrEWO.h"

#include "failures/ewo/EwoDataChecks.h"
#include "failures/ewo/EwoRegisterDeclaration.h"
#include "failures/ewo/EwoSheetActions.h"
#include "failures/ewo/EwoStateLetter.h"
#include "failures/forms/EwoMeasuresPage.h"
#include "failures/forms/EwoPrints.h"
#include "failures/forms/EwoSketchPage.h"
#include "failures/forms/EwoTbfTab.h"
#include "failures/list/ReportRowColours.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/WalkPace.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/BreakdownAnalysisRules.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/requests/WorkerPickerRequest.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/entry/checks/EwoPhaseGuard.h"
#include "maintenance/entry/followups/EwoSelections.h"
#include "maintenance/entry/followups/EwoTimeLine.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QDateTimeEdit>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QFileDialog>
#include <QPixmap>
#include <QScopeGuard>
#include <QSlider>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

using Tabs = ewo::EwoRegisterTabs;

// Translation context for captions that travel as plain char pointers. It has to equal the literal
// given to QT_TRANSLATE_NOOP further down, otherwise translate() finds no entry and the source
// text is shown.
const char *const ewoContext = "failures::TfrmEvidUdrEWO";
const QString maintenanceRegister = u"TfrmUdrzby"_s;
// Minute fields whose editors report to EwoSelections when they are left; phasePanel has to create
// an editor for every name listed here, as it looks each one up.
const QStringList phaseMinutes{u"ZacDiagMin"_s, u"DemontazMin"_s, u"VyskladnenMin"_s,
                               u"MontazMin"_s};

QString numbered(const char16_t *name, int n)
{
    return EwoMeasuresPage::numbered(name, n);
}

// Returns the cursor still closed, so the constructor can add the locked-record guard and the
// read-only flags before the first row is loaded. The calculated TBF text uses the dataset handed
// to the handler, not the local pointer, which is gone by the time the handler runs.
std::unique_ptr<core::data::TableDataset> sheetCursor(core::AppContext &context)
{
    auto sheets = std::make_unique<core::data::TableDataset>(
        context.connection, *core::schema::findTable(u"EWO"_s), u"tblEWO"_s);
    sheets->setIndexName(u"byDefault"_s);
    sheets->setFilterCompiler(ui::forms::dataModules(context).context().filterCompiler);
    // Read-only for everybody: they come from the record and its report.
    for (const QString &field : {u"EvidCisloStroje"_s, u"NazevStroje"_s, u"BodOdstavky"_s,
                                 u"Operace"_s, u"PorHlas"_s, u"ZodOsoba"_s})
        (*sheets)[field].setReadOnly(true);
    sheets->addCalculatedField(u"TBFcalc"_s, core::data::FieldType::String, 20);
    sheets->events.onCalcFields += [](core::data::Dataset &sheet) {
        sheet[u"TBFcalc"_s] =
            core::modules::tdm2::BreakdownAnalysisRules::tbfText(sheet[u"TBF"_s].value());
    };
    return sheets;
}

// The documents of the sheet's report that are its sketch ("<PorHlas>.<ext>").
std::unique_ptr<core::data::TableDataset> sketchCursor(core::AppContext &context,
                                                       core::data::TableDataset &sheets)
{
    // The cursor follows the sheets through PorHlas, so a move in m_sheets selects the documents
    // of that report. The filter then narrows them by file name. With PorHlas 57, for example, the
    // master link leaves the documents of report 57 and the filter decides which of those count as
    // its sketch.
    auto rows = std::make_unique<core::data::TableDataset>(
        context.connection, *core::schema::findTable(u"DokumentyHla"_s), u"tblDokumentyHlaEWO"_s);
    rows->setIndexName(u"byPorHlas"_s);
    rows->setMaster(&sheets, u"PorHlas"_s);
    rows->events.onFilterRecord += [](const core::data::Dataset &document) {
        return core::modules::tdm2::BreakdownAnalysisRules::documentOfReport(
            document[u"FileName"_s].asString(), document[u"PorHlas"_s].value());
    };
    rows->setFiltered(true);
    return rows;
}

// The three switches are read once, when the window is built, because they shape widgets that are
// not rebuilt later. The phases flag picks fields, the phase panel and print forms; strict goes
// into the rights; measureReports drives the row colours and the measures page.
TfrmEvidUdrEWO::Variants variantsOf(core::modules::TDM &dm)
{
    using core::modules::tdm2::installationRule;
    return {.phases = installationRule(dm, u"Ewo/DowntimeInstallation"_s),
            .strict = installationRule(dm, u"Ewo/StrictEditInstallation"_s),
            .measureReports = installationRule(dm, u"Ewo/MeasureReportInstallation"_s)};
}

// Loads the rights of the logged user's role from the database on every call. The constructor uses
// it for the first state of the buttons, and showEvent calls it again so that a window kept alive
// does not work with old rights.
ewo::EwoEditRights rightsOf(core::AppContext &context, core::modules::TDM &dm, bool strict)
{
    const int role = dm.loggedUserRole();
    const auto rights = core::login::RoleRights::load(context.connection, role);
    return ewo::EwoEditRights({.typUis = role,
                               .editEwo = rights.right(u"EditEWO"_s),
                               .ewoCheckbox = rights.right(u"EWOcheckbox"_s),
                               .strict = strict});
}

} // namespace

// Delegates because the base class needs a declaration made from the cursor, so the cursor has to
// exist before any base or member is initialised.
TfrmEvidUdrEWO::TfrmEvidUdrEWO(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : TfrmEvidUdrEWO(context, shell, sheetCursor(context), owner)
{
}

// The base is initialised first and reads *sheets; only afterwards is the pointer moved into
// own(), which leaves the parameter empty. Members follow the order of the class declaration, not
// of this list: m_variants has to precede m_rights, which reads its strict flag, and m_sheets has
// to precede m_sketchRows, which takes it as master.
TfrmEvidUdrEWO::TfrmEvidUdrEWO(core::AppContext &context, shell::Shell &shell,
                               std::unique_ptr<core::data::TableDataset> sheets, QWidget *owner)
    : RegisterWindow(ewo::ewoRegisterDeclaration(*sheets), context, owner)
    , m_context(context)
    , m_shell(shell)
    , m_sheets(own(std::move(sheets)))
    , m_variants(variantsOf(ui::forms::dataModules(context).get<core::modules::TDM>()))
    , m_rights(rightsOf(context, ui::forms::dataModules(context).get<core::modules::TDM>(),
                        m_variants.strict))
    , m_sketchRows(own(sketchCursor(context, m_sheets)))
{
    setObjectName(u"TfrmEvidUdrEWO"_s);
    setWindowTitle(tr("Evidence EWO formulářů"));
    // Installed while the cursor is still closed, so the guard is in place before the first record
    // can be edited.
    ewo::EwoSheetActions::guardLockedRecords(context, m_sheets);
    // The downtime is computed where the phases are kept.
    if (m_variants.phases)
        for (const QString &field : {u"ProstojMin"_s, u"BoolSAP"_s})
            m_sheets[field].setReadOnly(true);
    // Both builders have to run before sheetMoved is connected or called: it reaches m_delete from
    // the list bar and the measures, sketch and inner tab widgets from the detail.
    buildListBar();
    buildDetail();
    m_tbf = new EwoTbfTab(context, page(Tabs::tbf));
    page(Tabs::tbf)->layout()->addWidget(m_tbf);
    connect(m_tbf, &EwoTbfTab::sheetChosen, this, [this](int porHlas) { openSheet(porHlas); });
    // "Advanced data export" of both lists proposes the user's print folder.
    const auto chooseExport = [this] {
        // The proposal is worked out at each export, so it follows the current user and date
        // instead of those at window creation. A cancelled dialog returns an empty name to the
        // grid.
        const QString proposal = ewo::EwoSheetActions::exportProposal(
            m_context.connection,
            ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode(),
            m_context.clock.now().date());
        return QFileDialog::getSaveFileName(this, tr("Advanced data export"), proposal,
                                            u"Excel (*.xlsx)"_s);
    };
    masterGrid()->setExportFileChooser(chooseExport);
    m_tbf->grid()->setExportFileChooser(chooseExport);

    if (m_variants.measureReports) {
        const ReportListColours colours = ReportListColours::read(
            ui::forms::dataModules(context).get<core::modules::TDM>().fftParam);
        ui::forms::DatasetGrid *grid = masterGrid();
        // The column index is looked up once here, since the style function is asked for every
        // painted cell and role.
        const int letterField = m_sheets.field(u"StavHlas"_s).index();
        grid->setCellStyle([this, colours, letterField](int row, int, int role) -> QVariant {
            if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
                return {};
            // An invalid QVariant leaves the grid's own look. That is the answer for roles other
            // than the two colours and for state letters without a colour in rowLook.
            ewo::EwoStateLetter::Look look;
            if (!ewo::EwoStateLetter::rowLook(m_sheets.valueAt(row, letterField).toString(),
                                              colours, look))
                return {};
            // The colour number holds red in the lowest byte, then green, then blue, the reverse
            // of the usual RRGGBB order. For 0xFF8040 the three masks give red 64, green 128 and
            // blue 255. Passing the number straight to QColor would swap red and blue.
            const int value = role == Qt::BackgroundRole ? look.background : look.font;
            return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
        });
    }

    // Connected after the pages and the TBF tab are made, because both slots dereference them, and
    // before the open below, so that moving to the last record already reaches the slot.
    connect(&m_sheets, &core::data::Dataset::currentChanged, this, &TfrmEvidUdrEWO::sheetMoved);
    connect(tabs(), &QTabWidget::currentChanged, this, &TfrmEvidUdrEWO::tabShown);
    core::data::runShowingErrors(&context.prompt, [this] {
        m_sheets.open();
        m_sheets.last();
    });
    // Called directly as well, so the editors and the delete button get a defined state even when
    // the table is empty or could not be opened and no move was signalled.
    sheetMoved();
}

TfrmEvidUdrEWO::~TfrmEvidUdrEWO()
{
    // The detail cursor is closed before its master, so it never has to follow a master that is
    // already closed.
    m_sketchRows.close();
    m_sheets.close();
}

// Fills the bar above the list and extends the grid's popup menu. Object names given here are also
// keys: showEvent finds the date check by its name to switch it by right, so renaming that action
// would silently end the switching.
void TfrmEvidUdrEWO::buildListBar()
{
    QHBoxLayout *row = listBarRow();
    const auto button = [this, row](const QString &name, const QString &caption) {
        auto *made = new QPushButton(caption, listBar());
        made->setObjectName(name);
        row->addWidget(made);
        return made;
    };
    QPushButton *records = button(u"LMDButton1"_s, tr("Údržby"));
    records->setToolTip(tr("Odskok na podrobný zápis provedené údržby"));
    connect(records, &QPushButton::clicked, this, &TfrmEvidUdrEWO::LMDButton1Click);
    // Kept as a member because applySheetRights switches it again whenever the rights or the
    // current sheet change.
    m_delete = button(u"btnDelete"_s, tr("Odstranit "));
    m_delete->setEnabled(m_rights.mayEdit());
    connect(m_delete, &QPushButton::clicked, this, &TfrmEvidUdrEWO::btnDeleteClick);
    QPushButton *exporting = button(u"BitBtn3"_s, tr("export"));
    exporting->setToolTip(tr("Export řádků objednávek do excelu"));
    connect(exporting, &QPushButton::clicked, this, [this] { masterGrid()->exportToChosenFile(); });
    row->addWidget(printButton());
    QPushButton *close = button(u"BitBtn2"_s, tr("&Zavřít"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    QMenu *popup = masterGrid()->popupMenu();
    popup->addSeparator();
    const std::tuple<const char *, const char *, void (TfrmEvidUdrEWO::*)()> checks[] = {
        {"kontrolavyplnnmodulu1", QT_TR_NOOP("kontrola vyplnění modulu"),
         &TfrmEvidUdrEWO::checkModules},
        {"kontrolavyplnndatum1", QT_TR_NOOP("kontrola vyplnění datumů"),
         &TfrmEvidUdrEWO::checkDates},
        {"kontrolavyplnnminut1", QT_TR_NOOP("kontrola vyplnění minut"),
         &TfrmEvidUdrEWO::checkMinutes},
    };
    // QT_TR_NOOP only marks the captions for extraction; the translation happens here, through
    // tr(), when the actions are made.
    for (const auto &[name, caption, run] : checks) {
        QAction *item = popup->addAction(tr(caption));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, run);
    }
}

QToolButton *TfrmEvidUdrEWO::printButton()
{
    using Print = EwoPrints::Print;
    auto *printing = new QToolButton(listBar());
    printing->setObjectName(u"btnTisk"_s);
    printing->setText(tr("Tisk"));
    printing->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(printing);
    menu->setObjectName(u"PopupMenuTisk"_s);
    // Makes one action whose print objects are created at the click, not when the menu is built,
    // so they work with the sheet current at that time. The run function is captured by value
    // because the parameter is gone when the user clicks. If no reporting services are available,
    // the click does nothing.
    const auto item = [this](QMenu *in, const QString &name, const QString &caption,
                             std::function<void(EwoPrints &)> run) {
        QAction *action = in->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, run] {
            if (reporting::ReportingServices *services = reporting::printsOf(m_context)) {
                EwoPrints prints(m_context, *services, m_sheets, &m_sketchRows);
                run(prints);
            }
        });
    };
    // With phases kept, SolvaneSheet is the form offered first and Print::Sheet moves to a submenu
    // of its own. Without phases Print::Sheet is the main form and that submenu is not created.
    const Print sheet = m_variants.phases ? Print::SolvaneSheet : Print::Sheet;
    QMenu *form = menu->addMenu(tr("EWO formulář"));
    form->setObjectName(u"EWOformul2"_s);
    item(form, u"aktuln1"_s, tr("aktuální"),
         [sheet](EwoPrints &p) { p.printSheets(sheet, false); });
    item(form, u"ve1"_s, tr("vše"), [sheet](EwoPrints &p) { p.printSheets(sheet, true); });
    if (m_variants.phases) {
        QMenu *old = form->addMenu(tr("Starý EWO formulář"));
        old->setObjectName(u"StarEWOformul1"_s);
        item(old, u"aktuln2"_s, tr("aktuální"),
             [](EwoPrints &p) { p.printSheets(Print::Sheet, false); });
        item(old, u"ve2"_s, tr("vše"), [](EwoPrints &p) { p.printSheets(Print::Sheet, true); });
        item(form, u"Editacevlastnablony4"_s, tr("Editace vlastní šablony"),
             [](EwoPrints &p) { p.editTemplate(Print::Sheet); });
        item(form, u"Nastavitzpt4"_s, tr("Nastavit zpět původní šablonu"),
             [](EwoPrints &p) { p.resetTemplate(Print::SolvaneSheet); });
    }
    item(menu, u"Editacevlastnablony1"_s, tr("Editace vlastní šablony"),
         [sheet](EwoPrints &p) { p.editTemplate(sheet); });
    item(menu, u"Nastavitzpt1"_s, tr("Nastavit zpět původní šablonu"),
         [](EwoPrints &p) { p.resetTemplate(Print::Sheet); });
    menu->addSeparator();
    item(menu, u"EWOseznam1"_s, tr("EWO seznam"), [](EwoPrints &p) { p.printList(); });
    item(menu, u"Editacevlastnablony2"_s, tr("Editace vlastní šablony"),
         [](EwoPrints &p) { p.editTemplate(Print::List); });
    item(menu, u"Nastavitzpt2"_s, tr("Nastavit zpět původní šablonu"),
         [](EwoPrints &p) { p.resetTemplate(Print::List); });
    printing->setMenu(menu);
    return printing;
}

// Returns the inner widget, not the tab itself. setWidget puts the inner widget under the scroll
// area's viewport, so two steps through parentWidget() lead from it to the widget that the tab
// control knows. Code comparing with currentWidget() or using indexOf() has to take this into
// account.
QWidget *TfrmEvidUdrEWO::detailPage(QTabWidget *pages, const QString &name, const char *caption)
{
    auto *scroll = new QScrollArea(pages);
    scroll->setWidgetResizable(true);
    auto *inner = new QWidget(scroll);
    inner->setObjectName(name);
    scroll->setWidget(inner);
    pages->addTab(scroll, QCoreApplication::translate(ewoContext, caption));
    return inner;
}

// Variant of detailPage for a page that already exists and brings its own name and layout; the
// scroll area takes ownership of it.
void TfrmEvidUdrEWO::addScrolled(QTabWidget *pages, QWidget *page, const QString &caption)
{
    auto *scroll = new QScrollArea(pages);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    pages->addTab(scroll, caption);
}

// Can be called again for the same page: it appends to the form layout it finds and creates one
// only when there is none. A page with another kind of layout does not fit here, as a widget can
// hold just one. A null caption takes the field's display label instead of a translated text.
void TfrmEvidUdrEWO::addRows(QWidget *page,
                             const std::vector<std::pair<QString, const char *>> &fields)
{
    auto *form = qobject_cast<QFormLayout *>(page->layout());
    if (!form)
        form = new QFormLayout(page);
    for (const auto &[field, caption] : fields)
        form->addRow(caption ? QCoreApplication::translate(ewoContext, caption)
                             : m_sheets[field].displayLabel(),
                     addEditor(page, field));
}

// Creates every editor under m_detail, including the row of people below the tabs. That parent
// matters: applySheetRights searches it for editors and buttons to switch, so one placed elsewhere
// would stay outside the rights.
void TfrmEvidUdrEWO::buildDetail()
{
    QWidget *detail = page(Tabs::detail);
    m_detail = new QWidget(detail);
    m_detail->setObjectName(u"PanelDetail"_s);
    auto *layout = new QVBoxLayout(m_detail);
    m_detailPages = new QTabWidget(m_detail);
    m_detailPages->setObjectName(u"PageControl2"_s);
    layout->addWidget(m_detailPages, 1);

    QWidget *description =
        detailPage(m_detailPages, Tabs::description,
                   QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Popis poruchy a zásahu"));
    addRows(description,
            {{u"BodOdstavky"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Umístění")},
             {u"Operace"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Typ")},
             {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Stroj")},
             {u"NazevStroje"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Název")},
             {u"PopisPoruchy"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Popis poruchy")},
             {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Údržbář")},
             {u"Smena"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Směna")},
             {u"Datum"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Datum")},
             {u"PorHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Č.dokl.")},
             {u"Zacatek"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Začátek")},
             {u"PopisZasahu"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Popis zásahu")},
             {u"Provizorni"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Provizorní")},
             {u"BoolSAP"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "SAP?")},
             {u"ProstojMin"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Prostoj (min) :")},
             {u"KodModul"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Modul")},
             {u"NazevModul"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Název modulu")},
             {u"Rozjezd"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Rozjezd")},
             {u"NOK"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "EWO NOK")},
             {u"Filtr"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Filtr")},
             {u"TBFcalc"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "TBF")},
             {u"TypPoruchy"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Typ poruchy")}});
    // The failure type is one of the five, never typed.
    findChild<ui::forms::FieldEditor *>(u"edtTypPoruchy"_s)
        ->setPickList(maintenance::entry::checks::EwoPhaseGuard::faultTypes());
    // Relies on addRows having already given the page its layout, to which the phase group is
    // appended as a last entry.
    if (m_variants.phases)
        description->layout()->addWidget(phasePanel(description));

    QWidget *questions =
        detailPage(m_detailPages, Tabs::fiveW,
                   QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Analýza 5W + 1H"));
    addRows(questions,
            {{u"Ana1"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Co :")},
             {u"Ana2"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Kdy :")},
             {u"Ana3"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Kde :")},
             {u"Ana4"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Kdo :")},
             {u"Ana5"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Jaké :")},
             {u"Ana6"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Jak :")}});
    causesPage(m_detailPages);
    QWidget *why = detailPage(m_detailPages, Tabs::fiveWhy,
                              QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Analýza 5 Proč"));
    addRows(why,
            {{u"Ana5proc1"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Možná příčina :")},
             {u"Ana5proc2"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "1. Proč ?")},
             {u"Ana5proc3"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "2. Proč ?")},
             {u"Ana5proc4"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "3. Proč ?")},
             {u"Ana5proc5"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "4. Proč ?")},
             {u"Ana5proc6"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "5. Proč ?")}});
    // Made here, before the constructor's first sheetMoved, which calls into it. It receives the
    // rights member and the measure report switch along with the shared cursor.
    m_measuresPage = new EwoMeasuresPage(*this, m_context, m_shell, m_sheets, m_rights,
                                         m_variants.measureReports, m_detailPages);
    addScrolled(
        m_detailPages, m_measuresPage,
        QCoreApplication::translate(
            ewoContext,
            QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Opatření proti opakování se poruchy")));
    QWidget *mainCause =
        detailPage(m_detailPages, Tabs::mainCauseType,
                   QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Typ hlavní příčiny"));
    // With phases there are seven flags, the second cause being split into 2A and 2B; without them
    // there are six. The null captions make addRows show each field's own label, so the texts come
    // from the field definitions.
    std::vector<std::pair<QString, const char *>> causeTypes;
    for (const QString &flag : m_variants.phases
             ? QStringList{u"TypHlPric1A"_s, u"TypHlPric2A"_s, u"TypHlPric2B"_s, u"TypHlPric3A"_s,
                           u"TypHlPric4A"_s, u"TypHlPric5A"_s, u"TypHlPric6A"_s}
             : QStringList{u"TypHlPric1"_s, u"TypHlPric2"_s, u"TypHlPric3"_s, u"TypHlPric4"_s,
                           u"TypHlPric5"_s, u"TypHlPric6"_s})
        causeTypes.emplace_back(flag, nullptr);
    addRows(mainCause, causeTypes);
    // Added to the tabs directly, without a scroll area, which is why the handlers can compare
    // currentWidget() with m_sketchPage itself.
    m_sketchPage = new EwoSketchPage(m_context, m_sheets, m_sketchRows, m_detailPages);
    m_detailPages->addTab(m_sketchPage, tr("Náčrtek"));
    QWidget *possible =
        detailPage(m_detailPages, Tabs::possibleOccurrence,
                   QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Možný výskyt závady"));
    addRows(
        possible,
        {{u"JeMoznyVyskytZavady"_s,
          QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Možný výskyt závady")},
         {u"PopisMoznyVyskytZavady"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Popis")}});

    auto *people = new QWidget(m_detail);
    addRows(people,
            {{u"Provedl"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Analýzu provedl :")},
             {u"SchvaliKdo"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Schválil :")},
             {u"SchvalilKdy"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Datum :")},
             {u"Proveril"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Prověřil :")},
             {u"DatumAna"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Datum :")}});
    layout->addWidget(people);
    detail->layout()->addWidget(m_detail);
    // Connected only after all tabs are added, because a tab widget signals a change when its
    // first tab arrives, and the handler needs both special pages. The measures page sits inside a
    // scroll area, so it is recognised by searching the shown tab for its name. Leaving the sketch
    // for any other tab tells that page it is hidden.
    connect(m_detailPages, &QTabWidget::currentChanged, this, [this](int) {
        QWidget *shown = m_detailPages->currentWidget();
        if (shown->findChild<QWidget *>(Tabs::measures))
            m_measuresPage->NastavBarvyHlas();
        if (shown == m_sketchPage)
            m_sketchPage->showSketch();
        else
            m_sketchPage->hidden();
    });
}

// Lays out six causes under a heading in row 0, so cause n stands in grid row n. For n = 3 the row
// holds the number, the List and ListKontr editors, then the OK box in column 3 and the box of the
// same field name with an added A in column 4.
QWidget *TfrmEvidUdrEWO::causesPage(QTabWidget *pages)
{
    QWidget *page =
        detailPage(pages, Tabs::mainCauses,
                   QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Analýza hlavních příčin"));
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(tr("Seznam možných příčin"), page), 0, 1);
    grid->addWidget(
        new QLabel(tr("Kontroly a prošetření provedené k ověření možných příčin"), page), 0, 2);
    grid->addWidget(new QLabel(tr("je příčinou"), page), 0, 3);
    grid->addWidget(new QLabel(tr("není příčinou"), page), 0, 4);
    for (int n = 1; n <= 6; ++n) {
        grid->addWidget(new QLabel(QString::number(n), page), n, 0);
        grid->addWidget(addEditor(page, numbered(u"List", n)), n, 1);
        grid->addWidget(addEditor(page, numbered(u"ListKontr", n)), n, 2);
        for (const bool isCause : {true, false}) {
            ui::forms::FieldEditor *box =
                addEditor(page, isCause ? numbered(u"OK", n) : numbered(u"OK", n) + u'A');
            grid->addWidget(box, n, isCause ? 3 : 4);
            // The clicked signal comes from the user only. With toggled, loading another sheet
            // into the boxes would also start the follow-up and change data nobody touched.
            if (auto *check = qobject_cast<QCheckBox *>(box->editor()))
                connect(check, &QCheckBox::clicked, this,
                        [this, n, isCause](bool checked) { causeClicked(n, isCause, checked); });
        }
    }
    return page;
}

// A pending edit is posted first, so EwoSelections begins with a sheet that is no longer being
// edited. If the post throws, the lambda is left before the follow-up and the cause is not
// processed.
void TfrmEvidUdrEWO::causeClicked(int cause, bool isCause, bool checked)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_sheets.isEditing())
            m_sheets.post();
        maintenance::entry::followups::EwoSelections(m_sheets, m_context.prompt)
            .causeClicked(cause, isCause, checked);
    });
}

// Builds the group shown only where phases are kept and attaches two behaviours: date editors get
// a calendar watched by eventFilter, and minute editors call a follow-up when they are left.
QWidget *TfrmEvidUdrEWO::phasePanel(QWidget *parent)
{
    auto *panel = new QGroupBox(parent);
    panel->setObjectName(u"PanelFaze"_s);
    addRows(panel,
            {{u"ZacPoruchy"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Začátek poruchy")},
             {u"PrevPoruchy"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Převzetí poruchy")},
             {u"ZacDiagMin"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Diagnostika")},
             {u"DemontazMin"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Demontáž")},
             {u"VyskladnenMin"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Vyskladnění")},
             {u"MontazMin"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Montáž")},
             {u"StartStroje"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Ukončení opravy")},
             {u"StartVyr"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Start výroby")}});
    // An empty phase's calendar opens on the day of the phase before it; the
    // first two phases' calendars do so for the diagnosis, which has no
    // editor here.
    for (const QString &phase :
         {u"ZacPoruchy"_s, u"PrevPoruchy"_s, u"StartStroje"_s, u"StartVyr"_s}) {
        auto *editor = panel->findChild<ui::forms::FieldEditor *>(u"edt"_s + phase);
        auto *dateTime = editor ? qobject_cast<QDateTimeEdit *>(editor->editor()) : nullptr;
        if (!dateTime)
            continue;
        // Has to come before calendarWidget(), which returns null while the popup is switched off.
        dateTime->setCalendarPopup(true);
        if (QCalendarWidget *calendar = dateTime->calendarWidget()) {
            // The property tells the shared eventFilter which phase a calendar belongs to; without
            // it the Show event would be ignored.
            calendar->setProperty("ewoPhase", phase);
            calendar->installEventFilter(this);
        }
    }
    for (const QString &phase : phaseMinutes) {
        auto *editor = panel->findChild<ui::forms::FieldEditor *>(u"edt"_s + phase);
        // Phase is captured by value because the handler outlives the loop. The edit is posted
        // first, and only then are the minutes read back from the field and handed over, so the
        // follow-up gets the stored number rather than the editor's text.
        const auto left = [this, phase] {
            core::data::runShowingErrors(&m_context.prompt, [&] {
                if (m_sheets.isEditing())
                    m_sheets.post();
                maintenance::entry::followups::EwoSelections(m_sheets, m_context.prompt)
                    .phaseLeft(phase, m_sheets[phase].asInt());
            });
        };
        // Queued: the editor writes what was typed first.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor->editor()))
            connect(spin, &QAbstractSpinBox::editingFinished, this, left, Qt::QueuedConnection);
        else if (auto *edit = qobject_cast<QLineEdit *>(editor->editor()))
            connect(edit, &QLineEdit::editingFinished, this, left, Qt::QueuedConnection);
    }
    return panel;
}

// Reads the rights again on each show, keeping the strict switch found at construction, and then
// applies them to the date check, the delete button and the editors.
void TfrmEvidUdrEWO::showEvent(QShowEvent *event)
{
    m_rights = rightsOf(m_context, ui::forms::dataModules(m_context).get<core::modules::TDM>(),
                        m_variants.strict);
    RegisterWindow::showEvent(event);
    if (QAction *dates = masterGrid()->popupMenu()->findChild<QAction *>(u"kontrolavyplnndatum1"_s))
        dates->setEnabled(m_rights.mayRunDateCheck());
    applySheetRights();
}

void TfrmEvidUdrEWO::changeEvent(QEvent *event)
{
    RegisterWindow::changeEvent(event);
    // This event comes on losing focus as well as on gaining it, so isActiveWindow() keeps only
    // the return to the window. Rows are then read again to pick up changes made elsewhere. A
    // sheet being edited is left alone, as a refresh would disturb unsaved input.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_sheets.isActive()
        && !m_sheets.isEditing())
        core::data::runShowingErrors(&m_context.prompt, [this] { m_sheets.refresh(); });
}

// Runs for each move of the cursor and once from the constructor. The sketch is fetched only when
// its tab is current and the window is visible, which spares browsing the list from loading
// pictures and skips it during construction.
void TfrmEvidUdrEWO::sheetMoved()
{
    applySheetRights();
    m_measuresPage->sheetMoved();
    if (m_detailPages->currentWidget() == m_sketchPage && isVisible())
        m_sketchPage->showSketch();
}

// Leaving the detail posts a pending edit, so the list and the TBF tab do not show the sheet
// without it. Entering the detail sets the rights again, and the TBF tab is prepared only when it
// is actually opened.
void TfrmEvidUdrEWO::tabShown(int)
{
    QWidget *shown = tabs()->currentWidget();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (shown != page(Tabs::detail) && m_sheets.isEditing())
            m_sheets.post();
    });
    if (shown == page(Tabs::detail)) {
        applySheetRights();
        // The measures page is the child of a viewport inside a scroll area, so two parentWidget()
        // steps give the widget whose index the tab control can return.
        if (m_detailPages->currentIndex()
            == m_detailPages->indexOf(m_detailPages->findChild<QWidget *>(Tabs::measures)
                                          ->parentWidget()
                                          ->parentWidget()))
            m_measuresPage->NastavBarvyHlas();
    }
    if (shown == page(Tabs::tbf))
        m_tbf->prepare();
}

// Central place where rights and the sheet's state meet. It depends on the current record, so it
// has to run after every move as well as after a change of rights.
void TfrmEvidUdrEWO::applySheetRights()
{
    // The conditions are ordered: the date is read only from an open cursor that has a row. With
    // no row the sheet counts as undated. A filled DatumAna is passed to the rights, which decide
    // whether such a sheet may still be written.
    const bool dated =
        m_sheets.isActive() && !m_sheets.isEmpty() && !m_sheets[u"DatumAna"_s].isNull();
    const bool writable = m_rights.sheetWritable(dated);
    m_delete->setEnabled(m_rights.mayEdit());
    // The inner tabs stay browsable; what changes the sheet follows its state.
    const QStringList checks{u"NOK"_s, u"Filtr"_s};
    // NOK and Filtr need the tick right on top of a writable sheet; other editors need just the
    // writable sheet. On a writable sheet without the tick right, for example, those two are
    // disabled and PopisPoruchy stays enabled.
    for (ui::forms::FieldEditor *editor : m_detail->findChildren<ui::forms::FieldEditor *>())
        editor->setEnabled(
            writable && (m_rights.mayTickChecks() || !checks.contains(editor->field().name())));
    for (QPushButton *button : m_detail->findChildren<QPushButton *>())
        button->setEnabled(writable);
    // Equality here means that the cursor is in the wrong mode: writable and read-only both true,
    // or both false. Writable true with read-only true therefore switches read-only off, while
    // writable true with read-only false needs no change. The mode is not touched during an edit.
    if (m_sheets.isActive() && !m_sheets.isEditing() && m_sheets.isReadOnly() == writable)
        m_sheets.setReadOnly(!writable);
}

// Finds the sheet that has the report in one of its six numbered PorHlas fields, trying them in
// order, and leaves the cursor there. If the report stands in the fourth, three searches miss, the
// fourth moves the cursor, the colours are set and true is returned. Numbers of zero or less are
// refused without searching.
bool TfrmEvidUdrEWO::followReport(int porHlas)
{
    if (porHlas <= 0)
        return false;
    for (int n = 1; n <= 6; ++n)
        if (m_sheets.locate(numbered(u"PorHlas", n), {porHlas})) {
            m_measuresPage->NastavBarvyHlas();
            return true;
        }
    return false;
}

// Searches the sheet's own PorHlas, unlike followReport, which searches the numbered fields. The
// detail is shown only after a hit, so on a miss the user stays on the current tab. The TBF tab's
// choice ends here too.
bool TfrmEvidUdrEWO::openSheet(int porHlas)
{
    if (!m_sheets.locate(u"PorHlas"_s, {porHlas}))
        return false;
    showTab(Tabs::detail);
    return true;
}

// Called from eventFilter as a phase calendar appears. The first two phases write straight to the
// ZacDiag field, because no editor for it exists; the other phases preset their own editor. When
// calendarPreset returns nothing, neither branch changes anything.
void TfrmEvidUdrEWO::phaseCalendarOpened(const QString &phase)
{
    using maintenance::entry::followups::EwoTimeLine;
    if (phase == u"ZacPoruchy"_s || phase == u"PrevPoruchy"_s) {
        // Stored with the sheet's next post, as a shown editor's value is.
        const auto diagnosis = EwoTimeLine::calendarPreset(m_sheets, u"ZacDiag"_s);
        if (diagnosis && m_rights.mayEdit() && !m_sheets.isReadOnly())
            core::data::runShowingErrors(&m_context.prompt, [&] {
                // Writing a field needs edit mode, but a sheet already being edited must keep its
                // pending values, so edit() is called only when no edit is running.
                if (!m_sheets.isEditing())
                    m_sheets.edit();
                m_sheets[u"ZacDiag"_s] = *diagnosis;
            });
        return;
    }
    const auto preset = EwoTimeLine::calendarPreset(m_sheets, phase);
    auto *editor = findChild<ui::forms::FieldEditor *>(u"edt"_s + phase);
    if (!preset || !editor || !m_rights.mayEdit())
        return;
    if (auto *dateTime = qobject_cast<QDateTimeEdit *>(editor->editor()))
        dateTime->setDateTime(*preset);
}

// The filter only listens: it acts on the Show of calendars carrying a phase name and passes every
// event on to the base class, so the calendar still opens normally.
bool TfrmEvidUdrEWO::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        const QString phase = watched->property("ewoPhase").toString();
        if (!phase.isEmpty())
            phaseCalendarOpened(phase);
    }
    return RegisterWindow::eventFilter(watched, event);
}

void TfrmEvidUdrEWO::btnDeleteClick()
{
    // The button's state follows the same right; the test is repeated here so that the removal
    // does not depend on the button alone.
    if (!m_rights.mayEdit())
        return;
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { ewo::EwoSheetActions(m_context, m_sheets).remove(); });
}

void TfrmEvidUdrEWO::LMDButton1Click()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // The callback opens the maintenance register and reports whether that worked. A register
        // unknown to this shell gives false without an attempt to open it.
        ewo::EwoSheetActions(m_context, m_sheets).jumpToRecord([this] {
            return m_shell.screens.contains(maintenanceRegister)
                && m_shell.screens.open(maintenanceRegister);
        });
    });
}

// Common frame of the three bulk checks. The check returns the number of corrected records, or a
// negative number when nothing is to be announced: 0 still brings a message, -1 brings none, and
// both end with a refresh. An exception skips the message and the refresh.
void TfrmEvidUdrEWO::runCheck(const std::function<int()> &check)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The checks work through the connection, not through this cursor, so unsaved input has to
        // be stored before they read the table.
        if (m_sheets.isEditing())
            m_sheets.post();
        int corrected = -1;
        {
            // The inner block ends before the message, so the panel is hidden and the cursor
            // restored when the user has to answer. Both are scope objects and are therefore
            // undone when the check throws too.
            const core::services::WaitCursor wait;
            m_shell.progress.ProgressPanelShow();
            const auto hide = qScopeGuard([this] { m_shell.progress.ProgressPanelHide(); });
            corrected = check();
        }
        if (corrected >= 0)
            m_context.prompt.message(ewo::EwoDataChecks::summary(corrected),
                                     core::Prompt::Icon::Information);
        // Loads what the check changed behind this cursor; without it the list would go on showing
        // the values from before the run.
        m_sheets.refresh();
    });
}

namespace {

// The bulk run's progress on the main window's panel, the user's Escape
// stopping it; the events are let through at most every 100 ms.
class CheckProgress : public QObject
{
public:
    // The filter sits on the application, so Escape is caught whichever widget has the focus. It
    // stays active for this object's lifetime, which the callers limit to a single check.
    explicit CheckProgress(shell::ProgressPanel &panel)
        : m_panel(panel)
    {
        qApp->installEventFilter(this);
    }
    ~CheckProgress() override { qApp->removeEventFilter(this); }

    bool operator()(int percent)
    {
        // Escape can arrive only while events are processed, so the flag may change inside this
        // block and is read after it. The result false asks the running check to stop. Calls that
        // come before the pace is due skip the display but still report an earlier stop.
        if (m_pace.due()) {
            m_panel.setPosition(percent);
            QCoreApplication::processEvents();
        }
        return !m_stopped;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            m_stopped = true;
            // The key is consumed, so the same Escape does not also close the window through the
            // dialog's usual handling.
            return true;
        }
        return false;
    }

private:
    shell::ProgressPanel &m_panel;
    core::data::WalkPace m_pace;
    bool m_stopped = false;
};

} // namespace

// Uses the shared log when there is one and the local log otherwise; the local one is declared
// outside the choice because the reference must stay valid until the log has been shown. The
// result is announced here, since the message has to come before the log window.
void TfrmEvidUdrEWO::checkModules()
{
    runCheck([this] {
        CheckProgress progress(m_shell.progress);
        core::log::VypisLog own;
        core::log::VypisLog *shared = ui::forms::dataModules(m_context).context().listing;
        core::log::VypisLog &log = shared ? *shared : own;
        // The progress object is passed by std::ref because a QObject cannot be copied, and the
        // stop flag set by its event filter has to be the one the check asks about.
        const int corrected =
            ewo::EwoDataChecks(m_context.connection, m_context.prompt, std::ref(progress))
                .modules(log);
        if (corrected >= 0) {
            m_context.prompt.message(ewo::EwoDataChecks::summary(corrected),
                                     core::Prompt::Icon::Information);
            if (!log.isEmpty())
                log.showModal();
        }
        return -1; // told already, before the log
    });
}

void TfrmEvidUdrEWO::checkDates()
{
    // Tested again here although showEvent disables the menu item, so the run itself depends on
    // the rights and not on the item's state.
    if (!m_rights.mayRunDateCheck())
        return;
    runCheck([this] {
        CheckProgress progress(m_shell.progress);
        return ewo::EwoDataChecks(m_context.connection, m_context.prompt, std::ref(progress))
            .dates();
    });
}

void TfrmEvidUdrEWO::checkMinutes()
{
    // No right is tested for this check. The number of corrections goes back to runCheck, which
    // announces it, unlike checkModules, which speaks for itself.
    runCheck([this] {
        CheckProgress progress(m_shell.progress);
        return ewo::EwoDataChecks(m_context.connection, m_context.prompt, std::ref(progress))
            .minutes();
    });
}

} // namespace failures
