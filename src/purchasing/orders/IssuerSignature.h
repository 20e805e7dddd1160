#pragma once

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

private:
    core::modules::TDMobj &m_dm;
};

} // namespace purchasing::orders
