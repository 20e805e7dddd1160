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
    KindRequiredFields(core::data::DataModules &modules, core::Prompt &prompt);

    // True when the current record of TDM::fftUdrzbyAll meets every rule of
    // its kind.
    bool KontrolaPovUdaju();

    // "Zadejte 'caption' !", a quote inside the caption doubled.
    static QString message(const QString &caption);

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry::checks
