#include "machines/forms/TfrmVzorecStroj.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "machines/extras/NumberingFormula.h"
#include "ui/forms/FieldChoiceBox.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

TfrmVzorecStroj::TfrmVzorecStroj(core::AppContext &context, QWidget *owner)
    : InPlaceEditDialog(ui::forms::dataModules(context).get<core::modules::TDM>().nxCisSkupStroj,
                        context.prompt, true, owner)
    , m_context(context)
    , m_groups(ui::forms::dataModules(context).get<core::modules::TDM>().nxCisSkupStroj)
{
    setObjectName(u"TfrmVzorecStroj"_s);
    setWindowTitle(tr("Vzorec pro číslování stroje"));
    core::data::runShowingErrors(&context.prompt,
                                 [this] { extras::NumberingFormula(m_groups, m_context.prompt).prepare(); });
    auto *layout = new QVBoxLayout(this);

    auto *parts = new QGroupBox(tr("proměnné"), this);
    auto *rows = new QFormLayout(parts);
    auto *text = new ui::forms::FieldEditor(m_groups[u"VzorText1"_s], context.prompt, parts);
    text->setObjectName(u"VzorText1"_s);
    rows->addRow(tr("text 1"), text);
    auto *from = new ui::forms::FieldEditor(m_groups[u"VzorCislo"_s], context.prompt, parts);
    from->setObjectName(u"VzorCislo"_s);
    rows->addRow(tr("číslovat od"), from);
    rows->addRow(tr("celkem míst"),
                 choice(u"PocetMistCisla"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s,
                                              u"7"_s, u"8"_s}));
    layout->addWidget(parts);

    auto *separator = new QGroupBox(tr("oddělovač"), this);
    auto *separatorRow = new QHBoxLayout(separator);
    separatorRow->addWidget(choice(u"Oddelovac1"_s, {u"/"_s, u"-"_s, u"("_s, u"{"_s, u"["_s,
                                                     u"."_s, u":"_s, u";"_s, u"_"_s, QString()}));
    layout->addWidget(separator);

    addSaveAndBack(layout);
}

QComboBox *TfrmVzorecStroj::choice(const QString &field, const QStringList &values)
{
    auto *box = new ui::forms::FieldChoiceBox(m_groups[field], values, m_context.prompt, this);
    box->setObjectName(u"cb"_s + field);
    return box;
}

bool TfrmVzorecStroj::store()
{
    return extras::NumberingFormula(m_groups, m_context.prompt).save();
}

} // namespace machines
