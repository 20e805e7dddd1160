#pragma once

#include "app/DataLayer.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/WindowHost.h"
#include "ui/filters/FilterServices.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace bench {

// The desktop program as a user meets it, for screen benchmarks: a database
// file with every table of the schema, an administrator logged in, the data
// modules of every area and the main window with every screen the program
// registers, offscreen. seed runs on the file (through the SQLite C API)
// after the tables are made and before the program opens its data; reopen,
// when given, names the database the program then opens instead of the
// file (the file's rows copied to PostgreSQL, say).
class ScreenProgram
{
public:
    explicit ScreenProgram(
        const std::function<void(const QString &file)> &seed = {},
        const std::function<core::db::ConnectionParams(const QString &file)> &reopen = {});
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

    // openRegister for a case: the window as W, or null with the case
    // skipped with failure.
    template<typename W = QWidget>
    W *openRegister(benchmark::State &state, const QString &menuItem,
                    const char *failure = "the register did not open")
    {
        W *window = nullptr;
        if constexpr (std::is_same_v<W, QWidget>)
            window = openRegister(menuItem);
        else
            window = qobject_cast<W *>(openRegister(menuItem));
        if (!window)
            state.SkipWithError(failure);
        return window;
    }

    // Triggers a main-menu item whose register is a modal window and runs use
    // on the window while it shows; the window is closed afterwards. False
    // when no such window showed.
    template<typename W>
    bool withModalRegister(const QString &menuItem, const std::function<void(W &)> &use)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto *window = qobject_cast<W *>(QApplication::activeModalWidget());
            if (!window)
                return;
            shown = true;
            use(*window);
            window->close();
        });
        m_window->menuAction(menuItem)->trigger();
        return shown;
    }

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

// The one program of a benchmark executable, made with seed on first use and
// freed by runScreenBenchmarks while the application still exists (its
// windows cannot outlive the application).
ScreenProgram &sharedProgram(const std::function<void(const QString &file)> &seed);

// Runs free when runScreenBenchmarks is done, while the application still
// exists: for a program of the executable's own beside the shared one.
void freeBeforeApplicationEnds(std::function<void()> free);

// The main of a screen benchmark: offscreen Qt without the platform's notes
// on what it cannot do, prepare (seeding, timed into the context as
// "seconds_to_prepare"), then the benchmarks.
int runScreenBenchmarks(int argc, char **argv, const std::function<void()> &prepare);

// Paints a shown window now, as the screen would: pending events processed,
// then the window drawn.
void paintNow(QWidget &window);

// The rounds of a register's first screenful: before each, untimed, every
// register closed and its cursor closed; timed, the menu item triggered, the
// window as W brought to its list (show, when given) and painted. False, the
// case skipped with failure, when the register did not open.
template<typename W = QWidget>
bool timeRegisterFirstScreenful(ScreenProgram &p, benchmark::State &state, const QString &menuItem,
                                core::data::Dataset &cursor,
                                const char *failure = "the register did not open",
                                const std::function<void(W &)> &show = {})
{
    for (auto _ : state) {
        state.PauseTiming();
        p.window().windowHost().closeRegisters();
        QApplication::processEvents();
        cursor.close();
        state.ResumeTiming();
        W *window = p.openRegister<W>(state, menuItem, failure);
        if (!window)
            return false;
        if (show)
            show(*window);
        paintNow(*window);
    }
    return true;
}

// The same for a register that is a modal window: before each round, untimed,
// its cursor closed; timed, the menu item triggered, the window brought to
// its list (show, when given) and painted, then closed. False, the case
// skipped, when the window did not show.
template<typename W>
bool timeModalFirstScreenful(ScreenProgram &p, benchmark::State &state, const QString &menuItem,
                             core::data::Dataset &cursor, const std::function<void(W &)> &show = {})
{
    for (auto _ : state) {
        state.PauseTiming();
        cursor.close();
        state.ResumeTiming();
        if (!p.withModalRegister<W>(menuItem, [&show](W &window) {
                if (show)
                    show(window);
                paintNow(window);
            })) {
            state.SkipWithError("the register did not open");
            return false;
        }
    }
    return true;
}

} // namespace bench
