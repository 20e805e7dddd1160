/*
 * Shows the change journal of one partner in a read-only grid, over a dataset that belongs to the
 * caller and must outlive the dialog. The constructor narrows the dataset to the partner's number
 * and the destructor takes that filter off again but leaves the dataset open.
 */
#include "purchasing/forms/TfrmJouPartneri.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

TfrmJouPartneri::TfrmJouPartneri(core::data::Dataset &journal, int kod, core::AppContext &context,
                                 QWidget *owner)
    : QDialog(owner)
    , m_journal(journal)
{
    setObjectName(u"TfrmJouPartneri"_s);
    setWindowTitle(tr("Žurnál změn"));
    resize(900, 500);
    core::data::runShowingErrors(&context.prompt, [&] {
        m_journal.setFilterText(u"[Kod] = '"_s + QString::number(kod) + u"'"_s);
        m_journal.setFiltered(true);
        // An open journal is read again under the new filter; a closed one is opened with it.
        m_journal.isActive() ? m_journal.refresh() : m_journal.open();
    });
    auto *layout = new QVBoxLayout(this);
    auto *grid = new ui::forms::DatasetGrid(m_journal, context.prompt, this);
    grid->setObjectName(u"SMDBGrid1"_s);
    grid->setDesignReadOnly(true);
    layout->addWidget(grid);
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close);
}

TfrmJouPartneri::~TfrmJouPartneri()
{
    m_journal.setFiltered(false);
    m_journal.setFilterText({});
}

// The active check comes first because the constructor carries on even when opening the journal
// failed.
bool TfrmJouPartneri::hasRows() const
{
    return m_journal.isActive() && !m_journal.isEmpty();
}

} // namespace purchasing
