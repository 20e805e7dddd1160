/*
 * Finishes a new material for a user whose role ties inserts to a group. The work runs in two
 * error-guarded steps: the first opens the group list and copies the chosen code and the numbering
 * flag into locals, the second either cancels the insert or posts the material and puts it back in
 * edit. The locals carry the choice across because the group table is closed and reopened between
 * the steps.
 */
#include "stock/forms/MaterialInsertByGroup.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "ui/forms/ScreenServices.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace stock {

MaterialInsertByGroup::MaterialInsertByGroup(core::AppContext &context,
                                             const core::ScreenRegistry &screens,
                                             core::data::Dataset &catalogue)
    : m_context(context)
    , m_screens(screens)
    , m_catalogue(catalogue)
{
}

bool MaterialInsertByGroup::run()
{
    auto &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // Without a pending insert, or without the right, nothing is changed and the answer is false.
    if (m_catalogue.state() != core::data::Dataset::State::Insert
        || !core::login::RoleRights::load(m_context.connection, main.loggedUserRole())
                .right(u"EditMatSkup"_s))
        return false;
    core::data::TableDataset &groups =
        ui::forms::dataModules(m_context).get<core::modules::TDMsklad>().fftCisSkupMat;
    bool chosen = false;
    QVariant group;
    bool numbered = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The groups stay as they are while the user only chooses one.
        const bool wasReadOnly = groups.isReadOnly();
        groups.close();
        groups.setReadOnly(true);
        // The guard runs on an exception too, so the table gets back its former read-only state
        // and is reopened. As above, the mode is switched while the table is closed.
        const auto writable = qScopeGuard([&] {
            groups.close();
            groups.setReadOnly(wasReadOnly);
            groups.open();
        });
        chosen = m_screens.open(u"TfrmCisSkupMat"_s) && groups.isActive() && !groups.isEmpty();
        if (chosen) {
            group = groups[u"Skupina"_s].value();
            numbered = groups[u"JeAutomatKod"_s].asBool();
        }
    });
    bool named = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!chosen || !numbered) {
            m_catalogue.cancel();
            if (chosen)
                // A new plant's user learns where the numbering is switched on.
                m_context.prompt.warning(
                    tr("Nelze, u skupiny není definován automatický kód! ", "IDS_143")
                    + tr("Zapněte ho u skupiny v menu Sklad › Číselník skupin materiálu "
                         "(„Automatický Kód?“)."));
            return;
        }
        // The data layer numbers the material by its group.
        m_catalogue[u"ArtGrp"_s] = group;
        // For group A1 the row is posted with A1 as both group and name, then goes back into edit
        // with an empty name; that edit is not posted here.
        m_catalogue[u"NazevMat"_s] = group;
        m_catalogue.post();
        m_catalogue.edit();
        m_catalogue[u"NazevMat"_s].clear();
        // Set last, so a failure in the steps above answers false.
        named = true;
    });
    return named;
}

} // namespace stock
