#pragma once

#include <QCoreApplication>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::performed {

// What the register's material tab decides about the current record beyond
// the material rows' own rules: whether the bar-code reader is offered,
// whether its codes end with Enter, the record's costs summed again when the
// tab is left after a row was stored, and the refusal to cancel a
// requisition that is already fixed for issue.
class RegisterMaterialRules
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    RegisterMaterialRules(core::data::DataModules &modules, core::Prompt &prompt);

    // The reader: only on a multi-day record not yet finished (JeNP) and not
    // locked.
    bool readerOffered() const;
    // A code is matched when the reader ends it with Enter; a user whose
    // reader sends none (UisParam.JeSnimacEnter switched off) has it matched
    // at every key released. A user without settings has a reader that
    // sends Enter.
    bool codesEndWithEnter() const;

    // The tab shown: the record's material rows open.
    void shown();
    // The tab left or the register closed: a row in edit is posted and, when
    // a row was stored meanwhile (costsChanged), the record's costs are
    // recalculated.
    void left(bool costsChanged);

    // A requisition fixed for issue (JeFixPotvrVyd) is not cancelled from the
    // register: the user is told and false.
    bool mayCancel(qlonglong requisition);

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::performed
