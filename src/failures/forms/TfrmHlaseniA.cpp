#include "failures/forms/TfrmHlaseniA.h"

#include "admin/archiving/ArchiveRight.h"
#include "admin/archiving/ArchivingRun.h"
#include "admin/archiving/ReportArchive.h"
#include "admin/archiving/ReportColumns.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMarchiv.h"
#include "core/modules/TDMdiag.h"
#include "core/text/StoredText.h"
#include "maintenance/forms/DescriptionHit.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/FindTextDialog.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

constexpr const char *trContext = "failures::TfrmHlaseniA";

core::modules::TDMarchiv &archive(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMarchiv>();
}

std::vector<ui::kit::QuickFilter> quickFilters()
{
    return {{.name = u"pouzenstroje1"_s,
             .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "pouze Nevyřízené"),
             .filter = u"Vyrizeno = false OR Odsunuto = true"_s},
            {.name = u"pouzestroje1"_s,
             .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "pouze Vyřízené nepřevzaté"),
             .filter = u"Vyrizeno = true and Prevzato = false"_s},
            {.name = u"bezPevzatch1"_s,
             .caption = QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "bez Převzatých"),
             .filter = u"Prevzato = false"_s}};
}

// The listed reports' numbers, read by one statement where the database
// applies the list's filter, else walked.
QList<qint64> listedNumbers(core::data::TableDataset &reports)
{
    QList<qint64> numbers;
    if (const std::optional<QVariantList> values = reports.shownValues(u"PorHlas"_s)) {
        for (const QVariant &value : *values)
            numbers.append(value.toLongLong());
        return numbers;
    }
    for (reports.first(); !reports.eof(); reports.next())
        numbers.append(reports[u"PorHlas"_s].asInt());
    return numbers;
}

} // namespace

TfrmHlaseniA::TfrmHlaseniA(core::AppContext &appContext, shell::Shell &, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_context(appContext)
    , m_find(u"Popis"_s, &core::text::plainTextOf)
{
    setObjectName(formName);
    setWindowTitle(tr("ARCHIV Hlášení"));
    setMinimumSize(812, 566);
    core::modules::TDMarchiv &dm = archive(appContext);
    core::data::TableDataset &reports = dm.nxHlaseniA;
    reports.isActive() ? reports.refresh() : reports.open();
    core::Prompt &prompt = appContext.prompt;

    auto *column = new QVBoxLayout(this);
    auto *heading = new QLabel(tr(" Hlášení ke strojům"), this);
    heading->setObjectName(u"Label1"_s);
    column->addWidget(heading);

    auto *bar = new QHBoxLayout;
    m_filters = new ui::forms::FilterButtons(appContext, this);
    m_filters->setList(reports, nullptr);
    m_filters->setQuickFilters(quickFilters(), trContext, [this, &reports](const QString &text) {
        const bool applied = core::data::runShowingErrors(&m_context.prompt, [&] {
            reports.setFiltered(false);
            reports.setFilterText(text);
            reports.setFiltered(true);
            reports.last();
        });
        showCount();
        return applied;
    });
    connect(m_filters, &ui::forms::FilterButtons::filterChosen, this, [this, &reports] {
        core::data::runShowingErrors(&m_context.prompt, [&] { reports.last(); });
        showCount();
    });
    bar->addLayout(m_filters->row());
    bar->addWidget(m_filters->quickButton());
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"LMDButton15"_s);
    find->setToolTip(tr("Najít text v popisu hlášení"));
    connect(find, &QPushButton::clicked, this, &TfrmHlaseniA::startFind);
    bar->addWidget(find);
    bar->addStretch();
    column->addLayout(bar);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    auto *list = new QWidget(m_pages);
    list->setObjectName(u"TabSheet1"_s);
    auto *listColumn = new QVBoxLayout(list);
    m_count = new QLabel(list);
    m_count->setObjectName(u"lblPocet"_s);
    listColumn->addWidget(m_count);
    m_grid = new ui::forms::DatasetGrid(reports, prompt, list);
    m_grid->setObjectName(u"SMDBGrid8"_s);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setColumns(admin::archiving::reportColumns(), admin::archiving::reportColumnsContext);
    listColumn->addWidget(m_grid, 1);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(reports, prompt, list);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    listColumn->addWidget(navigator);
    m_pages->addTab(list, tr("Seznam"));

    m_description = new QTextEdit(m_pages);
    m_description->setObjectName(u"DBMemo1"_s);
    m_description->setReadOnly(true);
    m_description->setAcceptRichText(false);
    m_pages->addTab(m_description, tr("Detail"));

    auto *documents = new ui::forms::DatasetGrid(dm.nxDokumentyHlaA, prompt, m_pages);
    documents->setObjectName(u"RxDBGrid5"_s);
    documents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    documents->setColumns(
        {{u"FileName"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Soubor")},
         {u"FilePath"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Cesta")},
         {u"FilePopis"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseniA", "Popis souboru")}},
        trContext);
    m_pages->addTab(documents, tr("Dokumenty"));
    column->addWidget(m_pages, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_restore = new QPushButton(tr("Dearchivace"), this);
    m_restore->setObjectName(u"btnDearchivace"_s);
    m_restore->setStyleSheet(u"background-color: #7fd37f"_s);
    connect(m_restore, &QPushButton::clicked, this, &TfrmHlaseniA::restoreListed);
    buttons->addWidget(m_restore);
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZpet"_s);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    column->addLayout(buttons);

    m_findDialog = new ui::forms::FindTextDialog(this);
    connect(m_findDialog, &ui::forms::FindTextDialog::findRequested, this,
            &TfrmHlaseniA::findInDescriptions);
    connect(&reports, &core::data::Dataset::currentChanged, this, &TfrmHlaseniA::showDescription);
    showDescription();
    showCount();
}

TfrmHlaseniA::~TfrmHlaseniA() = default;

void TfrmHlaseniA::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::data::TableDataset &reports = archive(m_context).nxHlaseniA;
    if (!reports.isActive())
        core::data::runShowingErrors(&m_context.prompt, [&] { reports.open(); });
    showCount();
}

void TfrmHlaseniA::showCount()
{
    core::data::TableDataset &reports = archive(m_context).nxHlaseniA;
    m_count->setText(u"( "_s + QString::number(reports.isActive() ? reports.recordCount() : 0)
                     + u" )"_s);
}

void TfrmHlaseniA::showDescription()
{
    const core::data::TableDataset &reports = archive(m_context).nxHlaseniA;
    const bool any = reports.isActive() && !reports.isEmpty();
    m_description->setPlainText(any ? core::text::plainTextOf(reports[u"Popis"_s].asString())
                                    : QString());
}

void TfrmHlaseniA::startFind()
{
    m_findDialog->start(m_description->textCursor().selectedText());
}

void TfrmHlaseniA::findInDescriptions(const QString &text, bool matchCase)
{
    core::data::TableDataset &reports = archive(m_context).nxHlaseniA;
    if (!reports.isActive())
        return;
    using Result = ui::kit::DescriptionFind::Result;
    Result result = Result::NotFound;
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { result = m_find.findNext(reports, text, matchCase); }))
        return;
    if (result == Result::Found)
        m_pages->setCurrentWidget(m_description);
    maintenance::forms::showDescriptionHit(m_find, result, reports, *m_description, *m_findDialog,
                                           m_context.prompt);
}

void TfrmHlaseniA::restoreListed()
{
    core::modules::TDMarchiv &dm = archive(m_context);
    core::data::TableDataset &reports = dm.nxHlaseniA;
    if (!reports.isActive() || reports.isEmpty() || !admin::archiving::mayArchive(m_context))
        return;
    core::Prompt &prompt = m_context.prompt;
    if (!prompt.confirm(
            tr("Chcete opravdu dearchivovat (vrátit z archivu do ostrých dat) vybraná hlášení?",
               "IDS_88")
            + u"\n\r"_s + tr("počet vět ve výběru : ", "IDS_89")
            + QString::number(reports.recordCount()))
        || !prompt.confirm(tr("Opravdu provést?", "IDS_90")))
        return;
    core::db::Connection &connection = m_context.connection;
    const bool done = admin::archiving::runArchiving(
        connection, prompt, tr("Chyba dearchivace! Zkuste znovu.", "IDS_93"),
        [&] { admin::archiving::ReportArchive(connection).restore(listedNumbers(reports)); });
    core::data::runShowingErrors(&prompt, [&] {
        reports.refresh();
        core::data::TableDataset &live =
            ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftHlaseniAll;
        if (live.isActive())
            live.refresh();
    });
    if (done)
        prompt.message(tr("Dearchivace proběhla úspěšně.", "IDS_92"));
}

} // namespace failures
