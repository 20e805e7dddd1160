#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace core::data {
class Dataset;
}

namespace ui::kit {

// One tab of a register, as declared by the register: what it is called, the
// user's right that enables it, the datasets it needs and how it is left.
struct RegisterTab
{
    QString name = {};             // component name ("TabSheet1")
    const char *caption = nullptr; // Czech caption, translated in the register's context
    QString right = {};            // UisParam flag that enables it ("tsDetail"); empty: always
    // Opened when the tab shows; closed again when a tab that resets shows, so
    // browsing the master moves no detail data.
    std::vector<core::data::Dataset *> datasets = {};
    // Open only while this tab (or another that lists them) shows.
    std::vector<core::data::Dataset *> whileShown = {};
    bool resets = false;      // showing it closes the other tabs' datasets
    bool holdsInsert = false; // cannot be left while the master inserts a record
    // Master fields outside the tab that the same right guards (read-only without it).
    QStringList guardedFields = {};
    // Runs when the tab is left and when the register closes on it (cleanup).
    std::function<void()> leaving = {};
};

} // namespace ui::kit
