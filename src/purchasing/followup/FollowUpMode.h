#pragma once

#include <QString>

namespace purchasing::followup {

// The three follow-up steps of an approved order, one list screen each.
enum class FollowUpMode { Send, Close, Invoice };

// What a mode shows and which fields it works on.
struct FollowUpModeInfo
{
    const char *caption;
    const char *heading;
    const char *empty;   // the opener's message for an empty list
    QString right;       // UisRadyObj flag of the users the list is for
    QString state;       // ObjH flag the step sets
    QString resetFilter; // the list's own filter after the lamp goes out
};

// The installation variants the follow-up steps know (each a workstation
// setting naming installation codes, as the order screens' variants).
struct FollowUpInstallations
{
    bool stockRelease = false; // a close releases what was not received and lists it in the mail
    bool closeMail = false;    // a close mails the writer and the approvers
    bool multiPartner = false; // a close may close the order's request too
    bool invoicingTotals =
        false; // the list sums KcNab and KcFakt; it edits phases, groups, priorities
    bool invoiceAmount = false;  // with the invoicing totals: the list edits KcFakt
    bool alternateIndex = false; // partners and names sort by byPartner2, byNazev2
};

// Texts in context purchasing::TfrmObjKodeslani (the empty messages in TfrmMain).
FollowUpModeInfo modeInfo(FollowUpMode mode);

} // namespace purchasing::followup
