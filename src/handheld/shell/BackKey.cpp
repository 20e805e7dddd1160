/*
 * Walks an ordered list of numbered rules over the navigation state and returns the first match as
 * a record of what to hide and show. Open panels and the scanner are tested first, then particular
 * screens and the way they were reached, and last a fallback to the menu. Several conditions
 * overlap, so the order of the tests is part of the behaviour. The step adds the closing of the
 * small panels to whatever the rule decided.
 */
#include "handheld/shell/BackKey.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace handheld::shell {

namespace {

// Only the panel is named; the screen fields keep their defaults, so the screens stay as they are.
BackStep panel(int rule, Panel hidden)
{
    BackStep s;
    s.rule = rule;
    s.hidePanel = hidden;
    return s;
}

// An empty hide list with Screen::None as target gives a step that changes no screen but still
// carries its rule number.
BackStep move(int rule, QList<Screen> hide, Screen show, QList<Screen> keepVisible = {})
{
    BackStep s;
    s.rule = rule;
    s.hide = std::move(hide);
    s.show = show;
    s.keepVisible = std::move(keepVisible);
    return s;
}

// Some tests ask for the active screen, others only whether a screen is visible, which several can
// be at once. Moving a test changes the result: with Material active and both Oprava and Inventura
// visible, rule 13 wins over rule 14.
BackStep rule(const NavigationState &n)
{
    const Screen a = n.active;
    const auto detail = [&](Screen screen) { return n.openedFromDetail.contains(screen); };

    if (n.aboutPanel)
        return panel(1, Panel::About);
    if (n.storeChoicePanel)
        return panel(2, Panel::StoreChoice);
    if (a == Screen::Scanner) {
        // Without a scan target the camera only stops.
        const Screen target = BackKey::scanReturn(n.scanTarget);
        return target == Screen::None ? move(3, {}, Screen::None)
                                      : move(3, {Screen::Scanner}, target);
    }
    if (n.postponementPanel)
        return panel(4, Panel::Postponement);
    if (n.takeOverPanel)
        return panel(5, Panel::TakeOver);
    if (n.downtimePanel)
        return panel(6, Panel::Downtime);
    if (a == Screen::KartaStroje) {
        // The card returns to Stroje but keeps the screen it was opened from visible, which
        // prepares the next press. From Harnik, rule 9 shows Stroje with Harnik still visible; the
        // next press then reaches rule 22 and goes to Harnik, unless an earlier rule applies.
        if (n.machineCardFrom == Screen::NewHlas)
            return move(7, {Screen::KartaStroje}, Screen::Stroje, {Screen::NewHlas});
        if (n.machineCardFrom == Screen::Oprava)
            return move(8, {Screen::KartaStroje}, Screen::Stroje, {Screen::Oprava});
        if (n.machineCardFrom == Screen::Harnik)
            return move(9, {Screen::KartaStroje}, Screen::Stroje, {Screen::Harnik});
        return move(10, {Screen::KartaStroje}, Screen::Stroje);
    }
    // With Plan, Oprava and Stroje all visible, planPageActive decides: set, the step goes to
    // Oprava; not set, rule 12 goes to Stroje.
    if (n.isVisible(Screen::Plan) && n.planPageActive && n.isVisible(Screen::Oprava))
        return move(11, {Screen::Plan}, Screen::Oprava);
    if (n.isVisible(Screen::Plan) && n.isVisible(Screen::Stroje))
        return move(12, {Screen::Plan}, Screen::Stroje);
    if (a == Screen::Material && n.isVisible(Screen::Oprava))
        return move(13, {Screen::Material}, Screen::Oprava);
    if (a == Screen::Material && n.isVisible(Screen::Inventura))
        return move(14, {Screen::Material}, Screen::Inventura);
    if (a == Screen::KartaMat) {
        // Same scheme as the machine card: SklDok or Oprava stays visible so that rule 18 or 13
        // can return to it from Material.
        if (n.materialCardFrom == Screen::SklDok)
            return move(15, {Screen::KartaMat}, Screen::Material, {Screen::SklDok});
        if (n.materialCardFrom == Screen::Oprava)
            return move(16, {Screen::KartaMat}, Screen::Material, {Screen::Oprava});
        return move(17, {Screen::KartaMat}, Screen::Material);
    }
    if (a == Screen::Material && n.isVisible(Screen::SklDok))
        return move(18, {Screen::Material}, Screen::SklDok);
    if (a == Screen::Stroje && n.isVisible(Screen::Oprava))
        return move(19, {Screen::Stroje}, Screen::Oprava);
    if (a == Screen::NevyrHlas && n.isVisible(Screen::Oprava))
        return move(20, {Screen::NevyrHlas}, Screen::Oprava);
    if (a == Screen::Stroje && n.isVisible(Screen::NewHlas))
        return move(21, {Screen::Stroje}, Screen::NewHlas);
    if (a == Screen::Stroje && n.isVisible(Screen::Harnik))
        return move(22, {Screen::Stroje}, Screen::Harnik);
    // From here to rule 28 a screen returns to Stroje only if it was opened from the detail;
    // otherwise the search goes on, at the latest to rule 36.
    if (a == Screen::NevyrHlas && detail(Screen::NevyrHlas))
        return move(23, {Screen::NevyrHlas}, Screen::Stroje);
    if (a == Screen::VyrHlas && detail(Screen::VyrHlas))
        return move(24, {Screen::VyrHlas}, Screen::Stroje);
    if (a == Screen::NewHlas && detail(Screen::NewHlas))
        return move(25, {Screen::NewHlas}, Screen::Stroje);
    if (a == Screen::Oprava && detail(Screen::Oprava))
        return move(26, {Screen::Oprava}, Screen::Stroje);
    if (a == Screen::DG && detail(Screen::DG))
        return move(27, {Screen::DG}, Screen::Stroje);
    if (a == Screen::UdrzbyS && detail(Screen::UdrzbyS))
        return move(28, {Screen::UdrzbyS}, Screen::Stroje);
    if (a == Screen::Sklad)
        return move(29, {Screen::Sklad}, Screen::Menu);
    if (a == Screen::Inventura)
        return move(30, {Screen::Inventura}, Screen::Sklad);
    if (a == Screen::SklDok)
        return move(31, {Screen::SklDok}, Screen::Sklad);
    // A visible Login stops the search here, so the rules below apply only while it is hidden.
    if (n.isVisible(Screen::Login)) {
        BackStep s = move(32, {}, Screen::Login);
        s.hideAll = true;
        return s;
    }
    if (n.isVisible(Screen::StrojeOpr))
        return move(33, {Screen::StrojeOpr}, Screen::Oprava);
    if (a == Screen::Harnik) {
        if (n.toolMenuPage)
            return move(34, {Screen::Harnik}, Screen::Menu);
        // Nothing is hidden: Harnik is shown again instead of being left.
        return move(34, {}, Screen::Harnik);
    }
    if (a == Screen::WebBrowser)
        return move(35, {Screen::WebBrowser}, n.browserReturn);
    // The fallback makes sure that a step is returned for every state.
    BackStep s = move(36, {}, Screen::Menu);
    s.hideAll = true;
    return s;
}

} // namespace

Screen BackKey::scanReturn(const QString &scanTarget)
{
    // Built on the first call and then shared. Targets that differ only in the field being scanned
    // lead to one screen, such as TabOprava_Mat and TabOprava_Ukony to Oprava; the lookup is
    // exact, including letter case.
    static const QHash<QString, Screen> targets{
        {u"TabStroje"_s, Screen::Stroje},
        {u"TabNewHlas_1"_s, Screen::NewHlas},
        {u"TabNewHlas_2"_s, Screen::NewHlas},
        {u"TabLogin"_s, Screen::Login},
        {u"TabMaterial"_s, Screen::Material},
        {u"TabOprava"_s, Screen::Oprava},
        {u"TabOprava_Mat"_s, Screen::Oprava},
        {u"TabOprava_Ukony"_s, Screen::Oprava},
        {u"TabInventura_Mat"_s, Screen::Inventura},
        {u"TabInventura_Umisteni"_s, Screen::Inventura},
        {u"TabSklDok"_s, Screen::SklDok},
        {u"TabSklDok_EvidCislo"_s, Screen::SklDok},
        {u"TabParam"_s, Screen::Param},
        {u"TabHarnikpripojit_1"_s, Screen::Harnik},
        {u"TabHarnikpripojit_2"_s, Screen::Harnik},
        {u"TabHarnikodpojit"_s, Screen::Harnik},
    };
    return targets.value(scanTarget, Screen::None);
}

BackStep BackKey::step(const NavigationState &state)
{
    // The default step has handled false, so the key goes to the platform while the keyboard is
    // up, even with a panel open.
    if (state.keyboardVisible)
        return {};
    BackStep s = rule(state);
    // Set for every rule, also for one that moves nothing, so the platform does not act on the key
    // as well.
    s.handled = true;
    s.closeColorPanel = state.colorPanel;
    s.closeMenuLayoutPanel = state.menuLayoutPanel;
    s.closeOverflowMenu = state.overflowMenu;
    return s;
}

} // namespace handheld::shell
