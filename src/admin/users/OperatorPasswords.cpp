/*
 * Sets, changes and checks the HESLO field of operator rows. A password reaches the field by two
 * ways: the dialog, which asks and then posts, and a handler that hashes text typed straight into
 * the row just before it is posted. Both go through the same cut and hash, and checking applies
 * the same cut.
 */
#include "admin/users/OperatorPasswords.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/DatasetEvents.h"

using namespace Qt::StringLiterals;

namespace admin::users {

OperatorPasswords::OperatorPasswords(core::Prompt &prompt, AskSecret ask,
                                     const core::login::PasswordHash &hasher)
    : m_prompt(prompt)
    , m_ask(std::move(ask))
    , m_hasher(hasher)
{
}

QString OperatorPasswords::stored(const QString &typed) const
{
    // The cut comes before the hash, so abcdefghijkl is stored as the hash of abcdefghij. An empty
    // password is not hashed, because an empty field is what marks an operator without a password.
    const QString password = typed.left(maxLength);
    return password.isEmpty() ? QString() : m_hasher.hash(password);
}

bool OperatorPasswords::matches(const QString &typed, const QString &stored)
{
    // Without the same cut, a user who typed twelve characters when setting the password would
    // fail with those same twelve here.
    return core::login::PasswordHash::verify(typed.left(maxLength), stored);
}

void OperatorPasswords::store(core::data::Dataset &operators, const QString &password) const
{
    operators.edit();
    operators.field(u"HESLO"_s).setValue(stored(password));
    operators.post();
}

void OperatorPasswords::setOrChange(core::data::Dataset &operators) const
{
    if (!operators.isActive() || operators.isEmpty())
        return;
    const QString current = operators.field(u"HESLO"_s).asString();
    // The old password is asked for only when one is stored.
    if (!current.isEmpty()) {
        const std::optional<QString> old =
            m_ask(tr("Zadejte původní heslo"), tr("Původní HESLO : "));
        if (!old)
            return;
        if (!matches(*old, current)) {
            m_prompt.warning(tr("Nesprávné heslo! Nelze změnit."));
            return;
        }
        const std::optional<QString> fresh = m_ask(tr("Zadejte nové heslo"), tr("Nové HESLO : "));
        if (!fresh)
            return;
        // An empty answer is not a cancel: it clears the field, and the next call then takes the
        // way of a first password.
        store(operators, *fresh);
        m_prompt.message(tr("Heslo změněno!"));
        return;
    }
    const std::optional<QString> password = m_ask(tr("Zadejte heslo"), tr("HESLO : "));
    if (!password)
        return;
    store(operators, *password);
    m_prompt.message(tr("Heslo nastaveno!"));
}

void OperatorPasswords::hashTypedOnPost(core::data::Dataset &operators) const
{
    // The handler keeps a pointer to this object, which must therefore live as long as the dataset
    // can post.
    operators.events.beforePost += [this](core::data::Dataset &row) {
        core::data::Field &password = row.field(u"HESLO"_s);
        const QString text = password.asString();
        // The field also holds a hash when some other column was edited; hashing that again would
        // make the password stop matching.
        if (!text.isEmpty() && !core::login::PasswordHash::isHash(text))
            password.setValue(stored(text));
    };
}

} // namespace admin::users
