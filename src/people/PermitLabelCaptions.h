#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace core::db {
class Connection;
}

namespace people {

// The administrators' own captions of the first six heading labels of the
// work-permit value lists, kept in FormCaption under "frmCisPovolenkyHlas".
// The rows are made for language 1, all six at once, and read back for that
// language only (never a row another language left for the form).
class PermitLabelCaptions
{
public:
    static inline const QString formName = QStringLiteral("frmCisPovolenkyHlas");
    static constexpr int labelCount = 6;
    static constexpr int storedLanguage = 1;

    explicit PermitLabelCaptions(core::db::Connection &connection);

    // The stored caption of Label<number>; none when not renamed.
    std::optional<QString> caption(int number) const;
    // Renames Label<number> (1 to 6), making the six rows first when the form
    // has none; originals are the labels' captions now, in order.
    void rename(int number, const QString &caption, const QStringList &originals);

private:
    core::db::Connection &m_connection;
};

} // namespace people
