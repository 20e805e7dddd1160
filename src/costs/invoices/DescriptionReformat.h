#pragma once

#include "costs/invoices/CommandProgress.h"

#include <QVariantList>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace costs::invoices {

// "Přeformátování": the description of every invoice the list shows, in its
// order, and of each of its rows re-sized by the caller's rule, in one
// transaction; the progress shows the share of invoices done.
class DescriptionReformat
{
public:
    // A description as it is to be stored; an empty one stays empty.
    using Resize = std::function<QString(const QString &text)>;

    DescriptionReformat(core::db::Connection &connection, core::Prompt &prompt,
                        CommandProgress &progress);

    // Answers whether the descriptions were written.
    bool run(const QVariantList &invoices, const Resize &resize);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    CommandProgress &m_progress;
};

} // namespace costs::invoices
