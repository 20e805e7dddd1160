/*
 * Shows the fault list with a drop-down for the level column and a button that fills in the
 * repair-type code. The button turns the row's level name into a number, opens the repair-type
 * list on that level and hands the chosen code to WorkReportDefects, which writes it into the row.
 */
#include "maintenance/forms/TfrmCisZavPrVyk.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/app/AppContext.h"
#include "maintenance/WorkReportDefects.h"
#include "maintenance/forms/TfrmTypyOprav.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/PickListDelegate.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

const ui::forms::CodeListDialog::Definition TfrmCisZavPrVyk::definition{
    "maintenance::TfrmCisZavPrVyk",
    QT_TRANSLATE_NOOP("maintenance::TfrmCisZavPrVyk", "Číselník závad pracovního výkazu"),
    u"Typ"_s,
    {{u"Typ"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisZavPrVyk", "Typ"), 7},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisZavPrVyk", "Název"), 40},
     {u"KamDoTypOpr"_s,
      QT_TRANSLATE_NOOP("maintenance::TfrmCisZavPrVyk", "Přiřadit do Typu opravy"), 22},
     {u"TypOpr"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisZavPrVyk", "Typ opravy"), 10}},
};

TfrmCisZavPrVyk::TfrmCisZavPrVyk(core::data::Dataset &defects, core::AppContext &context,
                                 QWidget *owner)
    : CodeListDialog(defects, definition, context.prompt, owner)
    , m_context(context)
{
    // The column is looked up by field name, so reordering the definition does not put the
    // drop-down on another column. The grid is the delegate's parent and deletes it, because Qt's
    // setItemDelegateForColumn() takes no ownership.
    const int levelColumn = grid()->columnOf(u"KamDoTypOpr"_s);
    grid()->setItemDelegateForColumn(
        levelColumn,
        new ui::forms::PickListDelegate(
            defects.field(u"KamDoTypOpr"_s),
            {u"TypOpr1"_s, u"TypOpr2"_s, u"TypOpr3"_s, u"TypOpr4"_s, u"TypOpr5"_s, u"TypOpr6"_s},
            grid()));
    auto *repairType = new QPushButton(tr("Typ opravy..."), this);
    repairType->setObjectName(u"btnTypOpr"_s);
    body()->addWidget(repairType, 0, Qt::AlignLeft);
    connect(repairType, &QPushButton::clicked, this, &TfrmCisZavPrVyk::chooseRepairType);
}

void TfrmCisZavPrVyk::chooseRepairType()
{
    core::data::Dataset &defects = dataset();
    // Without a current row there is nothing to fill, except while a new row is being entered.
    if (defects.recNo() < 0 && !defects.isEditing())
        return;
    const int level =
        WorkReportDefects::repairTypeLevel(defects.field(u"KamDoTypOpr"_s).asString());
    QVariant code;
    // With no level the list is not opened and code stays null; that null is still handed to
    // takeRepairType() below.
    if (level > 0) {
        core::requests::RepairTypeRequest request;
        request.level = level;
        request.onLevelOnly = false;
        // Levels count from 1 and the array from 0: level 3 puts the row's present code into
        // codes[2], so the list is given the old choice to start from.
        request.codes[size_t(level - 1)] = defects.field(u"TypOpr"_s).value();
        // Under a list opened from the menu the choice is made with OK only.
        TfrmTypyOprav types(m_context, nullptr, openedFromMenu(), request, this);
        // A cancelled list leaves the row as it was and does not put it into edit.
        if (types.exec() != QDialog::Accepted)
            return;
        code = types.picker().chosenCode();
    }
    core::data::runShowingErrors(&prompt(),
                                 [&] { WorkReportDefects::takeRepairType(defects, code); });
}

} // namespace maintenance
