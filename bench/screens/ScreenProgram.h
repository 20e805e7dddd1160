#pragma once

#include "app/DataLayer.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/db/Connection.h"
#include "shell/forms/TfrmMain.h"
#include "ui/filters/FilterServices.h"

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace bench {

// The desktop program as a user meets it, for screen benchmarks: a database
// file with every table of the schema, an administrator logged in, the data
// modules of every area and the main window with every screen the program
// registers, offscreen. seed runs on the file (through the SQLite C API)
// after the tables are made and before the program opens its data.
class ScreenProgram
{
public:
    explicit ScreenProgram(const std::function<void(const QString &file)> &seed = {});
    ~ScreenProgram();
    ScreenProgram(const ScreenProgram &) = delete;
    ScreenProgram &operator=(const ScreenProgram &) = delete;

    const QString &file() const { return m_file; }
    core::db::Connection &connection() { return m_connection; }
    core::AppContext &context() { return *m_context; }
    shell::TfrmMain &window() { return *m_window; }
    core::ScriptedPrompt &prompt() { return m_prompt; }
    template<typename M>
    M &module() const
    {
        return m_data->modules.get<M>();
    }

    // Opens the register of a main-menu item as the user does (the item
    // triggered) and answers its window; null when it did not open.
    QWidget *openRegister(const QString &menuItem);

private:
    QTemporaryDir m_folder;
    QString m_file;
    core::db::Connection m_connection;
    core::FixedClock m_clock{QDateTime(QDate(2025, 1, 3), QTime(8, 0))};
    core::ScriptedPrompt m_prompt;
    core::Texts m_texts;
    std::unique_ptr<QSettings> m_registry;
    std::unique_ptr<core::AppContext> m_context;
    ui::filters::FilterServices m_filterServices;
    std::unique_ptr<app::DataLayer> m_data;
    std::unique_ptr<shell::TfrmMain> m_window;
};

// The main of a screen benchmark: offscreen Qt without the platform's notes
// on what it cannot do, prepare (seeding, timed into the context as
// "seconds_to_prepare"), then the benchmarks; finish runs while the
// application still exists (a program whose windows must go before it).
int runScreenBenchmarks(int argc, char **argv, const std::function<void()> &prepare,
                        const std::function<void()> &finish = {});

// Paints a shown window now, as the screen would: pending events processed,
// then the window drawn.
void paintNow(QWidget &window);

} // namespace bench
