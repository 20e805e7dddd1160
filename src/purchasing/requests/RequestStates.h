#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::requests {

// The state flags and the expected date of the current purchase request
// (TDMobj.fftPozadH): each change is asked first, then written to the header
// and, for the flags rows carry and the expected date, to every row of the
// request, in one transaction.
class RequestStates
{
    Q_DECLARE_TR_FUNCTIONS(TfrmPozadavky)

public:
    enum class State { Processed, PobjIssued, Ordered, Finished };

    // mayEdit: the user holds Rights.EditEWO.
    RequestStates(core::modules::TDMobj &dm, core::Prompt &prompt, bool mayEdit);

    // A press on the state's box: set when clear, cleared when set. False
    // when refused or not confirmed; nothing is changed then.
    bool toggle(State state, const QDate &today);
    // The header's expected date to the header and every row; a null date
    // clears them all.
    bool setExpectedDate(const QDate &date);

    static QString flagField(State state);
    static QString dateField(State state);

private:
    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
    bool m_mayEdit;
};

} // namespace purchasing::requests
