/*
 * Shows a partner's evaluation rows in a grid and lets the user pick a criterion and a grade and
 * then confirm the new evaluation. The panel holds no rows itself: grid, navigator, pickers and
 * confirmation all work on the current record of the shared dataset nxPartHod. Picked values go
 * into that record, and a click in the "JeNovePlatne" column starts confirm(), which hands storing
 * to partners::PartnerEvaluation. Errors raised while writing are shown to the user, and success
 * is announced by the confirmed signal and a message.
 */
#include "purchasing/forms/PartnerEvaluationPanel.h"

#include "core/data/WriteFields.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/PartnerCodeLists.h"
#include "purchasing/forms/TfrmCisKritHDod.h"
#include "purchasing/forms/TfrmZnamkyDod.h"
#include "purchasing/partners/PartnerEvaluation.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumns.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// Sets the columns of the new evaluation apart from those of the last one. It stands above the
// column list because that list copies it during static initialisation, which runs from top to
// bottom within a source file.
const QColor newEvaluation(0, 128, 0);

// The order matters: archiveColumns() takes the first seven entries, from the criterion to who
// evaluated. A column inserted among them would push "KdoHodnotil" out of the archive's list.
const std::vector<ui::kit::ListColumn> evaluationColumns{
    {u"IdKriteria"_s, QT_TRANSLATE_NOOP("TfrmPartHod", "ID kritéria"), 6},
    {u"NazevKriteria"_s, QT_TRANSLATE_NOOP("TfrmPartHod", "Název kritéria"), 25},
    {u"DatumPoslHodn"_s, QT_TRANSLATE_NOOP("TfrmPartHod", "Datum posl.hodnocení"), 12},
    {u"PoslZnamka"_s, QT_TRANSLATE_NOOP("TfrmPartHod", "Posl.známka"), 6},
    {u"NazevPoslZnamkaLookUp"_s, QT_TRANSLATE_NOOP("TfrmPartHod", "Název posl.známky"), 15},
    {u"PopisHodnoceni"_s, QT_TRANSLATE_NOOP("TfrmPartHod", "Popis hodnocení"), 25},
    {u"KdoHodnotil"_s, QT_TRANSLATE_NOOP("TfrmPartHod", "Hodnotil"), 10},
    {u"DatumNoveHodn"_s,
     QT_TRANSLATE_NOOP("TfrmPartHod", "Nové datum hodnocení"),
     12,
     {},
     true,
     newEvaluation},
    {u"NovaZnamka"_s, QT_TRANSLATE_NOOP("TfrmPartHod", "Nová známka"), 6, {}, true, newEvaluation},
    {u"NazevNovaZnamkaLookUp"_s,
     QT_TRANSLATE_NOOP("TfrmPartHod", "Název nové známky"),
     15,
     {},
     true,
     newEvaluation},
    {u"PopisNovehoHodnoceni"_s,
     QT_TRANSLATE_NOOP("TfrmPartHod", "Nový popis hodnocení"),
     25,
     {},
     true,
     newEvaluation},
    {u"JeNovePlatne"_s,
     QT_TRANSLATE_NOOP("TfrmPartHod", "Je nové platné?"),
     0,
     {},
     true,
     newEvaluation},
};

// Matched by field name, so these columns are found wherever they stand in the grid.
const QStringList lastEvaluation{u"DatumPoslHodn"_s, u"PoslZnamka"_s, u"NazevPoslZnamkaLookUp"_s,
                                 u"PopisHodnoceni"_s, u"KdoHodnotil"_s};

// The data module is looked up through the context on each call, so the panel sees the same
// datasets, with the same current record, as other users of that module.
core::modules::TDMobj &obj(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

} // namespace

// The grid and the navigator are given the same dataset, so moving or editing through one acts on
// the record the other shows.
PartnerEvaluationPanel::PartnerEvaluationPanel(core::AppContext &context, bool clearDue,
                                               QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_clearDue(clearDue)
{
    setObjectName(u"PartnerEvaluation"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    core::data::Dataset &rows = obj(context).nxPartHod;
    m_grid = new ui::forms::DatasetGrid(rows, context.prompt, this);
    m_grid->setObjectName(u"SMDBGridHodn"_s);
    m_grid->setColumns(evaluationColumns, "TfrmPartHod");
    layout->addWidget(m_grid, 1);
    // The clicked position is checked against the column count and then resolved to a field name,
    // so a click outside the columns does nothing and the test does not depend on where the column
    // stands.
    connect(m_grid, &ui::forms::TSMDBGrid::cellClicked, this, [this](int position) {
        ui::grid::GridColumns &columns = m_grid->columns();
        if (position >= 0 && position < columns.count()
            && columns[position].fieldName == u"JeNovePlatne"_s)
            confirm();
    });

    auto *bar = new QHBoxLayout;
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(rows, context.prompt, this);
    navigator->setObjectName(u"DBNavigatorHodn"_s);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Insert, Button::Delete, Button::Post, Button::Cancel});
    bar->addWidget(navigator);
    auto *criterion = new QPushButton(tr("Kritérium..."), this);
    criterion->setObjectName(u"btnKriterium"_s);
    connect(criterion, &QPushButton::clicked, this, &PartnerEvaluationPanel::chooseCriterion);
    bar->addWidget(criterion);
    auto *grade = new QPushButton(tr("Nová známka..."), this);
    grade->setObjectName(u"btnZnamka"_s);
    connect(grade, &QPushButton::clicked, this, &PartnerEvaluationPanel::chooseGrade);
    bar->addWidget(grade);
    bar->addStretch();
    layout->addLayout(bar);
}

std::vector<ui::kit::ListColumn> PartnerEvaluationPanel::archiveColumns()
{
    // The end iterator is exclusive: entries 0 to 6 are copied, none of them belonging to the new
    // evaluation.
    return {evaluationColumns.begin(), evaluationColumns.begin() + 7};
}

void PartnerEvaluationPanel::setLastEvaluationShown(bool shown)
{
    ui::grid::GridColumns &columns = m_grid->columns();
    for (int i = 0; i < columns.count(); ++i)
        if (lastEvaluation.contains(columns[i].fieldName))
            columns[i].visible = shown;
    // The loop only changes flags in the column list; this call brings them to the grid.
    m_grid->applyLayout();
}

// Works on an empty grid too, where accepting a criterion creates the first row. The pick is
// posted at once, together with whatever else was pending in the record.
void PartnerEvaluationPanel::chooseCriterion()
{
    core::data::Dataset &rows = obj(m_context).nxPartHod;
    core::data::Dataset &criteria = obj(m_context).nxCisKritHDod;
    TfrmCisKritHDod list(criteria, m_context.prompt, this);
    // Opens the list on the row's present criterion. An empty dataset that is being edited holds a
    // row not yet posted, so it is read as well; otherwise an invalid value is passed.
    list.positionOn(rows.isActive() && (!rows.isEmpty() || rows.isEditing())
                        ? rows[u"IdKriteria"_s].value()
                        : QVariant());
    if (list.exec() != QDialog::Accepted || criteria.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An edit or insert already in progress is continued, so values typed before the pick are
        // kept. Otherwise an empty dataset gets a new row and a filled one has its current row
        // edited.
        if (!rows.isEditing())
            rows.isEmpty() ? rows.append() : rows.edit();
        rows[u"IdKriteria"_s] = criteria[u"IdKriteria"_s].value();
        rows[u"NazevKriteria"_s] = criteria[u"NazevKriteria"_s].value();
        rows.post();
    });
}

// Unlike the criterion picker this one creates no row: a grade needs an existing evaluation or one
// just being inserted.
void PartnerEvaluationPanel::chooseGrade()
{
    core::data::Dataset &rows = obj(m_context).nxPartHod;
    if (!rows.isActive() || (rows.isEmpty() && !rows.isEditing()))
        return;
    core::data::Dataset &grades = obj(m_context).nxZnamkyDod;
    TfrmZnamkyDod list(grades, obj(m_context).nxZnamkyDodCol, m_context.prompt, this);
    list.positionOn(rows[u"NovaZnamka"_s].value());
    if (list.exec() != QDialog::Accepted || grades.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::writeFields(rows, {{u"NovaZnamka"_s, grades[u"Znamka"_s].value()}});
    });
}

// Does nothing for a row already marked valid, so a second click on the same cell neither asks nor
// archives again.
void PartnerEvaluationPanel::confirm()
{
    core::data::Dataset &rows = obj(m_context).nxPartHod;
    if (!rows.isActive() || rows.isEmpty() || rows[u"JeNovePlatne"_s].asBool())
        return;
    if (!m_context.prompt.confirm(
            tr("Chcete opravdu uložit aktuální hodnocení jako platné a zaarchivovat ho?")))
        return;
    auto &modules = ui::forms::dataModules(m_context);
    core::data::Dataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
    // Brings together the partner, the evaluation rows and their archive, with the logged user's
    // name and today's date without the time. The partner is the current record of fftPartneri, so
    // that dataset has to stand on the partner whose rows are shown.
    partners::PartnerEvaluation evaluation(
        m_context.connection, {partners, rows, obj(m_context).nxPartHodArch},
        modules.get<core::modules::TDM>().loggedUserName(), m_context.clock.now().date());
    const bool stored =
        core::data::runShowingErrors(&m_context.prompt, [&] { evaluation.confirm(m_clearDue); });
    // The error has already been shown by then; leaving here keeps the signal and the success
    // message from following a failed store.
    if (!stored)
        return;
    // Sent before the message, so directly connected listeners have run by the time the user reads
    // it.
    Q_EMIT confirmed(partners[u"Kod"_s].asInt());
    m_context.prompt.message(tr("Hodnocení bylo uloženo!"));
}

} // namespace purchasing
