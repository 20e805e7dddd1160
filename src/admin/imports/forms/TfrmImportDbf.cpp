#include "admin/imports/forms/TfrmImportDbf.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/services/forms/WaitCursor.h"
#include "ui/forms/DatasetGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::imports {

namespace {

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    label->setStyleSheet(u"background: yellow; font-weight: bold;"_s);
    return label;
}

} // namespace

TfrmImportDbf::TfrmImportDbf(Setup setup, DbfRecords records, core::Prompt &prompt,
                             core::log::VypisLog *listing, QWidget *parent)
    : QDialog(parent)
    , m_setup(std::move(setup))
    , m_records(std::move(records))
    , m_prompt(prompt)
    , m_listing(listing)
    , m_progress(new QProgressBar(this))
{
    setObjectName(m_setup.formName);
    setWindowTitle(m_setup.title);
    m_progress->setObjectName(u"P1"_s);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);

    auto *target = new ui::forms::DatasetGrid(*m_setup.target, m_prompt, this);
    target->setObjectName(u"gridCil"_s);

    auto *import = new QPushButton(tr("Import"), this);
    import->setObjectName(u"btnImport"_s);
    import->setDefault(true);
    connect(import, &QPushButton::clicked, this, &TfrmImportDbf::runImport);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"BitBtn4"_s);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(import);
    buttons->addWidget(back);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading(u" DBF"_s, this));
    layout->addWidget(fileGrid(), 1);
    layout->addWidget(heading(m_setup.targetHeading, this));
    layout->addWidget(target, 1);
    layout->addLayout(buttons);
    resize(900, 600);
}

QWidget *TfrmImportDbf::fileGrid()
{
    auto *grid = new QTableWidget(int(m_records.rows.size()), int(m_records.columns.size()), this);
    grid->setObjectName(u"gridDbf"_s);
    grid->setHorizontalHeaderLabels(m_records.columns);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(m_records.rows.at(r).value(c).toString()));
    return grid;
}

void TfrmImportDbf::runImport()
{
    if (!m_prompt.confirm(tr("Opravdu importovat?")))
        return;
    core::log::VypisLog ownListing;
    core::log::VypisLog &listing = m_listing ? *m_listing : ownListing;
    DbfMasterImport importer(*m_setup.target, *m_setup.fields, listing);
    importer.setAfterAdd(m_setup.afterAdd);
    importer.setProgress([this](int percent) { m_progress->setValue(percent); });
    DbfMasterImport::Result result;
    {
        core::services::WaitCursor wait;
        result = importer.run(m_records);
    }
    if (result.stoppedAtRecord > 0)
        m_prompt.warning(listing.lines().value(listing.lines().size() - 1));
    else
        m_prompt.message(tr("Import proběhl v pořádku."), core::Prompt::Icon::None);
    if (!listing.isEmpty()) {
        if (m_listing)
            m_listing->showModal();
        else
            m_prompt.message(ownListing.text());
    }
}

} // namespace admin::imports
