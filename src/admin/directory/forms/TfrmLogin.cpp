#include "admin/directory/forms/TfrmLogin.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/filters/ListFilter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

using Button = ui::forms::DatasetNavigator::Button;

// Opens a log in the given order with its duration, on its last row.
void openLog(core::data::TableDataset &log, const QString &index)
{
    log.close();
    LoginOverview::addDuration(log);
    log.setIndexName(index);
    log.open();
    log.last();
}

} // namespace

TfrmLogin::TfrmLogin(core::data::TableDataset &live, core::data::TableDataset &archived,
                     core::AppContext &context, std::optional<OwnLog> ownLog, QWidget *owner)
    : QDialog(owner)
    , m_live(live)
    , m_archived(archived)
    , m_context(context)
    , m_connection(context.connection)
    , m_prompt(context.prompt)
    , m_overview(context.connection, context.prompt)
    , m_views(new QStackedWidget(this))
    , m_filters(new ui::forms::FilterButtons(context, this,
                                             {.stored = u"btnPredefinedFilters"_s,
                                              .storedCaption = tr("Předdefinované filtry"),
                                              .inputFiltersOffered = false}))
    , m_archive(new QPushButton(tr("Archivace"), this))
    , m_archiveView(new QPushButton(tr("Archiv"), this))
    , m_recording(new QCheckBox(tr("Přehled přihlášení"), this))
{
    setObjectName(u"TfrmLogin"_s);
    setWindowTitle(tr("Přehled přihlášení"));
    const bool own = ownLog.has_value();

    m_live.setFiltered(false);
    if (own) {
        m_live.setFilterText(u"[UIS] = "_s + QString::number(ownLog->kodUis));
        m_live.setFiltered(true);
        setWindowTitle(windowTitle() + u" ("_s + ownLog->fullName + u" - "_s + ownLog->loginName
                       + u")"_s);
    }
    openLog(m_live, own ? u"byDefault"_s : u"byOd"_s);

    m_archiveView->setCheckable(true);
    auto *layout = new QVBoxLayout(this);
    auto *tools = new QHBoxLayout;
    for (QPushButton *button :
         {m_filters->lamp(), m_filters->storedButton(), m_archive, m_archiveView}) {
        button->setVisible(!own);
        tools->addWidget(button);
    }
    tools->addStretch();
    layout->addLayout(tools);

    m_liveGrid = makeGrid(m_live, own);
    // The filter goes on the log shown.
    m_filters->setList(
        m_live, m_liveGrid,
        [this](const ui::filters::FilterResult &result) {
            return ui::filters::ListFilter::dataset(shown(), m_prompt)(result);
        },
        [this] {
            shown().setFilterOptions({});
            shown().setFilterText({});
            shown().setFiltered(false);
        });
    layout->addWidget(m_views);
    m_recording->setChecked(m_connection.scalar(u"SELECT ZapisLogin FROM Param"_s).toBool());
    m_recording->setEnabled(!own);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_recording);
    bottom->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    bottom->addWidget(ok);
    layout->addLayout(bottom);

    connect(m_archive, &QPushButton::clicked, this, [this] {
        core::data::runShowingErrors(&m_prompt, [this] { m_overview.archive(m_live); });
        m_filters->setLit(m_live.isFiltered());
        m_live.refresh();
    });
    connect(m_archiveView, &QPushButton::toggled, this, &TfrmLogin::showArchive);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(this, &QDialog::finished, this, &TfrmLogin::storeRecording);
}

TfrmLogin::~TfrmLogin()
{
    m_live.setFiltered(false);
    m_live.setFilterText({});
}

ui::forms::DatasetGrid *TfrmLogin::makeGrid(core::data::TableDataset &log, bool ownLog)
{
    auto *page = new QWidget(m_views);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins({});
    auto *navigator = new ui::forms::DatasetNavigator(log, m_prompt, page);
    if (ownLog)
        navigator->setVisibleButtons(
            {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    else
        navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                      Button::Delete, Button::Refresh});
    pageLayout->addWidget(navigator);
    auto *grid = new ui::forms::DatasetGrid(log, m_prompt, page);
    grid->setObjectName(u"SMDBGrid1"_s);
    std::vector<ui::kit::ListColumn> columns;
    if (!ownLog)
        columns.push_back({u"UIS"_s, QT_TR_NOOP("Uživatel"), 8});
    if (!ownLog)
        columns.push_back({u"Jmeno"_s, QT_TR_NOOP("Celé jméno"), 30});
    columns.insert(columns.end(),
                   {{u"Od"_s, QT_TR_NOOP("Od"), 18},
                    {u"Do"_s, QT_TR_NOOP("Do"), 18},
                    {LoginOverview::durationField, QT_TR_NOOP("Doba (min)"), 10},
                    {u"Hlaseni"_s, QT_TR_NOOP("Zápis hlášení"), 8},
                    {u"Udrzba"_s, QT_TR_NOOP("Zápis údržby"), 8},
                    {u"Plan"_s, QT_TR_NOOP("Spuštění celk.plánu"), 8},
                    {u"Pozn"_s, QT_TR_NOOP("Pozn"), 30}});
    grid->setColumns(columns, "admin::directory::TfrmLogin");
    grid->setCellStyle([&log](int row, int, int role) -> QVariant {
        if (!LoginOverview::isOpen(log, row))
            return {};
        if (role == Qt::BackgroundRole)
            return QColor(Qt::red);
        return role == Qt::ForegroundRole ? QColor(Qt::white) : QVariant();
    });
    pageLayout->addWidget(grid);
    m_views->addWidget(page);
    return grid;
}

core::data::TableDataset &TfrmLogin::shown() const
{
    return m_archiveView->isChecked() ? m_archived : m_live;
}

QPushButton *TfrmLogin::filterButton() const
{
    return m_filters->lamp();
}

QPushButton *TfrmLogin::predefinedButton() const
{
    return m_filters->storedButton();
}

void TfrmLogin::showArchive(bool on)
{
    if (on) {
        if (!m_archiveGrid)
            m_archiveGrid = makeGrid(m_archived, false);
        m_archived.setFiltered(false);
        openLog(m_archived, m_live.indexName());
        m_views->setCurrentWidget(m_archiveGrid->parentWidget());
    } else {
        m_live.refresh();
        m_views->setCurrentWidget(m_liveGrid->parentWidget());
    }
    m_live.setFiltered(false);
    m_filters->bindDialog(shown(), on ? m_archiveGrid : m_liveGrid);
    m_filters->setLit(false);
    m_archive->setVisible(!on);
}

void TfrmLogin::storeRecording()
{
    if (m_recording->isEnabled())
        core::data::runShowingErrors(&m_prompt, [this] {
            m_connection.exec(u"UPDATE Param SET ZapisLogin = ?"_s, {m_recording->isChecked()});
        });
}

} // namespace admin::directory
