#include "core/login/TdtmLogin.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/login/UserAccounts.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace core::login {

namespace {

class MainWindowTexts
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static QString usersTableUnavailable()
    {
        return tr("Nelze otevřít tabulku uživatelů !", "strSErrAccesUIS");
    }
    static QString userNotFound()
    {
        return tr("Zadaný uživatel nenalezen v tabulce uživatelů !", "strSErrAccesNoUIS");
    }
};

} // namespace

TdtmLogin::TdtmLogin(db::Connection &connection, Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

std::unique_ptr<TAcces> TdtmLogin::CreateAccesObject(const QString &loginName,
                                                     const QString &aliasName, quint8 protocol,
                                                     const QString &serverName)
{
    std::optional<UserRow> row;
    try {
        row = UserAccounts(m_connection).findByName(loginName);
    } catch (const db::DbError &) {
        m_prompt.error(MainWindowTexts::usersTableUnavailable());
        return nullptr;
    }
    if (!row) {
        m_prompt.error(MainWindowTexts::userNotFound());
        return nullptr;
    }
    return std::make_unique<TAcces>(row->KODUIS, row->TypUIS, row->HESLO, aliasName, serverName,
                                    protocol);
}

void TdtmLogin::CreateUISTable(std::vector<UserListEntry> &list) const
{
    for (const UserRow &row : UserAccounts(m_connection).all())
        list.push_back({row.KODUIS, row.JMENOUIS});
    list.push_back({-1, u"Automat"_s});
}

QString TdtmLogin::NazevCalc(int typUis)
{
    switch (typUis) {
    case 1: return u"Admin"_s;
    case 2: return u"Headman"_s;
    case 3: return u"Serviceman"_s;
    default: break;
    }
    if (typUis >= 4 && typUis <= 10)
        return u"Other"_s + QString::number(typUis - 3);
    return {};
}

} // namespace core::login
