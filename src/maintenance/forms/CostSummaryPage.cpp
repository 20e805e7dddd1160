/*
 * Sums maintenance costs by one or two chosen groupings within an optional date range and shows
 * the result in a read-only grid that can be exported or printed. A change of a grouping or a date
 * ends in ComboBox1Change, which drops the old grid, queries a new summary and builds a grid on
 * it. The page works only while it is shown: hiding it closes the summary, and the export and the
 * print then do nothing until a new one is made. The grid depends on the summary, so it must
 * always be deleted first.
 */
#include "maintenance/forms/CostSummaryPage.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/services/forms/WaitCursor.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TfrmTisky.h"
#include "shell/RightsBoundFilter.h"
#include "shell/Shell.h"
#include "shell/TextServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/NullableDateTimeEdit.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridExcelExport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Equals the context in the QT_TRANSLATE_NOOP marks, without which the marked texts would not be
// found. The grid gets it too, as its column titles are passed untranslated.
constexpr const char *trContext = "maintenance::TfrmUdrzby";
const QString reportKey = u"sqlNaklady"_s;
// Read once when the page is built and written by remember(); a missing key means that this end of
// the period is open.
const QString fromKey = u"frmUdrzby/DatumOD"_s;
const QString toKey = u"frmUdrzby/DatumDO"_s;

QString translated(const char *text)
{
    return QCoreApplication::translate(trContext, text);
}

// The grid's titles of the columns after the grouping ones, in their order.
struct Title
{
    const char16_t *field;
    const char *title;
};
// The order here is the order of the columns in the grid and in the printed report, as both are
// built by walking this table.
constexpr Title titles[] = {
    {u"Sum1", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Náklady celkem")},
    {u"Sum2", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Náklady celkem bez prostojů")},
    {u"IntNaklady", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Int.náklady")},
    {u"ExtNaklady", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Ext.náklady")},
    {u"MatNaklady", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Mat.náklady")},
    {u"ProstojNaklady", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoj náklady")},
    {u"Prostoj", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoj")},
    {u"Trvani", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Trvání")},
    {u"Akci", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Akcí celkem")},
    {u"SumOpr1", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Náklady na opravy celkem")},
    {u"SumOpr2", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Náklady na opravy bez prostojů")},
    {u"OprIntNaklady", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Int.náklady na opravy")},
    {u"OprExtNaklady", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Ext.náklady na opravy")},
    {u"OprMatNaklady", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Mat.náklady na opravy")},
    {u"OprProstojNaklady",
     QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoj náklady na opravy")},
    {u"OprProstoj", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Prostoj na opravy")},
    {u"OprTrvani", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Trvání oprav")},
    {u"Oprav", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Oprav celkem")},
    {u"ProcOpr1", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "% nákladů na opravy")},
    {u"ProcOpr2",
     QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "% nákladů na opravy bez nákladů na prostoje")},
    {u"ProcOpr3", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "% int.nákladů na opravy")},
    {u"ProcOpr4", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "% ext.nákladů na opravy")},
    {u"ProcOpr5", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "% mat.nákladů na opravy")},
    {u"ProcOpr6", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "% prostoj nákladů na opravy")},
    {u"ProcOpr7", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "% prostojů na opravy")},
    {u"ProcOpr8", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "% trvání oprav")},
    {u"ProcOpr9", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "% počet oprav")},
    {u"SumaClovHod", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "ČlovHodin celkem")},
    {u"ClovMinCelkem", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "ČlovMin celkem")},
    {u"TrvaniMinPlan", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "PlanMin celkem")},
    {u"PlanHodCelkem", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "PlanHod celkem")},
};

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

CostSummaryPage::CostSummaryPage(core::AppContext &context, shell::Shell &shell, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_costs(context.connection)
{
    setObjectName(u"TabSheet19"_s);
    auto *column = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *grouping =
        new QGroupBox(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Sumarizace")), this);
    auto *groupingLine = new QHBoxLayout(grouping);
    m_first = new QComboBox(grouping);
    m_first->setObjectName(u"ComboBox1"_s);
    m_second = new QComboBox(grouping);
    m_second->setObjectName(u"ComboBox2"_s);
    // The blank entry makes the second grouping optional. It also shifts the positions: index 0
    // means none and index 1 the first entry, whereas m_first has its first entry at index 0 and
    // needs 1 added.
    m_second->addItem(QString());
    for (const performed::CostSummary::Entry &entry : performed::CostSummary::entries()) {
        m_first->addItem(translated(entry.caption));
        m_second->addItem(translated(entry.caption));
    }
    // No grouping is chosen at the start, and an index below 0 in m_first is what keeps
    // ComboBox1Change from running a query. The second list opens up only after the first has been
    // used.
    m_first->setCurrentIndex(-1);
    m_second->setCurrentIndex(-1);
    m_second->setEnabled(false);
    groupingLine->addWidget(new QLabel(u"1."_s, grouping));
    groupingLine->addWidget(m_first, 1);
    groupingLine->addWidget(new QLabel(u"2."_s, grouping));
    groupingLine->addWidget(m_second, 1);
    top->addWidget(grouping, 2);

    auto *selection =
        new QGroupBox(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Výběr")), this);
    auto *selectionLine = new QHBoxLayout(selection);
    m_from = new ui::forms::NullableDateTimeEdit<QDateEdit>(selection);
    m_from->setObjectName(u"DatumOD"_s);
    m_to = new ui::forms::NullableDateTimeEdit<QDateEdit>(selection);
    m_to->setObjectName(u"DatumDO"_s);
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        // The minimum date stands for an empty one: period() leaves that end open and remember()
        // removes its key. 31 December 1899 itself therefore can't be chosen as a limit.
        edit->setMinimumDate(QDate(1899, 12, 31));
        edit->setDate(edit->minimumDate());
        selectionLine->addWidget(edit);
    }
    auto *clear = new QPushButton(
        translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Vymazat")), selection);
    clear->setObjectName(u"LMDButton11"_s);
    selectionLine->addWidget(clear);
    top->addWidget(selection, 1);
    column->addLayout(top);
    m_selection = new QLabel(this);
    m_selection->setObjectName(u"lVyber"_s);
    column->addWidget(m_selection);
    m_gridPlace = new QVBoxLayout;
    column->addLayout(m_gridPlace, 1);

    auto *buttons = new QHBoxLayout;
    auto *exportButton =
        new QPushButton(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Export")), this);
    exportButton->setObjectName(u"LMDButton10"_s);
    buttons->addWidget(exportButton);
    auto *print = new QToolButton(this);
    print->setObjectName(u"LMDButton12"_s);
    print->setText(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Tisk")));
    print->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(print);
    menu->setObjectName(u"PopupMenuTisk2"_s);
    const auto item = [&](const QString &name, const char *caption,
                          void (CostSummaryPage::*run)()) {
        QAction *action = menu->addAction(translated(caption));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
    };
    item(u"MenuItem1"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Náklady - sumář"),
         &CostSummaryPage::MenuItem1Click);
    item(u"MenuItem2"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Editace vlastní šablony"),
         &CostSummaryPage::MenuItem2Click);
    item(u"MenuItem3"_s,
         QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Nastavit zpět původní šablonu"),
         &CostSummaryPage::MenuItem3Click);
    print->setMenu(menu);
    // Without reporting services the menu stays closed; the menu's methods test for them again
    // before they use them.
    print->setEnabled(reporting::printsOf(context) != nullptr);
    buttons->addWidget(print);
    buttons->addStretch(1);
    column->addLayout(buttons);

    // The dates of the last time on this workstation.
    for (const auto &[edit, key] : {std::pair{m_from, fromKey}, std::pair{m_to, toKey}}) {
        // A key that is missing or holds no date gives an invalid QDate, and the editor then keeps
        // its minimum, that is, no limit.
        const QDate stored = m_context.registry.value(key).toDate();
        if (stored.isValid())
            edit->setDate(stored);
    }
    // Connected after the stored dates are filled in, so loading them neither writes them back nor
    // starts a query. activated() is emitted only when the user chooses an entry, not when code
    // sets the index.
    connect(m_first, &QComboBox::activated, this, &CostSummaryPage::ComboBox1Change);
    connect(m_second, &QComboBox::activated, this, &CostSummaryPage::ComboBox1Change);
    for (QDateEdit *edit : {m_from, m_to})
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            // Comes before the query because ComboBox1Change returns early when no grouping is
            // chosen; the dates are kept even then.
            remember();
            ComboBox1Change();
        });
    connect(clear, &QPushButton::clicked, this, &CostSummaryPage::LMDButton11Click);
    connect(exportButton, &QPushButton::clicked, this, &CostSummaryPage::LMDButton10Click);
    // Used by the export only when the user has no folder set. A cancelled dialog returns an empty
    // string, which ends the export.
    m_chooseFile = [this] {
        return QFileDialog::getSaveFileName(
            this, translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Export")),
            u"SumarUdr.xlsx"_s,
            translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Excel soubory"))
                + u" (*.xlsx)"_s);
    };
}

// If m_result were left to the QWidget destructor, it would be deleted only after the members of
// this class, m_summary among them, and the grid would outlive its dataset.
CostSummaryPage::~CostSummaryPage()
{
    // The grid goes before the summary it shows.
    delete m_result;
}

void CostSummaryPage::remember()
{
    for (const auto &[edit, key] : {std::pair{m_from, fromKey}, std::pair{m_to, toKey}}) {
        // An emptied date is removed rather than stored, so the next start finds no key and leaves
        // the editor empty.
        if (edit->date() == edit->minimumDate())
            m_context.registry.remove(key);
        else
            m_context.registry.setValue(key, edit->date());
    }
}

// Each end is set on its own, so a period can be open on one side or on both.
performed::CostSummary::Period CostSummaryPage::period() const
{
    performed::CostSummary::Period period;
    if (m_from->date() != m_from->minimumDate())
        period.from = m_from->date();
    if (m_to->date() != m_to->minimumDate())
        period.to = m_to->date();
    return period;
}

QString CostSummaryPage::selectionText() const
{
    const QString label =
        translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Výběr")) + u" : "_s;
    // Says "vše" for an unlimited period; otherwise it uses the editors' own text, so the dates
    // look as they do on the page.
    if (period().whole())
        return label + translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", " vše"));
    return label + m_from->text() + u" - "_s + m_to->text();
}

QString CostSummaryPage::groupingText(const QString &label) const
{
    const performed::CostSummary::Choice choice{m_first->currentIndex() + 1,
                                                m_second->currentIndex()};
    if (choice.twoLevels())
        return label + u" : 1."_s + m_first->currentText() + u", 2."_s + m_second->currentText();
    return label + u" : "_s + m_first->currentText();
}

void CostSummaryPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only permits queries again and doesn't run one. After the page was hidden, a summary appears
    // with the next choice of a grouping or change of a date.
    m_armed = true;
}

void CostSummaryPage::hideEvent(QHideEvent *event)
{
    m_armed = false;
    // Closed but not destroyed, because the grid still refers to it. Being inactive is what stops
    // the export and the print.
    if (m_summary)
        m_summary->close();
    QWidget::hideEvent(event);
}

void CostSummaryPage::ComboBox1Change()
{
    // Nothing is summed before a first grouping is chosen.
    if (!m_armed || m_first->currentIndex() < 0)
        return;
    const core::services::WaitCursor wait;
    m_second->setEnabled(true);
    // The second list has two ways to say none, -1 before it is used and 0 for the blank entry,
    // and both become 0. The third entry in the first list with the second untouched gives index 2
    // and -1, hence the choice {3, 0}.
    const performed::CostSummary::Choice choice{m_first->currentIndex() + 1,
                                                std::max(0, m_second->currentIndex())};
    // The user's rights filter of the register, compiled with bound values.
    core::filter::SqlCondition rights;
    const shell::UserFilterRights &user = m_shell.filters.user();
    // For an administrator, or a user without strojeRights, the text stays empty, so no condition
    // is added and the sums cover all records of the period.
    const QString rightsText = user.administrator || !user.strojeRights
        ? QString()
        : shell::RemoveWSzFiltru(user.FiltrUdr);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!rightsText.isEmpty()) {
            core::data::DataContext &data = ui::forms::dataModules(m_context).context();
            core::data::TableDataset &record = tdm(m_context).fftUdrzbyAll;
            // The filter text is compiled against the maintenance table, ignoring case, into SQL
            // and a separate list of values. This happens before the old grid is deleted, so if it
            // throws, the previous result stays on the page.
            core::data::FilterOptions options;
            options.caseInsensitive = true;
            const auto compiled = shell::RightsBoundFilter::compiler(
                data.filterCompiler, {rightsText})(QString(), record, options);
            rights = {compiled->sql(), compiled->values()};
        }
        // The grid and its navigator belong to one summary.
        delete m_result;
        // Cleared at once, as the query below may throw or return nothing, and the export tests
        // m_grid. The old grid also has to be gone before m_summary is replaced, since it shows
        // the old one.
        m_result = nullptr;
        m_grid = nullptr;
        m_summary = m_costs.query(choice, period(), rights);
        if (!m_summary)
            return;
        m_summary->open();
        m_result = new QWidget(this);
        auto *rows = new QVBoxLayout(m_result);
        rows->setContentsMargins(0, 0, 0, 0);
        m_grid = new ui::forms::DatasetGrid(*m_summary, m_context.prompt, m_result);
        m_grid->setObjectName(u"SMDBGrid7"_s);
        m_grid->setReadOnly(true);
        rows->addWidget(m_grid, 1);
        auto *navigator = new ui::forms::DatasetNavigator(*m_summary, m_context.prompt, m_result);
        navigator->setObjectName(u"DBNavigator8"_s);
        using Button = ui::forms::DatasetNavigator::Button;
        // Offers moving and refreshing only, as the rows are computed sums and can't be edited.
        navigator->setVisibleButtons(
            {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
        rows->addWidget(navigator);
        m_gridPlace->addWidget(m_result);
        titleColumns(choice);
    });
    // Stands outside the guarded block, so the label names the chosen period even when the query
    // failed or gave nothing.
    m_selection->setText(selectionText());
}

void CostSummaryPage::titleColumns(const performed::CostSummary::Choice &choice)
{
    // The key columns get no title here; their titles are the groupings the user chose and are
    // filled in below.
    std::vector<ui::kit::ListColumn> columns{{u"Klic1"_s, nullptr, 20}};
    if (choice.twoLevels())
        columns.push_back({u"Klic2"_s, nullptr, 20});
    for (const Title &title : titles)
        columns.push_back({QString::fromUtf16(title.field), title.title, 14});
    const QStringList grouping = performed::CostSummary::grouping(choice);
    // Grouped by the machine alone, the columns begin Klic1, Nazev, Sum1. With two groupings the
    // name goes in at place 2, whichever of them is the machine: Klic1, Klic2, Nazev, Sum1.
    const qsizetype machine = grouping.indexOf(u"EvidCisloStroje"_s);
    if (machine >= 0)
        // The name follows the machine, after both groupings when it is the second.
        columns.insert(columns.begin() + (grouping.size() == 2 ? 2 : 1),
                       {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Název"), 30});
    m_grid->setColumns(columns, trContext);
    // A reference to the grid's own columns, so the changes below reach the grid. The combo texts
    // are already translated and are therefore set here and not passed to setColumns. Place 1 is
    // Klic2 with two groupings, because the machine's name is inserted behind it.
    auto &shown = m_grid->columns();
    shown[0].title = m_first->currentText();
    shown[0].width = 150;
    if (choice.twoLevels()) {
        shown[1].title = m_second->currentText();
        shown[1].width = 150;
    }
    m_grid->applyLayout();
}

void CostSummaryPage::LMDButton11Click()
{
    // Each date that really changes emits dateChanged, which removes its stored key and sums
    // again. Clearing both ends of a period thus runs the query twice, and nothing happens when
    // both are already empty.
    m_from->setDate(m_from->minimumDate());
    m_to->setDate(m_to->minimumDate());
}

void CostSummaryPage::LMDButton10Click()
{
    if (!m_summary || !m_summary->isActive() || !m_grid)
        return;
    // A folder set for the logged user takes the place of the dialog, and the file then has a
    // fixed name in it. An empty or blank value leads to the dialog.
    const QString folder = m_context.connection
                               .scalar(u"SELECT PrintToFilePath FROM UisParam WHERE KodUIS = ?"_s,
                                       {tdm(m_context).loggedUserCode()})
                               .toString()
                               .trimmed();
    const QString path =
        folder.isEmpty() ? m_chooseFile() : QDir(folder).filePath(u"SumarUdr.XLSX"_s);
    if (path.isEmpty())
        return;
    ui::grid::GridExcelExport::Options options;
    options.fieldMask = false;
    // These lines tell the reader of the file which period and groupings the sums belong to; the
    // empty one sets them apart from the table.
    options.headerLines = {
        selectionText(),
        groupingText(translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Sumarizace"))),
        QString()};
    const bool written = core::data::runShowingErrors(&m_context.prompt, [&] {
        // Takes the grid's current columns, so the file has the same chosen grouping titles as the
        // screen.
        ui::grid::GridExcelExport(options).exportDataset(path, *m_summary, m_grid->columns());
    });
    // The file is opened only after it was written without an error; a failure has already been
    // shown by then.
    if (!written)
        return;
    // A fallback for when no opener is registered in the services; a registered one takes
    // precedence.
    static core::services::DesktopServicesOpener desktop;
    core::services::DesktopOpener *filed = m_context.services.get<core::services::DesktopOpener>();
    (filed ? *filed : desktop).openFile(path);
}

void CostSummaryPage::registerReport()
{
    // Dereferences the reporting services without a test, so callers have to check printsOf()
    // first, as both do.
    reporting::TfrmTisky &prints = reporting::printsOf(m_context)->frmTisky();
    if (prints.reportForKey(reportKey))
        return;
    // The report is registered once and serves every later choice of groupings, so its key columns
    // have the neutral titles "1." and "2." and both are present even for a summary with one
    // grouping.
    std::vector<reporting::ListColumn> columns{
        {u"Klic1"_s,
         translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Sumarizace")) + u" 1."_s, 30},
        {u"Klic2"_s,
         translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Sumarizace")) + u" 2."_s, 30}};
    for (const Title &title : titles)
        columns.push_back({QString::fromUtf16(title.field), translated(title.title), 18, u"0.00"_s,
                           Qt::AlignRight | Qt::AlignVCenter});
    prints.registerReport(
        reportKey,
        reporting::ListLayout::build(
            reportKey, translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Náklady - sumář")),
            columns, {.orientation = QPageLayout::Landscape}));
}

void CostSummaryPage::MenuItem1Click()
{
    if (!m_summary || !m_summary->isActive() || !reporting::printsOf(m_context))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Has to come before printList, which is given only the key and relies on a report being
        // known under it.
        registerReport();
        reporting::printsOf(m_context)->printList(
            *m_summary, reportKey,
            translated(QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Náklady - sumář")), {});
    });
}

void CostSummaryPage::MenuItem2Click()
{
    // Needs no summary, as only the layout is edited; the report is registered first so that there
    // is one to edit before anything was printed.
    if (!reporting::printsOf(m_context))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        registerReport();
        reporting::printsOf(m_context)->frmTisky().editTemplate(reportKey);
    });
}

void CostSummaryPage::MenuItem3Click()
{
    if (!reporting::printsOf(m_context))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Works by the key alone, so neither a summary nor a registered report is asked for here.
        reporting::printsOf(m_context)->templates().resetTemplate(reportKey);
    });
}

} // namespace maintenance
