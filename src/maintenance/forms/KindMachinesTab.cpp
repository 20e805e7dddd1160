/*
 * Lists the machines that hold the current kind and offers the actions on them: interval check,
 * listing of machines without the kind, export, removal and opening a machine's card. Everything
 * starts from kind(), whose empty result means there is nothing to act on. The list is filled by
 * fill() on showing the tab and after a step to another kind; it is not tied to the dataset's
 * signals. Reports are collected as text lines and shown through showLines(). Removal is guarded
 * by the administrator callable, which must not be empty because it is called without a test.
 */
#include "maintenance/forms/KindMachinesTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/kinds/KindIntervalAlignment.h"
#include "maintenance/kinds/KindMachines.h"
#include "maintenance/kinds/KindRemoval.h"
#include "shell/Shell.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/ScreenServices.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

const QString separatorLine = u"====================================="_s;

} // namespace

KindMachinesTab::KindMachinesTab(core::AppContext &context, shell::Shell &shell,
                                 std::function<bool()> administrator, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_administrator(std::move(administrator))
{
    setObjectName(u"KindMachinesTab"_s);
    auto *column = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto *previous = new QPushButton(u"<"_s, this);
    previous->setObjectName(u"LMDButton42"_s);
    previous->setToolTip(tr("Posun na předchozí stroj (PgUp)"));
    // Holding the button keeps stepping through the kinds, and the list is filled again after each
    // step.
    previous->setAutoRepeat(true);
    auto *next = new QPushButton(u">"_s, this);
    next->setObjectName(u"LMDButton43"_s);
    next->setToolTip(tr("Posun na další stroj (PgDn)"));
    next->setAutoRepeat(true);
    m_check = new QPushButton(tr("Kontrola intervalu"), this);
    m_check->setObjectName(u"LMDButton2"_s);
    bar->addWidget(previous);
    bar->addWidget(next);
    bar->addWidget(m_check);
    bar->addStretch(1);
    column->addLayout(bar);
    connect(previous, &QPushButton::clicked, this, [this] { step(false); });
    connect(next, &QPushButton::clicked, this, [this] { step(true); });
    connect(m_check, &QPushButton::clicked, this, &KindMachinesTab::KontrolaIntervaluNew);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(u"ListBox1"_s);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Evid.č"), tr("Název")});
    m_list->setColumnWidth(0, 150);
    m_list->setRootIsDecorated(false);
    // Items are ordered by their text, so a number "10" comes before "9". The export relies on the
    // same order.
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(0, Qt::AscendingOrder);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &KindMachinesTab::listMenu);
    // Column 0 holds the machine's number, which is the key openMachine() searches by, whichever
    // column was double-clicked.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { openMachine(item->text(0)); });
    column->addWidget(m_list, 1);
}

// Gives an empty name for a closed or empty kinds dataset, so callers need a single test before
// they start.
QString KindMachinesTab::kind() const
{
    const core::data::TableDataset &kinds = tdm(m_context).fftStupneUdrzby;
    return kinds.isActive() && !kinds.isEmpty() ? kinds[u"Nazev"_s].asString() : QString();
}

void KindMachinesTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fill();
}

void KindMachinesTab::fill()
{
    // Cleared before the name is tested, so that no machines of the previous kind remain when
    // there is no current one.
    m_list->clear();
    const QString name = kind();
    m_check->setEnabled(!name.isEmpty());
    m_list->setEnabled(!name.isEmpty());
    if (name.isEmpty())
        return;
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The list given as parent takes ownership of the new item and places it according to the
        // active sorting.
        for (const auto &holder : kinds::KindMachines(m_context.connection).holders(name))
            new QTreeWidgetItem(m_list, {holder.machine, holder.name});
    });
}

void KindMachinesTab::step(bool forward)
{
    core::data::TableDataset &kinds = tdm(m_context).fftStupneUdrzby;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An unfinished edit is written before the move. If the post throws, the move is skipped
        // and the user stays on the row being edited.
        if (kinds.isEditing())
            kinds.post();
        forward ? kinds.next() : kinds.prior();
    });
    // A hidden tab skips the query, since showEvent fills the list anyway.
    if (isVisible())
        fill();
}

void KindMachinesTab::showLines(const QStringList &lines)
{
    core::log::VypisLog *listing = ui::forms::dataModules(m_context).context().listing;
    // The listing is an optional part of the module context; without it, or without lines, the
    // call does nothing.
    if (!listing || lines.isEmpty())
        return;
    for (const QString &line : lines)
        listing->append(line);
    listing->showModal();
}

// Runs the interval alignment for the current kind, shows its report and then refreshes the open
// machine datasets. An empty report ends the method without a listing or a refresh.
void KindMachinesTab::KontrolaIntervaluNew()
{
    const kinds::KindIntervalAlignment::Kind current =
        kinds::KindIntervalAlignment::of(tdm(m_context).fftStupneUdrzby);
    if (current.name.isEmpty())
        return;
    QStringList lines;
    try {
        // Declared inside the try block so that the wait cursor ends before the error message or
        // the report is shown.
        core::services::WaitCursor wait;
        lines = kinds::KindIntervalAlignment(m_context.connection).run(current);
    } catch (const std::exception &failure) {
        // Rolled back: no machine was changed.
        m_context.prompt.message(tr("Error:") + u"\r\n"_s + QString::fromUtf8(failure.what()),
                                 core::Prompt::Icon::Error, u"VELMARIS"_s);
        return;
    }
    if (lines.isEmpty())
        return;
    // The listing is modal, so the refresh below starts after the user has closed it.
    showLines(lines);
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    // Datasets that are closed are left closed; they will read the current rows when somebody
    // opens them.
    for (core::data::TableDataset *rows : {&modules.get<core::modules::TDM>().fftStroje,
                                           &modules.get<core::modules::TDM2>().fftStrojeProf})
        if (rows->isActive())
            rows->refresh();
}

// Lists the machines that lack the current kind: the holders are gathered into a set, the
// candidates are taken from the filtered dataset or from the whole table, and the difference is
// written out.
void KindMachinesTab::machinesWithout()
{
    const QString name = kind();
    if (name.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        QSet<QString> holding;
        for (const auto &holder : kinds::KindMachines(m_context.connection).holders(name))
            holding.insert(holder.machine);
        core::data::TableDataset &machines = tdm(m_context).fftStroje;
        if (!machines.isActive())
            machines.open();
        // The question appears only when the dataset has a filter. Without one, or with any answer
        // but Yes, the candidates come from the whole table.
        const bool filtered = machines.isFiltered()
            && m_context.prompt.ask(tr("Výpis jen pro aktuální seznam strojů na kartě stroje?"))
                == core::Prompt::Answer::Yes;
        QList<QPair<QString, QString>> candidates;
        if (filtered) {
            // The walk moves the current row of the shared machines dataset, so its position is
            // remembered and restored afterwards.
            const auto back = machines.bookmark();
            for (machines.first(); !machines.eof(); machines.next())
                candidates.append(
                    {machines[u"EvidCislo"_s].asString(), machines[u"Nazev"_s].asString()});
            machines.gotoBookmark(back);
        } else {
            // Reads the table directly, which leaves the dataset's filter and current row
            // untouched.
            QSqlQuery all = m_context.connection.exec(
                u"SELECT EvidCislo, Nazev FROM Stroje ORDER BY EvidCislo"_s);
            while (all.next())
                candidates.append({all.value(0).toString(), all.value(1).toString()});
        }
        QStringList lines;
        int without = 0;
        for (const auto &[machine, title] : std::as_const(candidates)) {
            if (holding.contains(machine))
                continue;
            // The heading is written on the first machine found without the kind, so empty lines
            // at the end mean that none was found. With 5 candidates of which 2 hold the kind, the
            // heading says 5, three machines follow and the closing line says 3.
            if (lines.isEmpty()) {
                lines << tr("Výpis strojů bez druhu údržby [") + name + u']';
                if (filtered)
                    lines << tr("filtr: ") + machines.filterText();
                lines << tr("Celkem strojů ve výběru: ") + QString::number(candidates.size())
                      << separatorLine;
            }
            lines << machine + u" - "_s + title;
            ++without;
        }
        if (lines.isEmpty())
            return;
        lines << separatorLine
              << tr("Celkem strojů bez druhu údržby [") + name + u"] - "_s
                + QString::number(without);
        showLines(lines);
    });
}

// Removes the current kind from the machines holding it: administrator test, preview of the
// holders, confirmation, then the removal itself. An exception at any step leaves the lambda, so
// the closing message appears only after a completed run.
void KindMachinesTab::SmazUdrzbuZeStroju()
{
    const QString name = kind();
    if (name.isEmpty())
        return;
    if (!m_administrator()) {
        m_context.prompt.message(tr("Tuto akci smí spustit jen administrátor."),
                                 core::Prompt::Icon::Warning);
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const auto holders = kinds::KindMachines(m_context.connection).holders(name, true);
        // The tab's list is rebuilt from the same holders as the printed preview, so both show
        // what the question is about.
        m_list->clear();
        QStringList lines;
        for (const auto &holder : holders) {
            new QTreeWidgetItem(m_list, {holder.machine, holder.name});
            lines << kinds::KindMachines::previewLine(holder);
        }
        if (!lines.isEmpty()) {
            showLines(lines);
            // Anything but Yes ends here before a change is made, with the previewed machines left
            // in the list. The question belongs to a preview that has rows; an empty one goes
            // straight on.
            if (m_context.prompt.ask(tr("Chcete opravdu smazat?"), core::Prompt::Buttons::YesNo,
                                     core::Prompt::Icon::Question, u"VELMARIS"_s)
                != core::Prompt::Answer::Yes)
                return;
        }
        {
            // The inner block limits the wait cursor to the removal, so it is gone before the
            // message box opens.
            core::services::WaitCursor wait;
            // The administrator state is evaluated again for this call instead of reusing the
            // earlier result, and the removal receives it as an argument.
            kinds::KindRemoval(m_context.connection).run(name, m_administrator());
        }
        m_list->clear();
        m_context.prompt.message(tr("OK. Přeplánujte."), core::Prompt::Icon::Information,
                                 u"VELMARIS"_s);
    });
}

void KindMachinesTab::openMachine(const QString &machine)
{
    core::data::TableDataset &machines = tdm(m_context).fftStroje;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The machine is searched only after the card has opened. If the menu item reports
        // failure, the machines dataset keeps its position.
        if (m_shell.screens.openMenuItem(u"Kartastroje1"_s))
            machines.locate(u"EvidCislo"_s, {machine});
    });
}

void KindMachinesTab::listMenu(const QPoint &at)
{
    QMenu menu(this);
    QAction *without = menu.addAction(tr("Výpis strojů bez tohoto druhu údržby"));
    without->setObjectName(u"Vpisstrojbezttodrby1"_s);
    QAction *exported = menu.addAction(tr("Export"));
    exported->setObjectName(u"Export1"_s);
    QAction *removal = menu.addAction(tr("Smazat údržbu u těchto strojů"));
    removal->setObjectName(u"SmazatUdrStroje"_s);
    // The removal is offered only over a filled list and to an administrator. SmazUdrzbuZeStroju()
    // repeats the administrator test, so hiding the item is a convenience and not the guard.
    removal->setVisible(m_list->topLevelItemCount() > 0 && m_administrator());
    // Waits for the choice and gives null when the menu is dismissed; null matches none of the
    // actions, so nothing happens.
    const QAction *chosen = menu.exec(m_list->viewport()->mapToGlobal(at));
    if (chosen == without)
        machinesWithout();
    else if (chosen == removal)
        SmazUdrzbuZeStroju();
    else if (chosen == exported)
        exportList();
}

// Copies the visible list into an in-memory dataset, because the export wizard works on datasets
// and not on tree items.
void KindMachinesTab::exportList()
{
    core::data::MemDataset rows(u"Stroje"_s);
    rows.declareField(u"EvidCislo"_s, core::schema::FieldType::String, 15)
        .setDisplayLabel(tr("Evid.č"));
    rows.declareField(u"Nazev"_s, core::schema::FieldType::String, 50).setDisplayLabel(tr("Název"));
    rows.open();
    // Top-level items are indexed in their displayed order, so the exported rows follow the
    // sorting the user has chosen by the header.
    for (int at = 0; at < m_list->topLevelItemCount(); ++at) {
        rows.append();
        rows[u"EvidCislo"_s] = m_list->topLevelItem(at)->text(0);
        rows[u"Nazev"_s] = m_list->topLevelItem(at)->text(1);
        rows.post();
    }
    // Appending leaves the dataset on its last row, so it is moved back to the start before the
    // wizard receives it.
    rows.first();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const ui::forms::ExportWizard::Setup setup{
        .caption = tr("Stroje s druhem údržby"),
        .preset = {.format = ui::grid::GridExport::Format::Xlsx,
                   .path = QDir(folder).filePath(u"Export.xlsx"_s)},
        .openAfter = true};
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ui::forms::ExportWizard::run(rows, ui::grid::GridColumns::forDataset(rows), setup,
                                     m_context.prompt, this);
    });
}

} // namespace maintenance::forms
