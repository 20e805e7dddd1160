#pragma once

#include <QString>

namespace core::login {

// The fields of a `Uis` row the login works with.
struct UserRow
{
    int KODUIS = 0;
    QString JMENOUIS;
    QString CELEJMENO;
    QString HESLO; // a hash; clear text only in a database not yet upgraded
    int TypUIS = 0;
    bool Blokace = false;
    QString Domena;
};

} // namespace core::login
