#pragma once

#include <QString>

namespace core::modules {
class TDM;
}

namespace purchasing::orders {

// The installation variants of the order screens: each is a workstation
// setting naming the installation code (Param.AdrKod) it applies to.
enum class Installation {
    Korvel,          // orders mailed only once approved, each to the fixed order mailbox too
    Larmet,          // order mails from the user's address, with its subjects and footer
    NoPartnerPrompt, // a new order does not ask for its partner at once
    InvoiceAmount,   // a series' formula "ObjP<partner>/…" names its default partner; partner
                     // terms and contract taken over; the follow-up lists sum invoiced amounts
    JobLink,         // orders carry a job number
    StockRelease,    // planned prices and partner terms taken over; fully received orders mail
                     // their writer and approvers; a closing releases and lists the open rows
    CloseMail,       // planned prices and partner terms taken over; a closing mails the writer
                     // and approvers
    MultiPartner,    // partner terms become the contract number; closing asks to close the request
    AutoFinish,      // fully received orders finish on recalculation
    InvoicingTotals, // the order list sums its offered prices
    AlternateIndex,  // the follow-up lists sort partners and names newest order first
    ServiceText,     // anyone's order may be copied (its service text is not offered)
    FreeCopy,        // anyone's order may be copied
    DocumentMail,    // a mail with the order's print offers the order's files too
    IssuerSignature, // the printed order carries its issuer's signature
};

// The setting's name ("Purchasing/KorvelInstallation").
QString settingOf(Installation installation);
// Whether this workstation is of the installation.
bool isInstallation(core::modules::TDM &main, Installation installation);

} // namespace purchasing::orders
