/*
 * Shows the shared workers' table in a code list where only the current team can be changed. The
 * grid and the navigator are cut down to viewing and moving, and chooseTeam() writes the picked
 * team straight to the current row. The find edit searches by surname at first and follows the
 * grid.
 */
#include "people/forms/TfrmVyberPrac.h"

#include "core/data/WriteFields.h"
#include "core/app/AppContext.h"
#include "core/data/TableDataset.h"
#include "core/data/ErrorDisplay.h"
#include "people/forms/SharedWorkers.h"
#include "people/forms/TeamList.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

namespace {

// AktTeam has to match the field chooseTeam() reads and writes.
const ui::forms::CodeListDialog::Definition definition{
    "people::TfrmVyberPrac",
    QT_TRANSLATE_NOOP("people::TfrmVyberPrac", "Výběr pracovníka"),
    u"OsobniCislo"_s,
    {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("people::TfrmVyberPrac", "OsobníČíslo"), 8},
     {u"Jmeno"_s, QT_TRANSLATE_NOOP("people::TfrmVyberPrac", "Jméno"), 15},
     {u"Prijmeni"_s, QT_TRANSLATE_NOOP("people::TfrmVyberPrac", "Příjmení"), 20},
     {u"AktTeam"_s, QT_TRANSLATE_NOOP("people::TfrmVyberPrac", "Akt.Team"), 8}},
};

} // namespace

// The base gets its table before m_context is set, hence the use of the parameter. The table is
// shared, so moves and changes made here are seen by its other users.
TfrmVyberPrac::TfrmVyberPrac(core::AppContext &context, bool fromMenu, QWidget *owner)
    : CodeListDialog(sharedWorkers(context), definition, context.prompt, owner)
    , m_context(context)
{
    setOpenedFromMenu(fromMenu);
    grid()->setDesignReadOnly(true);
    // No insert, delete, edit or post button: with the read-only grid this leaves chooseTeam() as
    // the way to write.
    navigator()->setVisibleButtons({ui::forms::DatasetNavigator::Button::First,
                                    ui::forms::DatasetNavigator::Button::Prior,
                                    ui::forms::DatasetNavigator::Button::Next,
                                    ui::forms::DatasetNavigator::Button::Last,
                                    ui::forms::DatasetNavigator::Button::Refresh});
    auto *row = new QHBoxLayout;
    m_team = new QPushButton(tr("Akt.Team …"), this);
    m_team->setObjectName(u"btnAktTeam"_s);
    m_finderLabel = new QLabel(tr("Příjmení"), this);
    m_finderLabel->setObjectName(u"FinderField"_s);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit1"_s);
    m_finder->setDataSource(&dataset());
    m_finder->setDataField(u"Prijmeni"_s);
    m_finderLabel->setBuddy(m_finder);
    row->addWidget(m_team);
    row->addWidget(m_finderLabel);
    row->addWidget(m_finder, 1);
    body()->addLayout(row);
    connect(m_team, &QPushButton::clicked, this, &TfrmVyberPrac::chooseTeam);
    (new ui::forms::ListLocate(*m_finder, m_finderLabel, this))->follow(*grid());
}

// False covers an inactive or empty table, a cancelled choice and a refused write; only the last
// shows an error.
bool TfrmVyberPrac::chooseTeam()
{
    core::data::Dataset &workers = dataset();
    if (!workers.isActive() || workers.isEmpty())
        return false;
    // Qualified, because the member of the same name hides the free function.
    const std::optional<QString> team =
        people::chooseTeam(m_context, this, workers.field(u"AktTeam"_s).value());
    if (!team)
        return false;
    return core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::writeFields(workers, {{u"AktTeam"_s, *team}});
    });
}

} // namespace people
