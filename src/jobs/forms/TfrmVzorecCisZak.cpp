#include "jobs/forms/TfrmVzorecCisZak.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMzak.h"
#include "jobs/SeriesFormula.h"
#include "ui/forms/FieldChoiceBox.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

TfrmVzorecCisZak::TfrmVzorecCisZak(core::AppContext &context, QWidget *owner)
    : InPlaceEditDialog(ui::forms::dataModules(context).get<core::modules::TDMzak>().fftRadyZak,
                        context.prompt, false, owner)
    , m_context(context)
    , m_series(ui::forms::dataModules(context).get<core::modules::TDMzak>().fftRadyZak)
{
    setObjectName(u"TfrmVzorecCisZak"_s);
    setWindowTitle(tr("Vzorec pro číslování zakázek"));
    auto *layout = new QVBoxLayout(this);

    auto *included = new QGroupBox(tr("zahrnout do vzorce?"), this);
    auto *includedRows = new QHBoxLayout(included);
    for (const QString &field : {u"JeText"_s, u"JeDatum"_s, u"JeCisZak"_s}) {
        auto *editor = new ui::forms::FieldEditor(m_series[field], context.prompt, included);
        editor->setObjectName(field);
        includedRows->addWidget(editor);
    }
    layout->addWidget(included);

    const QStringList positions{u"1"_s, u"2"_s, u"3"_s};
    auto *order = new QGroupBox(tr("pořadí ve vzorci"), this);
    auto *orderRows = new QFormLayout(order);
    orderRows->addRow(tr("text"), pickList(u"PorText"_s, positions));
    orderRows->addRow(tr("datum"), pickList(u"PorDatum"_s, positions));
    orderRows->addRow(tr("číslo"), pickList(u"PorCisZak"_s, positions));
    layout->addWidget(order);

    auto *parts = new QGroupBox(tr("proměnné"), this);
    auto *partRows = new QFormLayout(parts);
    auto *text = new ui::forms::FieldEditor(m_series[u"VzorText"_s], context.prompt, parts);
    text->setObjectName(u"VzorText"_s);
    partRows->addRow(tr("text"), text);
    partRows->addRow(tr("datum"), pickList(u"VzorDatum"_s,
                                           {u"RRRR"_s, u"RR"_s, u"MMRR"_s, u"DDMMRR"_s,
                                            u"DDMMRRRR"_s, u"RRMMDD"_s, u"RRMM"_s, u"RRRRMMDD"_s}));
    auto *from = new ui::forms::FieldEditor(m_series[u"VzorCisZak"_s], context.prompt, parts);
    from->setObjectName(u"VzorCisZak"_s);
    partRows->addRow(tr("číslovat od"), from);
    partRows->addRow(tr("oddělovač"),
                     pickList(u"Oddelovac1"_s, {u"/"_s, u"-"_s, u"("_s, u"{"_s, u"["_s, u"."_s,
                                                u":"_s, u";"_s, u"_"_s, QString()}));
    partRows->addRow(tr("oddělovač"),
                     pickList(u"Oddelovac2"_s, {u"/"_s, u"-"_s, u")"_s, u"}"_s, u"]"_s, u"."_s,
                                                u":"_s, u";"_s, u"_"_s, QString()}));
    layout->addWidget(parts);

    addSaveAndBack(layout);
}

QComboBox *TfrmVzorecCisZak::pickList(const QString &field, const QStringList &values)
{
    auto *box = new ui::forms::FieldChoiceBox(m_series[field], values, m_context.prompt, this);
    box->setObjectName(u"cb"_s + field);
    return box;
}

bool TfrmVzorecCisZak::store()
{
    return SeriesFormula(m_series, m_context.prompt).save();
}

} // namespace jobs::forms
