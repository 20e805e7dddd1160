/*
 * Shows the records of a dBASE file above the table they are to go into and imports them on
 * request. The records arrive already read; the constructor copies them into an in-memory dataset
 * for the upper grid, while the import itself works from the original DbfRecords. The target
 * dataset serves both the lower grid and the importer. A run reports its outcome and its listing,
 * and the dialog then stays open so that the result can be looked through.
 */
#include "admin/imports/forms/TfrmImportDbf.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/services/forms/WaitCursor.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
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

// A grid that shows its records whole-row, without editing, and the navigator
// that moves over them (first, prior, next, last, refresh).
QWidget *browsed(core::data::Dataset &dataset, core::Prompt &prompt, const QString &name,
                 QWidget *parent)
{
    using Button = ui::forms::DatasetNavigator::Button;
    // The grid and the navigator are given the same dataset, so they share its current record: a
    // step in the navigator is a step in the grid.
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new ui::forms::DatasetGrid(dataset, prompt, box);
    grid->setObjectName(name);
    grid->setReadOnly(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *navigator = new ui::forms::DatasetNavigator(dataset, prompt, box);
    // The navigator's object name derives from the grid's, so "gridDbf" yields "gridDbfNavigator"
    // and the two pairs in the dialog stay distinguishable.
    navigator->setObjectName(name + u"Navigator"_s);
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    layout->addWidget(navigator, 0, Qt::AlignLeft);
    layout->addWidget(grid, 1);
    return box;
}

// Maps a dBASE type letter to the field type of the preview. The match is on capital letters, and
// a letter without a case of its own is shown as text, so an unfamiliar type still gets a column.
core::data::FieldType fieldTypeOf(char dbaseType)
{
    using core::data::FieldType;
    switch (dbaseType) {
    case 'N':
    case 'F': return FieldType::Float;
    case 'L': return FieldType::Boolean;
    case 'D': return FieldType::Date;
    default: return FieldType::String;
    }
}

} // namespace

// The records are taken by value and moved in, because they are needed twice: now for the preview
// and later by runImport(). The setup's target must not be null here, since the lower grid is
// built on it straight away.
TfrmImportDbf::TfrmImportDbf(Setup setup, DbfRecords records, core::Prompt &prompt,
                             core::log::VypisLog *listing, QWidget *parent)
    : QDialog(parent)
    , m_setup(std::move(setup))
    , m_records(std::move(records))
    , m_prompt(prompt)
    , m_listing(listing)
    , m_file(std::make_unique<core::data::MemDataset>(u"DBF"_s))
    , m_progress(new QProgressBar(this))
{
    setObjectName(m_setup.formName);
    setWindowTitle(m_setup.title);
    m_progress->setObjectName(u"P1"_s);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);

    // Runs before the grids are created, so that the upper one is built on a dataset that already
    // has its fields and is open.
    fillFileRecords();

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
    // Both browsers get the same stretch factor, so they share the spare height equally when the
    // dialog is resized.
    layout->addWidget(browsed(*m_file, m_prompt, u"gridDbf"_s, this), 1);
    layout->addWidget(heading(m_setup.targetHeading, this));
    layout->addWidget(browsed(*m_setup.target, m_prompt, u"gridCil"_s, this), 1);
    layout->addLayout(buttons);
    resize(900, 600);
}

// Defined here because the header only forward-declares MemDataset, and the unique_ptr needs the
// complete type to delete it.
TfrmImportDbf::~TfrmImportDbf() = default;

// Declares one field per file column and then copies the rows by position, so field c must stay
// column c. Gaps are filled in: a column past the end of the types counts as 'C' and becomes text,
// and a missing width reads as 0 and is raised to 1. With three columns and the types "ND", the
// fields are Float, Date and String.
void TfrmImportDbf::fillFileRecords()
{
    for (qsizetype c = 0; c < m_records.columns.size(); ++c)
        m_file->declareField(m_records.columns.at(c),
                             fieldTypeOf(c < m_records.types.size() ? m_records.types.at(c) : 'C'),
                             std::max(1, m_records.widths.value(c)));
    m_file->open();
    for (const QVariantList &row : m_records.rows) {
        m_file->append();
        // A row shorter than the column list yields an invalid QVariant for the rest instead of an
        // out-of-range access.
        for (int c = 0; c < m_file->fieldCount(); ++c)
            m_file->fieldAt(c).setValue(row.value(c));
        m_file->post();
    }
    // Appending leaves the dataset at its last record; this puts the preview back at the top.
    m_file->first();
}

// Imports from m_records and not from the preview dataset, so moving about in the upper grid has
// no influence on what is imported.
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
        // The block limits the wait cursor to the run itself; the messages below appear with the
        // normal one.
        core::services::WaitCursor wait;
        result = importer.run(m_records);
    }
    // The warning for a stopped run is the last line of the listing. If the listing were empty,
    // the index would be -1 and value() would return an empty text rather than fail.
    if (result.stoppedAtRecord > 0)
        m_prompt.warning(listing.lines().value(listing.lines().size() - 1));
    else
        m_prompt.message(tr("Import proběhl v pořádku."), core::Prompt::Icon::None);
    // The listing is shown after a stopped run as well as a finished one, provided it holds
    // anything.
    if (!listing.isEmpty()) {
        if (m_listing)
            m_listing->showModal();
        else
            m_prompt.message(ownListing.text());
    }
}

} // namespace admin::imports
