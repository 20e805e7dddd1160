/*
 * Builds the description from which a register window shows the maintenance archive: its two tabs,
 * its list, and how that list is sorted, searched and filtered. Columns and sorts come from the
 * live register's functions and are then narrowed for the archive, so a change there shows up here
 * as well. The caller's callbacks and dataset lists are moved into the result.
 */
#include "maintenance/archive/ArchiveDeclaration.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMarchiv.h"
#include "maintenance/register/MaintenanceRegisterDeclaration.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::archive {

namespace {

// The list shares its texts with the live register.
constexpr const char *trContext = "maintenance::TfrmUdrzby";

// Fields the filter dialog does not offer.
const QString hiddenFromFilter =
    QStringLiteral("Utvar;Interval;Te;To;Naklady;KodPoruchy;Poznamka;DoPlanu;MotoHodiny");

} // namespace

std::vector<ui::kit::SortColumn> archiveListSort()
{
    // Works on a copy, so removing the column leaves the live register's sorts as they are.
    std::vector<ui::kit::SortColumn> sort = performed::maintenanceListSort();
    // The job number is sorted in the live register only.
    std::erase_if(sort,
                  [](const ui::kit::SortColumn &column) { return column.field == u"CisZak"_s; });
    return sort;
}

ui::kit::RegisterDeclaration archiveDeclaration(core::modules::TDMarchiv &dm,
                                                ArchiveListWiring wiring)
{
    using Tab = ui::kit::RegisterTab;
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmUdrzbyA"_s;
    // A plain pointer into the data module, so the module must outlive the declaration.
    d.master = &dm.fftUdrzbyA;
    d.keyField = u"ProfPC"_s;
    // The captions are only marked for translation here and stay in the source language. The
    // context written out in each macro has to equal trContext, or a later lookup under d.context
    // finds no translation.
    d.tabs = {
        Tab{.name = ArchiveTabs::List,
            .caption = QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Seznam"),
            .resets = true},
        Tab{.name = ArchiveTabs::Detail,
            .caption = QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Detail"),
            .datasets = std::move(wiring.detailRows),
            .resets = true},
    };
    d.firstTab = 0;
    d.askedOnClose = std::move(wiring.askedOnClose);
    d.context = trContext;
    // Locating and the find button both start from EvidCisloStroje. wiring.costsHidden can still
    // be read here because the moves take single members out of wiring, each of them once.
    d.list = {
        .page = ArchiveTabs::List,
        .grid = u"SMDBGrid2"_s,
        .columns = performed::maintenanceListColumns(dm.fftUdrzbyA, wiring.costsHidden),
        .designReadOnly = true,
        .sort = archiveListSort(),
        .locateField = u"EvidCisloStroje"_s,
        .locateTitle = QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Evidenční č."),
        .cellsMoveLocate = true,
        .findButton = u"LMDButton6"_s,
        .findKey = u"EvidCisloStroje"_s,
        .findFields = {u"EvidCisloStroje"_s, u"NazevStroje"_s, u"DruhUdrzby"_s, u"Popis40"_s},
        .findBackFromLast = true,
        .navigator = u"DBNavigator3"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Edit,
                    Button::Post, Button::Cancel, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .countName = u"DMarchiv.fftUdrzbyA"_s,
        .filter = {.lamp = u"btnFiltr"_s,
                   .recordFilter = std::move(wiring.recordFilter),
                   .storedName = std::move(wiring.storedName),
                   .excludedFields = hiddenFromFilter},
    };
    return d;
}

} // namespace maintenance::archive
