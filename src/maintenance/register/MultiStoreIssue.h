#pragma once

#include "maintenance/entry/save/RecordIssue.h"

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::performed {

// The issue of a completed multi-day record's material not issued yet, one
// issue slip per store (VydejViceSkladu). The stores and the answer to the
// summary of several stores are asked for first; then each slip is checked
// (with its own questions) and committed on its own, so the rows of a slip
// made before a later one failed keep their slip number and a later
// completion issues only the rest. The record's SklDokl takes the first
// slip's number.
class MultiStoreIssue
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    MultiStoreIssue(core::data::DataModules &modules, core::Prompt &prompt);

    // True when everything was issued or nothing was left to issue; false
    // when the user cancelled or a slip failed (its message shown).
    bool VydejViceSkladu();

    // The same issue as one part of the caller's transaction: prepare() asks
    // every question first (false when the user cancelled or a check
    // refused, its message shown); post() files the slips inside the
    // transaction without a dialog (throwing when one fails) and gives the
    // record's SklDokl the first slip's number; mailUnderLimit() after the
    // commit.
    bool prepare(entry::RecordIssue::Plan &plan);
    void post(const entry::RecordIssue::Plan &plan);
    void mailUnderLimit() { m_issue.mailUnderLimit(); }

private:
    // The stores' questions: a run per store.
    bool chooseStores(entry::RecordIssue::Plan &plan);
    void numberRecord(qint64 number);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    entry::RecordIssue m_issue;
};

} // namespace maintenance::performed
