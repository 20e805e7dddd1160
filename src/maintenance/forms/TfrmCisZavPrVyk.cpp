#include "maintenance/forms/TfrmCisZavPrVyk.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMLookUp.h"
#include "maintenance/WorkReportDefects.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/LookupPicker.h"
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

TfrmCisZavPrVyk::TfrmCisZavPrVyk(core::data::Dataset &defects, core::modules::TDMLookUp &lookUp,
                                 core::Prompt &prompt, QWidget *owner)
    : CodeListDialog(defects, definition, prompt, owner)
    , m_lookUp(lookUp)
{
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
    if (defects.recNo() < 0 && !defects.isEditing())
        return;
    const int level =
        WorkReportDefects::repairTypeLevel(defects.field(u"KamDoTypOpr"_s).asString());
    core::data::Dataset *levels[] = {&m_lookUp.nxTypOpr1, &m_lookUp.nxTypOpr2, &m_lookUp.nxTypOpr3,
                                     &m_lookUp.nxTypOpr4, &m_lookUp.nxTypOpr5, &m_lookUp.nxTypOpr6};
    QVariant code;
    if (level > 0) {
        const QString key = u"Typ"_s + QString::number(level);
        const Definition levelList{
            "maintenance::TfrmCisZavPrVyk",
            QT_TRANSLATE_NOOP("maintenance::TfrmCisZavPrVyk", "Typ opravy"),
            key,
            {{key, QT_TRANSLATE_NOOP("maintenance::TfrmCisZavPrVyk", "Typ"), 10},
             {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisZavPrVyk", "Název"), 40}}};
        ui::forms::LookupPicker picker(*levels[level - 1], levelList, prompt(), this);
        // Under a list opened from the menu the choice is made with OK only.
        picker.setOpenedFromMenu(openedFromMenu());
        picker.positionOn(defects.field(u"TypOpr"_s).value());
        if (picker.exec() != QDialog::Accepted)
            return;
        code = picker.chosenKey();
    }
    core::data::runShowingErrors(&prompt(),
                                 [&] { WorkReportDefects::takeRepairType(defects, code); });
}

} // namespace maintenance
