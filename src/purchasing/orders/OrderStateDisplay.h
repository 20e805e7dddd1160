#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::data {
class Dataset;
}

namespace purchasing::orders {

// The state display of the order form: from the current order's flags, the
// label, its colour, whether the order is locked (header and rows take no
// input) and which buttons work. Later states win over earlier ones:
// in approval, approved, rejected, approved & sent, approved & finished,
// cancelled.
class OrderStateDisplay
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    enum class Colour { None, Blue, Green, Red, White };

    struct Flags
    {
        bool JeSchvRizeni = false;
        bool JeSchvaleno = false;
        bool JeZamitnuto = false;
        bool JeOdeslano = false;
        bool JeKon = false;
        bool JeStorno = false;
        QString phaseName; // FazeReseniLookUp
        bool hasPartner = false;
        // The user may change this approved order (the jump of a follow-up
        // list with the series' JeUprPoSchv).
        bool editableAfterApproval = false;
    };

    struct State
    {
        QString label; // empty: the label is hidden
        Colour colour = Colour::None;
        bool locked = false;
        bool sendEnabled = true; // "Poslat ke schválení"
        bool mailEnabled = true;
        bool textEnabled = true; // "Txt"
        bool rowsEnabled = true; // the row grid and its navigator (rows need a partner)
        // An approved order open for a change: edited and sent again, but
        // no order is added or deleted beside it.
        bool afterApproval = false;
    };

    // korvel: the installation whose orders are never mailed from the form.
    static State of(const Flags &flags, bool korvel = false);
    // The flags of a dataset's current order.
    static Flags flagsOf(const core::data::Dataset &order);
};

} // namespace purchasing::orders
