/*
 * Builds the detail form from one fixed table of field names and captions. The table goes to the
 * FieldForm base class with the dataset and the translation context, and the constructor then
 * walks the same table to leave a single editor enabled. A field added to the table therefore
 * appears disabled without further code.
 */
#include "maintenance/forms/PlanDetailForm.h"

#include "ui/forms/FieldEditor.h"

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// The detail tab's fields.
const std::vector<ui::forms::FieldForm::Entry> detailFields = {
    {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Evidenční číslo")},
    {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Název")},
    {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Druh údržby")},
    {u"AutomotiveTyp"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Automotive typ")},
    {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Bod odstávky")},
    {u"BodOdstavkyNazevLookUp"_s, nullptr},
    {u"DatumP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Plán.datum")},
    {u"DatumZmena"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Změn.datum")},
    {u"DatumPuv"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Pův.datum")},
    {u"calcDen"_s, nullptr},
    {u"DatumStart"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Start")},
    {u"DatumFinish"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Finish")},
    {u"Message"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Zpráva")},
    {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Typ údržby")},
    {u"Stupen"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Stupeň")},
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Poř.hlášení")},
    {u"PripojenK"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Připojen k")},
    {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Zod.osoba")},
    {u"JmenoZodOsobyLookUp"_s, nullptr},
    {u"PrijmeniZodOsobyLookUp"_s, nullptr},
    {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Prostoj")},
    {u"Utvar"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Útvar")},
    {u"Umisteni"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Umístění")},
    {u"UmisteniNazevLookUp"_s, nullptr},
    {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Nákl.středisko")},
    {u"PlanStavDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "PlanStavDG")},
    {u"TolerDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "TolerDG")},
    {u"PorPoh"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Poř.pohybu")},
    {u"RidU"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Řídicí údaj")},
    {u"Diagnostika"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Diagnostika")},
    {u"PeriodaDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Perioda diagnostiky")},
    {u"DnuNaPerDg"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Dnů na periodu diagnostiky")},
    {u"ImplHodin"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Trvání")},
    {u"Interval"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Interval")},
    {u"PC"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "PC:")},
    {u"calcDniDo"_s, nullptr},
    {u"Prior"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Prior")},
    {u"JeNastroj"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Nástroj?")},
    {u"JeDoSouhrnPP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "Do souhrnu PP?")},
    {u"JeFixObs"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlan", "JeFixObsah")},
};

// The detail shows the row; only its message is edited there.
const QString detailEditable = QStringLiteral("Message");

// The detail shows the row; only its message is edited there.
const QString editable = QStringLiteral("Message");

} // namespace

// The context string has to match the one in the table's QT_TRANSLATE_NOOP marks, because Qt looks
// a caption up by context and text together. The marks themselves translate nothing. The table is
// a file-level object filled at program start, so a form must not be created while other files'
// static objects are still being initialised.
PlanDetailForm::PlanDetailForm(core::data::Dataset &plan, core::Prompt &prompt, QWidget *parent)
    : FieldForm(plan, detailFields, "maintenance::TfrmPlan", prompt, parent)
{
    // Runs after the base constructor, which has received the same table, so the editors can be
    // looked up by field name. A field without an editor gives null and is skipped. For "DatumP"
    // the comparison is false and the editor is disabled; for "Message" it is true. The comparison
    // is case-sensitive, so the constant and the table entry must be spelled alike, or no field
    // could be edited.
    for (const auto &entry : detailFields)
        if (ui::forms::FieldEditor *form = editor(entry.field))
            form->setEnabled(entry.field == editable);
}

} // namespace maintenance::forms
