/*
 * Builds the group boxes of a numbering-formula dialog from the fields of one series row.
 * included, order and variables lay out the widgets that editor and choice make, each bound to its
 * field through the dataset. The text and date fields have fixed names here, while the caller
 * passes the names of the counter's fields. The dataset and the prompt are kept as references and
 * must outlive this object.
 */
#include "ui/forms/FormulaPieces.h"

#include "core/data/Dataset.h"
#include "ui/forms/FieldChoiceBox.h"
#include "ui/forms/FieldEditor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace ui::forms {

FormulaPieces::FormulaPieces(core::data::Dataset &series, core::Prompt &prompt, QWidget *owner)
    : m_series(series)
    , m_prompt(prompt)
    , m_owner(owner)
{
}

FieldEditor *FormulaPieces::editor(const QString &field, QWidget *parent) const
{
    auto *edit = new FieldEditor(m_series[field], m_prompt, parent);
    edit->setObjectName(field);
    return edit;
}

// The box is created under m_owner, and the group's layout moves it into the group when addRow
// receives it; a caller that puts it in no layout leaves it with the owner.
QComboBox *FormulaPieces::choice(const QString &field, const QStringList &values) const
{
    auto *box = new FieldChoiceBox(m_series[field], values, m_prompt, m_owner);
    box->setObjectName(u"cb"_s + field);
    return box;
}

QGroupBox *FormulaPieces::included(const QString &counterSwitch) const
{
    auto *group = new QGroupBox(tr("zahrnout do vzorce?"), m_owner);
    auto *row = new QHBoxLayout(group);
    for (const QString &field : {u"JeText"_s, u"JeDatum"_s, counterSwitch})
        row->addWidget(editor(field, group));
    return group;
}

QGroupBox *FormulaPieces::order(const QString &counterPosition) const
{
    auto *group = new QGroupBox(tr("pořadí ve vzorci"), m_owner);
    auto *rows = new QFormLayout(group);
    rows->addRow(tr("text"), choice(u"PorText"_s, positions()));
    rows->addRow(tr("datum"), choice(u"PorDatum"_s, positions()));
    rows->addRow(tr("číslo"), choice(counterPosition, positions()));
    return group;
}

QGroupBox *FormulaPieces::variables(const QString &counterStart,
                                    const std::function<void(QFormLayout &, QWidget *)> &more) const
{
    auto *group = new QGroupBox(tr("proměnné"), m_owner);
    auto *rows = new QFormLayout(group);
    rows->addRow(tr("text"), editor(u"VzorText"_s, group));
    rows->addRow(tr("datum"), choice(u"VzorDatum"_s, datePatterns()));
    rows->addRow(tr("číslovat od"), editor(counterStart, group));
    // An empty function is skipped, as calling it would throw std::bad_function_call. The extra
    // rows land between the counter's start and the separators.
    if (more)
        more(*rows, group);
    // Both rows carry the same label, so their order alone shows which separator is which.
    rows->addRow(tr("oddělovač"), choice(u"Oddelovac1"_s, firstSeparators()));
    rows->addRow(tr("oddělovač"), choice(u"Oddelovac2"_s, secondSeparators()));
    return group;
}

const QStringList &FormulaPieces::positions()
{
    static const QStringList values{u"1"_s, u"2"_s, u"3"_s};
    return values;
}

const QStringList &FormulaPieces::datePatterns()
{
    static const QStringList values{u"RRRR"_s,     u"RR"_s,     u"MMRR"_s, u"DDMMRR"_s,
                                    u"DDMMRRRR"_s, u"RRMMDD"_s, u"RRMM"_s, u"RRRRMMDD"_s};
    return values;
}

const QStringList &FormulaPieces::firstSeparators()
{
    static const QStringList values{u"/"_s, u"-"_s, u"("_s, u"{"_s, u"["_s,
                                    u"."_s, u":"_s, u";"_s, u"_"_s, QString()};
    return values;
}

const QStringList &FormulaPieces::secondSeparators()
{
    // Brackets stand at the same places as in firstSeparators, opening there and closing here:
    // index 2 holds ( in that list and ) in this one.
    static const QStringList values{u"/"_s, u"-"_s, u")"_s, u"}"_s, u"]"_s,
                                    u"."_s, u":"_s, u";"_s, u"_"_s, QString()};
    return values;
}

} // namespace ui::forms
