#pragma once

#include "ScreenFixture.h"

#include <QDateTime>

#include <functional>

namespace core::data {
class TableDataset;
}

namespace peopletest {

// The print dialog answered with a period to the minute, in the date-time
// edits it shows for the prints over timed rows.
std::function<void(QWidget &)> momentsAnswer(const QDateTime &from, const QDateTime &to);

// The program with its workers: the screens of the workers area opened as a
// user opens them, over workers, professions and teams of a small plant.
class PeopleTest : public apptest::ScreenTest
{
protected:
    void SetUp() override;

    void addWorker(int number, const QString &surname, const QString &name, bool inactive = false,
                   const QVariantMap &more = {});
    core::data::TableDataset &workers();
    QVariant stored(const QString &table, const QString &field, const QString &where,
                    const QVariantList &values);
    // A second user of role 3 logged in instead of the administrator.
    void loginAsUser(int osCis = 0);
    // Runs use on the modal screen of type T that the next event loop shows;
    // an error inside is a failure, not an unwinding through the dialog.
    template<typename T>
    static void onModal(const std::function<void(T &)> &use)
    {
        whenModalShows([use](QWidget &modal) {
            auto *screen = qobject_cast<T *>(&modal);
            ASSERT_TRUE(screen) << modal.metaObject()->className();
            try {
                use(*screen);
            } catch (const std::exception &error) {
                ADD_FAILURE() << error.what();
            }
        });
    }
};

} // namespace peopletest
