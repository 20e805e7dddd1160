/*
 * Describes the permits register as plain data: its form, key, single tab, list columns, search
 * and navigator. The function only fills a structure and returns it; opening the datasets and
 * showing the list are left to whoever takes the declaration.
 */
#include "failures/permits/PermitRegisterDeclaration.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace failures::permits {

// The declaration keeps bare pointers to the master and detail datasets, so these have to outlive
// its use.
ui::kit::RegisterDeclaration permitRegisterDeclaration(core::data::Dataset &permits,
                                                       std::vector<core::data::Dataset *> details)
{
    using Button = ui::kit::NavigatorActions::Button;
    // One name for both the tab and the list's page; the two must agree for the list to land on
    // its tab.
    const QString &listPage = PermitTabs::List;
    ui::kit::RegisterDeclaration d;
    d.formName = u"TfrmPovolenky"_s;
    d.master = &permits;
    d.keyField = u"CisPovolenky"_s;
    // QT_TRANSLATE_NOOP only marks a text for translation and leaves it as it is, so the lookup
    // happens later with this context. It has to equal the context given in each macro below.
    d.context = "failures::TfrmPovolenky";
    d.tabs = {ui::kit::RegisterTab{
        .name = listPage,
        .caption = QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Povolenky"),
        .datasets = details,
    }};
    d.askedOnClose = {};
    // Designated initialisers must follow the order in which the members are declared, or the code
    // doesn't compile. Each column gives its field, its caption and its width. The fields searched
    // by "Najít" are all among the shown columns, so a hit can be seen in the list. The navigator
    // gets Post for the typed note, but no button to insert or delete.
    d.list = {
        .page = listPage,
        .grid = u"SMDBGrid1"_s,
        .columns = {{u"CisPovolenky"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Číslo"), 8},
                    {u"KdoZalozil"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Založil"), 12},
                    {u"KdyZalozil"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Kdy založil"),
                     16},
                    {u"JeFix"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Fix."), 5},
                    {u"KdoFix"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Fixoval"), 12},
                    {u"KdyFix"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Kdy fixoval"), 16},
                    {u"PocHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Hlášení"), 6},
                    {u"Poznamka"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Poznámka"), 30},
                    {u"JeOdfix"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Odfix."), 5},
                    {u"TypOpr1"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Typ 1"), 8},
                    {u"TypOpr2"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Typ 2"), 8},
                    {u"TypOpr3"_s, QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Typ 3"), 8}},
        .locateField = u"CisPovolenky"_s,
        .locateTitle = QT_TRANSLATE_NOOP("failures::TfrmPovolenky", "Číslo"),
        // "Najít": any part of these texts, case aside, in permit order; on
        // from the last permit it searches back.
        .findButton = u"LMDButton1"_s,
        .findKey = u"CisPovolenky"_s,
        .findFields = {u"KdoZalozil"_s, u"KdoFix"_s, u"Poznamka"_s, u"TypOpr1"_s, u"TypOpr2"_s,
                       u"TypOpr3"_s},
        .findBackFromLast = true,
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post,
                    Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

} // namespace failures::permits
