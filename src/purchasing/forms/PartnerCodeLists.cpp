/*
 * Describes three code lists as plain data for one shared dialog class: a name, a caption, the key
 * field and the columns with their widths. Nothing here opens a dialog or reads a table; a caller
 * passes the returned definition on.
 */
#include "purchasing/forms/PartnerCodeLists.h"

using namespace Qt::StringLiterals;

namespace purchasing {

const ui::forms::CodeListDialog::Definition &partnerGroupList()
{
    // Built on the first call and kept until the program ends, so a caller may hold the reference.
    // QT_TRANSLATE_NOOP leaves the Czech source text in place, so each text is still to be
    // translated under the context it is marked with.
    static const ui::forms::CodeListDialog::Definition definition{
        "TfrmCisPartSkupiny",
        QT_TRANSLATE_NOOP("TfrmCisPartSkupiny", "Skupiny"),
        u"Skup"_s,
        {{u"Skup"_s, QT_TRANSLATE_NOOP("TfrmCisPartSkupiny", "Skupina"), 8},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisPartSkupiny", "Název"), 30}},
    };
    return definition;
}

const ui::forms::CodeListDialog::Definition &criteriaList()
{
    static const ui::forms::CodeListDialog::Definition definition{
        "TfrmCisKritHDod",
        QT_TRANSLATE_NOOP("TfrmCisKritHDod", "Číselník Kritéria hodnocení partnera"),
        u"IdKriteria"_s,
        {{u"IdKriteria"_s, QT_TRANSLATE_NOOP("TfrmCisKritHDod", "ID kritéria"), 8},
         {u"NazevKriteria"_s, QT_TRANSLATE_NOOP("TfrmCisKritHDod", "Název"), 40}},
    };
    return definition;
}

const ui::forms::CodeListDialog::Definition &gradeList()
{
    static const ui::forms::CodeListDialog::Definition definition{
        "TfrmZnamkyDod",
        QT_TRANSLATE_NOOP("TfrmZnamkyDod", "Číselník Známky"),
        u"Znamka"_s,
        {{u"Znamka"_s, QT_TRANSLATE_NOOP("TfrmZnamkyDod", "Známka"), 6},
         {u"NazevZnamky"_s, QT_TRANSLATE_NOOP("TfrmZnamkyDod", "Název"), 40}},
    };
    return definition;
}

} // namespace purchasing
