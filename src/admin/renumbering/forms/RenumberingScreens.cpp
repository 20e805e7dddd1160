/*
 * Registers four dialog screens that share one form class and differ in the KeyKind passed to it.
 * The table in registerRenumberingScreens() ties a form name and a menu item to a kind, and the
 * factory stored with the screen builds the form when it is called. For machines the factory also
 * asks preDeleteRule() for the installation's rule at that moment, not at registration.
 */
#include "admin/renumbering/forms/RenumberingScreens.h"

#include "admin/directory/InstallationSettings.h"
#include "admin/renumbering/forms/TfrmPrecislovani.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "shell/Shell.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace admin::renumbering {

namespace {

// The installation whose machine numbers are reused deletes the rows already
// filed under the new number of its one pair of numbers before the old rows
// move there; the pair comes from its installation file.
std::optional<PreDeleteRule> preDeleteRule(const QString &installationFile)
{
    // No installation file means no rule, and the renumbering then deletes nothing beforehand.
    if (installationFile.isEmpty())
        return std::nullopt;
    const admin::directory::InstallationSettings settings(installationFile);
    PreDeleteRule rule{settings.value(u"Renumbering/PreDeleteOld"_s).toString(),
                       settings.value(u"Renumbering/PreDeleteNew"_s).toString(),
                       {{u"EWO"_s, u"EvidCisloStroje"_s},
                        {u"PlanPrac"_s, u"IDstroje"_s},
                        {u"PlanProfs"_s, u"IDstroje"_s},
                        {u"StrSledPro"_s, u"EvidCisStroje"_s},
                        {u"Udrzby"_s, u"EvidCisloStroje"_s},
                        {u"UdrzbyMat"_s, u"IDstroje"_s},
                        {u"UdrzbyPrac"_s, u"IDstroje"_s},
                        {u"UdrzbyProfs"_s, u"IDstroje"_s}}};
    // Half a pair is treated as no rule, so nothing is deleted unless both keys are given.
    if (rule.oldKey.isEmpty() || rule.newKey.isEmpty())
        return std::nullopt;
    return rule;
}

} // namespace

void registerRenumberingScreens(shell::Shell &shell, core::AppContext &context,
                                const QString &installationFile)
{
    const struct
    {
        QString formName;
        QString menuItem;
        KeyKind kind;
    } screens[] = {
        {u"TfrmPrecislovaniStroje"_s, u"PeslovnEvidennhoslastroje1"_s, KeyKind::Machine},
        {u"TfrmPrecislovaniCisMat"_s, u"PeslovnKdumaterilu1"_s, KeyKind::Material},
        {u"TfrmPrecislovaniDrUdr"_s, u"PeslovnDruhudrby1"_s, KeyKind::MaintenanceKind},
        {u"TfrmPrecislovaniOsCis"_s, u"PeslovnOsobnhoslapracovnkq1"_s, KeyKind::Worker},
    };
    for (const auto &entry : screens) {
        const KeyKind kind = entry.kind;
        // The factory is called after this loop has ended, so it copies the kind, the form name
        // and the file path. It holds context by reference: context must live as long as the
        // registered screens.
        core::Screen screen{entry.formName,
                            core::ScreenKind::Dialog,
                            entry.menuItem,
                            [&context, kind, installationFile,
                             formName = entry.formName](const core::ScreenCall &call) {
                                std::optional<PreDeleteRule> rule;
                                if (kind == KeyKind::Machine)
                                    rule = preDeleteRule(installationFile);
                                auto *form = new TfrmPrecislovani(kind, context, std::move(rule),
                                                                  call.owner);
                                // Replaces the common name TfrmPrecislovani set by the
                                // constructor, so that the four windows can be told apart.
                                form->setObjectName(formName);
                                return form;
                            },
                            {}};
        // The gate is asked when the predicate is called, not at registration; shell is held by
        // reference here.
        screen.mayOpen = [&shell](const core::ScreenCall &) { return shell.gates.PrgServis(); };
        shell.screens.add(std::move(screen));
    }
}

} // namespace admin::renumbering
