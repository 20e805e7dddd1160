#pragma once

#include <QByteArray>
#include <QString>

namespace core::db {
class Connection;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

// The issuer's signature of a printed order (the issuer-signature
// installation): the user-parameter view (TDMobj.tblUisParam) stands on the
// user whose full name is the order's KdoVyst, case aside, so its picture
// Podpis prints; without such a user the view holds no row and nothing prints.
class IssuerSignature
{
public:
    explicit IssuerSignature(core::modules::TDMobj &dm);

    // PripravPodpisVyst: for the current order of fftObjH; false when no
    // user has the issuer's name.
    bool PripravPodpisVyst();
    // UvolniPodpisVyst: the view closed and its range lifted.
    void UvolniPodpisVyst();

    // The user whose full name is the issuer's, case aside; 0 for none.
    static int userOf(const core::db::Connection &connection, const QString &issuer);
    // That user's picture UisParam.Podpis; empty for none.
    static QByteArray pictureOf(const core::db::Connection &connection, const QString &issuer);

private:
    core::modules::TDMobj &m_dm;
};

} // namespace purchasing::orders
