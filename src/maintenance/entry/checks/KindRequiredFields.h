#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry::checks {

// KontrolaPovUdaju: the fields an administrator requires for the record's
// maintenance kind (`PovUdajeDrUdr`), judged by the rule's `DataType` on
// `admin::users::RequiredFields`. The first one left empty is named with
// IDS_269; a rule naming a field the record lacks is skipped and logged, a
// type the rules form does not offer never blocks.
class KindRequiredFields
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    // How a missing memo rule is told: by its caption as any other rule (the
    // entry and the register), or as the missing note (the work panel's end).
    enum class Memo { ByCaption, AsNote };
    KindRequiredFields(core::data::DataModules &modules, core::Prompt &prompt,
                       Memo memo = Memo::ByCaption);

    // True when the current record of TDM::fftUdrzbyAll meets every rule of
    // its kind.
    bool KontrolaPovUdaju();

    // "Zadejte 'caption' !", a quote inside the caption doubled.
    static QString message(const QString &caption);

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    Memo m_memo;
};

} // namespace maintenance::entry::checks
