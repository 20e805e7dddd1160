/*
 * Archives jobs whose closing period is not later than a chosen month, and shows the archive on a
 * second page. "OK" first asks JobArchive whether the period is refused, then filters the list and
 * enables the run if jobs remain. The run needs that filter, asks twice, and hands the period to
 * JobArchive as text. The constructor moves the frame's ready layout into the first tab, and the
 * archive's datasets are opened or read again each time the user turns to the second.
 */
#include "admin/archiving/forms/TfrmArchivZak.h"

#include "admin/archiving/ArchivingRun.h"
#include "admin/archiving/JobArchive.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMarchiv.h"
#include "core/modules/TDMzak.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::archiving {

namespace {

// The month shown with two digits ("01" … "12"), as the period writes it.
class MonthEdit : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

protected:
    // Changes only the display: 3 shows as "03", 12 stays "12". The value itself remains a plain
    // number, and a typed "03" is still read as 3.
    QString textFromValue(int value) const override
    {
        return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
    }
};

} // namespace

TfrmArchivZak::TfrmArchivZak(core::AppContext &appContext, QWidget *owner)
    : ArchiveSelectionDialog(appContext, u"ZakH"_s, u"byDefault"_s, owner)
{
    setObjectName(u"TfrmArchivZak"_s);
    setWindowTitle(tr("Archivace"));
    selectionBar()->addWidget(new QLabel(tr("Zakázky UcoEnd <="), this));
    m_year = new QSpinBox(this);
    m_year->setObjectName(u"edRok"_s);
    // Set before the value: a new QSpinBox allows 0 to 99 and would cut a year such as 2024 down
    // to 99.
    m_year->setRange(2000, 2050);
    selectionBar()->addWidget(m_year);
    m_month = new MonthEdit(this);
    m_month->setObjectName(u"edMesic"_s);
    m_month->setRange(1, 12);
    selectionBar()->addWidget(m_month);
    const QDate today = appContext.clock.today();
    m_year->setValue(today.year());
    m_month->setValue(today.month());
    setListColumns(
        {{u"CisZak"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Č.zakázky")},
         {u"PCisZak"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Podnik.č.zak.")},
         {u"UcoStart"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Období od")},
         {u"UcoEnd"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Období do")}},
        "admin::archiving::TfrmArchivZak");
    // This form offers no deletion of single jobs.
    removeButton()->hide();
    archiveButton()->setEnabled(false);

    // The selection's frame becomes the first page; the archive the second.
    auto *selection = new QWidget;
    selection->setObjectName(u"SelectionPage"_s);
    // A widget takes only one layout. Passing the dialog's layout to another widget moves it there
    // together with the widgets it manages, which leaves the dialog free for the new column below.
    // Without this step Qt would refuse that second layout.
    selection->setLayout(layout());
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    m_pages->addTab(selection, tr("Archivace"));
    m_pages->addTab(archivePage(), tr("Archiv"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_pages);
    // The archive is read only when its page is turned to, so opening the form does not wait for
    // it. The test relies on the order of the addTab calls: 0 is the selection, 1 the archive.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (m_pages->currentIndex() == 1)
            showArchive();
    });
}

QWidget *TfrmArchivZak::archivePage()
{
    core::modules::TDMarchiv &archive =
        ui::forms::dataModules(context()).get<core::modules::TDMarchiv>();
    core::Prompt &prompt = context().prompt;
    constexpr const char *trContext = "admin::archiving::TfrmArchivZak";
    // Builds one read-only list: a grid with a navigator under it, both on the same dataset, so a
    // move by the buttons shows in the grid. It captures by reference and is meant for use within
    // this method only.
    const auto list = [&](core::data::TableDataset &rows, const QString &name, QWidget *parent,
                          const std::vector<ui::kit::ListColumn> &columns) {
        auto *box = new QWidget(parent);
        auto *boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(0, 0, 0, 0);
        auto *grid = new ui::forms::DatasetGrid(rows, prompt, box);
        grid->setObjectName(name);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // An empty column list leaves the grid with the columns it has by itself, as for the
        // detail tables below.
        if (!columns.empty())
            grid->setColumns(columns, trContext);
        boxColumn->addWidget(grid, 1);
        using Button = ui::forms::DatasetNavigator::Button;
        auto *navigator = new ui::forms::DatasetNavigator(rows, prompt, box);
        navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
        boxColumn->addWidget(navigator);
        return box;
    };
    auto *page = new QWidget;
    page->setObjectName(u"ArchivePage"_s);
    auto *pageColumn = new QVBoxLayout(page);
    m_archivePages = new QTabWidget(page);
    m_archivePages->setObjectName(u"PageControl2"_s);
    pageColumn->addWidget(m_archivePages);

    auto *jobs = new QWidget(m_archivePages);
    jobs->setObjectName(u"ArchivedJobsPage"_s);
    auto *jobsColumn = new QVBoxLayout(jobs);
    jobsColumn->addWidget(
        list(archive.nxZakHA, u"gridZakHA"_s, jobs,
             {{u"CisZak"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Č.zakázky")},
              {u"PCisZak"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Podnik.č.zak.")},
              {u"UcoStart"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Období od")},
              {u"UcoEnd"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivZak", "Období do")}}),
        1);
    auto *details = new QTabWidget(jobs);
    details->setObjectName(u"PageControl3"_s);
    details->addTab(list(archive.nxZakRA, u"gridZakRA"_s, details, {}), u"ZakR"_s);
    details->addTab(list(archive.nxZakOpA, u"gridZakOpA"_s, details, {}), u"ZakOp"_s);
    details->addTab(list(archive.nxZakVykA, u"gridZakVykA"_s, details, {}), u"ZakVyk"_s);
    details->addTab(list(archive.nxZakMatA, u"gridZakMatA"_s, details, {}), u"ZakMat"_s);
    jobsColumn->addWidget(details, 1);
    m_archivePages->addTab(jobs, tr("Zakázky"));
    m_archivePages->addTab(list(archive.nxOperDnyA, u"gridOperDnyA"_s, m_archivePages, {}),
                           u"OperDny"_s);
    m_archivePages->addTab(list(archive.nxOperMesA, u"gridOperMesA"_s, m_archivePages, {}),
                           u"OperMes"_s);
    // The page has no parent yet; the addTab call in the constructor makes the tab widget its
    // owner.
    return page;
}

void TfrmArchivZak::showArchive()
{
    core::modules::TDMarchiv &archive =
        ui::forms::dataModules(context()).get<core::modules::TDMarchiv>();
    // A dataset is opened on the first visit and read again on later ones, so jobs archived in
    // between appear. An error ends the loop: it is shown, and the datasets after the failing one
    // keep their state.
    core::data::runShowingErrors(&context().prompt, [&] {
        for (core::data::TableDataset *rows :
             {&archive.nxZakHA, &archive.nxZakRA, &archive.nxZakOpA, &archive.nxZakVykA,
              &archive.nxZakMatA, &archive.nxOperDnyA, &archive.nxOperMesA})
            rows->isActive() ? rows->refresh() : rows->open();
    });
}

// Year and month in fixed width, so that comparing the texts gives the order in time: March 2024
// is "202403", which sorts after "202312" and before "202410". Without the leading zero, "20243"
// would sort after "202410".
QString TfrmArchivZak::period() const
{
    return u"%1%2"_s.arg(m_year->value(), 4, 10, QChar(u'0'))
        .arg(m_month->value(), 2, 10, QChar(u'0'));
}

void TfrmArchivZak::applySelection()
{
    core::Prompt &prompt = context().prompt;
    const QString chosen = period();
    std::optional<QString> refusal;
    // Two different ends are told apart here: an error during the check has already been shown and
    // simply stops, while a refusal is a regular answer whose text is shown below. Either way the
    // list keeps its former filter.
    if (!core::data::runShowingErrors(
            &prompt, [&] { refusal = JobArchive(context().connection).periodRefusal(chosen); }))
        return;
    if (refusal) {
        prompt.warning(*refusal);
        return;
    }
    core::data::TableDataset &jobs = rows();
    // The period is made of two numbers only: nothing of it can change the
    // filter. Every period, a text of digits, is at least "0"; an empty one is not.
    core::data::runShowingErrors(&prompt, [&] {
        // For March 2024 the text is [UcoEnd] <= '202403' AND [UcoEnd] >= '0', so a job ending in
        // 202403 is included and one ending in 202404 is not.
        jobs.setFilterText(u"[UcoEnd] <= '"_s + chosen + u"' AND [UcoEnd] >= '0'"_s);
        jobs.setFiltered(true);
    });
    archiveButton()->setEnabled(!jobs.isEmpty());
    prompt.message(tr("OK"));
}

void TfrmArchivZak::archiveSelection()
{
    core::data::TableDataset &jobs = rows();
    // An unfiltered list shows jobs of every period, so no run starts before "OK" has set the
    // filter.
    if (!jobs.isFiltered() || jobs.isEmpty())
        return;
    core::Prompt &prompt = context().prompt;
    if (!prompt.confirm(tr("Chcete opravdu archivovat vybrané zakázky?\n\rpočet vět ve výběru : ")
                        + QString::number(jobs.recordCount()))
        || !prompt.confirm(tr("Opravdu provést?")))
        return;
    const QString chosen = period();
    core::db::Connection &connection = context().connection;
    const bool done = runWithProgress(tr("Chyba archivace! Zkuste znovu."),
                                      [&](const service::RunProgress &progress) {
                                          JobArchive(connection).archive(chosen, progress);
                                      });
    // Off after a failed run as well; the next "OK" decides again whether there is anything to
    // archive.
    archiveButton()->setEnabled(false);
    refreshAfterRun(ui::forms::dataModules(context()).get<core::modules::TDMzak>().fftZakH);
    if (!done)
        return;
    prompt.message(tr("Archivace proběhla úspěšně."));
    showListing(context());
}

} // namespace admin::archiving
