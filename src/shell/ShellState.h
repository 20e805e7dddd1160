#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace shell {

// The program-wide values other screens leave for each other through the main
// window. One instance, owned by the shell. The values the data rules read
// too live in core::ShellValues (AppContext::shellValues).
struct ShellState
{
    QString shortDateFormat =
        QStringLiteral("dd.MM.yyyy"); // the workstation's own with Param.LocalDateFormat
    QString VybranySklad; // store chosen in advance; the store choice reads and clears it
    QString VydejSklad;   // store of the automatic issue form
    bool JeVydejSklad = false;
    bool OsobniPrijemkaBezi = false; // personal receipt import writing stock rows
    QString PredvolenyStroj;         // machine the next new failure report is filled with
    QString PredvolenyTypUdr;        // kind type preset for kinds created in the kind picker
    bool NezapisovatPrijemce = false;
    bool SkrytKartuStroje = false; // the next machine-card opening does not show the register
    bool PanelHlasBezi = false;    // the failure-report work panel runs
    bool OtevrenoZMenu = false;    // a code list was opened from the main menu (see MenuOpening)
    // The plan view asked for a repair on this day ("Zaplánovat opravu"):
    // a repair written from a failure report goes into the plan on it.
    // Set and cleared by the plan view.
    std::optional<QDate> DatumPlanOpravy;
};

// Marks a code list as opened from the main menu for as long as it shows;
// the mark is cleared on every way out.
class MenuOpening
{
public:
    explicit MenuOpening(ShellState &state)
        : m_state(state)
        , m_previous(state.OtevrenoZMenu)
    {
        m_state.OtevrenoZMenu = true;
    }
    ~MenuOpening() { m_state.OtevrenoZMenu = m_previous; }
    MenuOpening(const MenuOpening &) = delete;
    MenuOpening &operator=(const MenuOpening &) = delete;

private:
    ShellState &m_state;
    bool m_previous;
};

} // namespace shell
