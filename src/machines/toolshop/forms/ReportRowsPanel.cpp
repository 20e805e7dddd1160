/*
 * Lets the user edit the rows of a report in a grid, with a note field and a navigator over the
 * same dataset. The dataset belongs to the data module, so this panel and others see the same
 * current row and edit state. A tool gets into a row in two ways: pickTool() writes the answer of
 * a picker dialog, and followOtherCode() looks up the code typed by hand once the cursor leaves
 * its column. Both only fill fields; posting is left to the navigator and the dataset.
 */
#include "machines/toolshop/forms/ReportRowsPanel.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/MachinePickerRequest.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/LookupDelegate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/FieldEditorSpec.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines::toolshop::forms {

namespace {

const char *const texts = "machines::toolshop::forms::ReportRowsPanel";

std::vector<ui::kit::ListColumn> rowColumns()
{
    return {
        {u"PorVyk"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "ř."), 4},
        {u"JineEvCis"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Jiný kód nástroje"), 15},
        {u"EvidCislo"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Kód nástroje"), 15},
        {u"JePokrVyk"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel",
                           "Jde o pokračování práce z minulých dnů?"),
         8},
        {u"CasStart"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Čas startu práce"), 8},
        {u"CasKon"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Čas konce práce"), 8},
        {u"DatKon"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Datum konce práce"), 10},
        {u"DobaPrace"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Doba práce (hodin)"), 8},
        {u"Text30"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Krátký text"), 20},
        {u"TypPr"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "TypPráce"),
         6},
        {u"KodZavady"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Typ závady"), 7},
        {u"JeKonVyk"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel",
                           "Práce na nástroji ukončena?"),
         8},
        {u"JePredano"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Je předáno?"), 6},
        {u"PripStroj"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Připojený stroj"), 15},
        {u"NazevLookUp"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Název nástroje"), 30},
        // Offered by the layout editor only.
        {u"KodProfsLookUp"_s,
         QT_TRANSLATE_NOOP("machines::toolshop::forms::ReportRowsPanel", "Kód profese"),
         5,
         {},
         false},
    };
}

} // namespace

ReportRowsPanel::ReportRowsPanel(core::AppContext &context, const core::ScreenRegistry &screens,
                                 const QString &formName, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_rows(ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftDenVykR)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(m_rows, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns(rowColumns(), texts);
    // These two cannot be typed in the grid; the attached machine is filled through pickTool(),
    // which writes to the field directly.
    m_grid->setReadOnlyFields({u"PripStroj"_s, u"NazevLookUp"_s});
    m_grid->setContext(ui::forms::gridContext(context));
    m_grid->setLayoutName(formName, u"SMDBGrid1"_s);
    // Columns are found by field name because their positions can differ with the layout; one that
    // is not there is skipped.
    for (const QString &field : {u"JineEvCis"_s, u"EvidCislo"_s, u"PripStroj"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].ellipsisButton = true;
    // The click reports a position, while pickTool() decides by field name, so the column is
    // resolved first; a position without a column does nothing.
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *c = m_grid->columnAt(position))
            pickTool(c->fieldName);
    });
    // The code lists of the work and fault types, read once the panel is made.
    const auto codeList = [this, &context](std::unique_ptr<core::data::TableDataset> &list,
                                           const QString &table, const QString &field) {
        // The lists are members because the delegates go on using them after this helper returns.
        list = std::make_unique<core::data::TableDataset>(
            context.connection, ui::forms::dataModules(context).context().table(table));
        list->setReadOnly(true);
        // A list that fails to open is reported and the panel is still built, so one missing code
        // list does not stop the entry of rows.
        core::data::runShowingErrors(&context.prompt, [&list] { list->open(); });
        auto *delegate = new ui::forms::LookupDelegate(ui::kit::FieldEditorSpec::of(m_rows[field]),
                                                       *list, u"Typ"_s, u"Nazev"_s, m_grid);
        if (const int at = m_grid->columnOf(field); at >= 0)
            m_grid->setItemDelegateForColumn(at, delegate);
    };
    codeList(m_workTypes, u"TypyPrace"_s, u"TypPr"_s);
    codeList(m_faultTypes, u"CisZavPrVyk"_s, u"KodZavady"_s);
    column->addWidget(m_grid, 1);

    auto *noteLabel = new QLabel(tr("Poznámka"), this);
    column->addWidget(noteLabel);
    auto *note = new ui::forms::FieldEditor(m_rows[u"Popis"_s], context.prompt, this);
    note->setObjectName(u"DBMemo1"_s);
    note->setMaximumHeight(70);
    noteLabel->setBuddy(note);
    column->addWidget(note);
    m_navigator = new ui::forms::DatasetNavigator(m_rows, context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator1"_s);
    m_navigator->setVisibleButtons(
        {ui::forms::DatasetNavigator::Button::First, ui::forms::DatasetNavigator::Button::Prior,
         ui::forms::DatasetNavigator::Button::Next, ui::forms::DatasetNavigator::Button::Last,
         ui::forms::DatasetNavigator::Button::Insert, ui::forms::DatasetNavigator::Button::Delete,
         ui::forms::DatasetNavigator::Button::Edit, ui::forms::DatasetNavigator::Button::Post,
         ui::forms::DatasetNavigator::Button::Cancel});
    column->addWidget(m_navigator);
    // As a filter the panel sees the grid's keys before the grid does, which eventFilter() relies
    // on.
    m_grid->installEventFilter(this);
    // Leaving the other code's column.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now, const QModelIndex &before) {
                // Looked up on each move, since the column's position may have changed. Moving up
                // or down within the column does not count as leaving it. If the column is absent
                // the index is -1, which no valid cell has, so nothing is followed.
                const int other = m_grid->columnOf(u"JineEvCis"_s);
                if (before.isValid() && before.column() == other && now.column() != other)
                    followOtherCode();
            });
}

// Defined here, where TableDataset is a complete type; the header only declares it, and the
// unique_ptr members need the full type to delete their objects.
ReportRowsPanel::~ReportRowsPanel() = default;

bool ReportRowsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && key->modifiers() == Qt::NoModifier) {
            // The Tab passes through this same filter, but it is not Enter and goes on to the
            // grid, so there is no recursion. Returning true swallows the Enter, which keeps it
            // from reaching the dialog and its default button. Enter with a modifier is left
            // alone.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(m_grid, &tab);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReportRowsPanel::pickTool(const QString &field)
{
    // Two cases from here on: for the attached machine only PripStroj is written, while either
    // tool code column sets the tool together with its other code and attached machine. Any other
    // field returns at once.
    const bool attached = field.compare(u"PripStroj"_s, Qt::CaseInsensitive) == 0;
    if (!attached && field.compare(u"EvidCislo"_s, Qt::CaseInsensitive) != 0
        && field.compare(u"JineEvCis"_s, Qt::CaseInsensitive) != 0)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::requests::MachinePickerRequest request;
        // With no rows and none being entered there is no current value to read, so the picker
        // opens without a position.
        if (!m_rows.isEmpty() || m_rows.isEditing())
            request.position = m_rows[attached ? u"PripStroj"_s : u"EvidCislo"_s].asString();
        QStringList chosen;
        if (!m_screens.open(core::requests::machinePickerName, request.toArgument(), &chosen))
            return;
        const QString tool = core::requests::MachinePickerAnswer::fromList(chosen).current;
        if (tool.isEmpty())
            return;
        // Editing starts only after a tool has been chosen, so a cancelled picker leaves the row
        // and its state untouched. An edit already under way is continued; an empty report gets
        // its first row.
        if (!m_rows.isEditing()) {
            if (m_rows.isEmpty())
                m_rows.append();
            else
                m_rows.edit();
        }
        if (attached) {
            m_rows[u"PripStroj"_s] = tool;
            return;
        }
        const core::db::Connection &db = m_context.connection;
        const core::db::Dialect &dialect = db.dialect();
        // Names go into the statement through the dialect's quoting and the tool as a bound value.
        // %1 and %2 fix the order in which value(0) and value(1) are read below.
        const auto machine = db.select(
            u"SELECT %1, %2 FROM %3 WHERE %4 = ?"_s.arg(
                dialect.identifier(u"JineEvidCislo"_s), dialect.identifier(u"PripojenK"_s),
                dialect.identifier(u"Stroje"_s), dialect.identifier(u"EvidCislo"_s)),
            {tool});
        // The tool is written whether or not the machine is found; without a match the other two
        // fields keep what they held.
        m_rows[u"EvidCislo"_s] = tool;
        if (machine->next()) {
            m_rows[u"JineEvCis"_s] = machine->value(0);
            m_rows[u"PripStroj"_s] = machine->value(1);
        }
    });
}

void ReportRowsPanel::followOtherCode()
{
    // Merely passing through the column of a row that is not being edited must not change it.
    if (!m_rows.isEditing())
        return;
    const QString other = m_rows[u"JineEvCis"_s].asString();
    if (other.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::db::Connection &db = m_context.connection;
        const core::db::Dialect &dialect = db.dialect();
        const QVariant tool =
            db.scalar(u"SELECT %1 FROM %2 WHERE %3 = ?"_s.arg(
                          dialect.identifier(u"EvidCislo"_s), dialect.identifier(u"Stroje"_s),
                          dialect.identifier(u"JineEvidCislo"_s)),
                      {other});
        // An unknown code leaves the tool as it was. Unlike pickTool(), this writes only EvidCislo
        // and does not fetch the attached machine.
        if (!tool.isNull())
            m_rows[u"EvidCislo"_s] = tool;
    });
}

} // namespace machines::toolshop::forms
