#pragma once

#include <QString>
#include <QVariant>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace stock {

// "Kód" of an entry form picked from a store's stock levels: the store's
// active rows, per location while locations are kept. The shared dataset is
// filtered for the picker and unfiltered again after it.
class StockLevelPick
{
public:
    struct Row
    {
        QString code;
        QVariant price;
        QString location;
    };

    StockLevelPick(core::AppContext &context, core::ScreenRegistry &screens);

    // positiveOnly: per location, only the rows holding stock (an issue).
    // The picker stands on the line's material (and location).
    bool pick(const QString &store, bool locations, bool positiveOnly, const QVariant &code,
              const QVariant &location, Row &chosen);

private:
    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
};

} // namespace stock
