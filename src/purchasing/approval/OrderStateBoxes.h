#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::approval {

// The check boxes "Ukončena" and "Odeslána" of the order form on the current
// order of TDMobj.fftObjH. Finishing is irreversible and one transaction:
// the material still on order released, the header finished by the user
// (the data module repeats the flag on the rows).
class OrderStateBoxes
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    // userName: the logged user's full name; multiPartner: the installation
    // that offers to finish the order's purchase request too.
    OrderStateBoxes(core::modules::TDMobj &dm, core::Prompt &prompt, QString userName,
                    bool multiPartner);

    // "Ukončena" ticked: true when the order is finished now.
    bool finish();
    // "Odeslána" ticked or unticked: the sender's name written or cleared.
    void markSent(bool sent);
    // UkoncitPozadavek: the question, then the request and its rows finished.
    void UkoncitPozadavek(qint64 request);

private:
    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
    QString m_userName;
    bool m_multiPartner;
};

} // namespace purchasing::approval
