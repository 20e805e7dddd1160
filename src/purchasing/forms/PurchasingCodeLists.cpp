/*
 * Holds the looks of seven purchasing code lists in one table and hands each out through its own
 * accessor. The table is built once, on the first call, and the accessors return references into
 * it. Captions are stored as untranslated source texts, with the form name as their translation
 * context. DescribedCodeList builds on such a definition and adds a memo below the list's grid.
 */
#include "purchasing/forms/PurchasingCodeLists.h"

#include "core/data/Dataset.h"
#include "ui/forms/FieldEditor.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// The memo's caption in each described list's context.
[[maybe_unused]] const char *const descriptionCaptions[] = {
    QT_TRANSLATE_NOOP("TfrmCisObjProjekty", "Popis"),
    QT_TRANSLATE_NOOP("TfrmCisObjPriority", "Popis"),
    QT_TRANSLATE_NOOP("TfrmCisObjSkupiny", "Popis"),
};

// Shared by the first six lists; the operation types leave the options out and keep the default of
// Definition.
constexpr auto gridOptions =
    ui::forms::TSMDBGrid::eoBooleanAsCheckBox | ui::forms::TSMDBGrid::eoENTERlikeTAB;

using Definition = ui::forms::CodeListDialog::Definition;

// The lists in the order of their accessors below.
enum List { Projects, Transport, Phases, Priorities, Groups, DecisionTypes, OperationTypes };

// The enum values index this vector, so a new list needs its place in both at the same position:
// Phases is 2 and must find TfrmFazeReseniObj as the third entry.
const std::vector<Definition> &lists()
{
    // A local static is constructed on first use and lives until the program ends. The vector is
    // const, so references to its entries stay valid.
    static const std::vector<Definition> all{
        {"TfrmCisObjProjekty",
         QT_TRANSLATE_NOOP("TfrmCisObjProjekty", "Projekty"),
         u"Projekt"_s,
         {{u"Projekt"_s, QT_TRANSLATE_NOOP("TfrmCisObjProjekty", "Projekt"), 8},
          {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisObjProjekty", "Název"), 30}},
         gridOptions},
        {"TfrmCisDoprava",
         QT_TRANSLATE_NOOP("TfrmCisDoprava", "Číselník způsoby dopravy"),
         u"Typ"_s,
         {{u"Typ"_s, QT_TRANSLATE_NOOP("TfrmCisDoprava", "Typ"), 6},
          {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisDoprava", "Název"), 40}},
         gridOptions},
        {"TfrmFazeReseniObj",
         QT_TRANSLATE_NOOP("TfrmFazeReseniObj", "Číselník - Fáze řešení objednávky"),
         u"FazeRes"_s,
         {{u"FazeRes"_s, QT_TRANSLATE_NOOP("TfrmFazeReseniObj", "Fáze"), 4},
          {u"NazevFazeRes"_s, QT_TRANSLATE_NOOP("TfrmFazeReseniObj", "Název"), 40},
          {u"jeKon"_s, QT_TRANSLATE_NOOP("TfrmFazeReseniObj", "Konec?"), 6}},
         gridOptions},
        {"TfrmCisObjPriority",
         QT_TRANSLATE_NOOP("TfrmCisObjPriority", "Priority"),
         u"Prior"_s,
         {{u"Prior"_s, QT_TRANSLATE_NOOP("TfrmCisObjPriority", "Priorita"), 8},
          {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisObjPriority", "Název"), 30}},
         gridOptions},
        {"TfrmCisObjSkupiny",
         QT_TRANSLATE_NOOP("TfrmCisObjSkupiny", "Skupiny"),
         u"Skup"_s,
         {{u"Skup"_s, QT_TRANSLATE_NOOP("TfrmCisObjSkupiny", "Skupina"), 8},
          {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisObjSkupiny", "Název"), 30}},
         gridOptions},
        {"TfrmCisTypRozh",
         QT_TRANSLATE_NOOP("TfrmCisTypRozh", "Číselník typy rozhodnutí o objednávce"),
         u"Typ"_s,
         {{u"Typ"_s, QT_TRANSLATE_NOOP("TfrmCisTypRozh", "Typ"), 6},
          {u"Popis"_s, QT_TRANSLATE_NOOP("TfrmCisTypRozh", "Popis"), 40},
          {u"JeSchv"_s, QT_TRANSLATE_NOOP("TfrmCisTypRozh", "Schválení"), 8}},
         gridOptions},
        {"TfrmCisTypOpePozad",
         QT_TRANSLATE_NOOP("TfrmCisTypOpePozad", "Typy operací"),
         u"Typ"_s,
         {{u"Typ"_s, QT_TRANSLATE_NOOP("TfrmCisTypOpePozad", "Typ"), 10},
          {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisTypOpePozad", "Název"), 40},
          {u"Oddeleni"_s, QT_TRANSLATE_NOOP("TfrmCisTypOpePozad", "Oddělení"), 20},
          {u"Zabezpeceni"_s, QT_TRANSLATE_NOOP("TfrmCisTypOpePozad", "Zabezpečení"), 25}}},
    };
    return all;
}

} // namespace

// The reference points into the static table, so a caller may keep it and must not expect a copy
// of its own.
const Definition &projectList()
{
    return lists()[Projects];
}
const Definition &transportList()
{
    return lists()[Transport];
}
const Definition &phaseList()
{
    return lists()[Phases];
}
const Definition &priorityList()
{
    return lists()[Priorities];
}
const Definition &groupList()
{
    return lists()[Groups];
}
// Here Popis is an ordinary grid column, 40 wide, unlike in the projects, priorities and groups,
// whose definitions have no such column because the memo shows it.
const Definition &decisionTypeList()
{
    return lists()[DecisionTypes];
}
const Definition &operationTypeList()
{
    return lists()[OperationTypes];
}

DescribedCodeList::DescribedCodeList(core::data::Dataset &list, const Definition &definition,
                                     core::Prompt &prompt, QWidget *owner)
    : CodeListDialog(list, definition, prompt, owner)
{
    // The context is known only at run time, where the translation tools cannot collect the text;
    // the descriptionCaptions array above marks it for them under each of the three forms.
    auto *box = new QGroupBox(QCoreApplication::translate(definition.formName, "Popis"), this);
    auto *boxLayout = new QVBoxLayout(box);
    // The list passed in must have a Popis field, whatever columns its definition names.
    auto *memo = new ui::forms::FieldEditor(list.field(u"Popis"_s), prompt, box);
    memo->setObjectName(u"DBMemo1"_s);
    boxLayout->addWidget(memo);
    // The cap leaves further height of the dialog to the grid.
    box->setMaximumHeight(140);
    body()->addWidget(box);
}

} // namespace purchasing
