#pragma once

#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::modules {
class TDM;
}

namespace core::modules::tdm2 {

// The two refusals every row of a maintenance record meets: the record's lock
// and the logged user's right to the maintenance kind.
class RecordGuards
{
public:
    RecordGuards(TDM &main, Prompt &prompt);

    // DM.fftUdrzbyAll's record is locked: "Věta je zamčená. Nelze provést!".
    void checkRecordLock() const;
    // No right to kind: "Nemáte přiděleno právo na tento druh údržby!".
    void checkKindRight(const QString &kind) const;
    // Both, for the kind of DM.fftUdrzbyAll's record.
    void checkRecord() const;

    // The message, then the row's pending changes are dropped and the
    // running rule ends silently.
    [[noreturn]] static void refuseAndCancel(Prompt &prompt, data::Dataset &row,
                                             const QString &text);

private:
    TDM &m_main;
    Prompt &m_prompt;
};

} // namespace core::modules::tdm2
