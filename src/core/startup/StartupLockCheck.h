#pragma once

#include "core/app/Prompt.h"

#include <QCoreApplication>
#include <QString>

namespace core::startup {

// The start-up lock an administrator sets with the lock file (see
// core::login::ProgramLockFile):
// line 1 tells who locked the program and until when, line 2 the locking
// user's login name. Only that user, or whoever types the lock-override name,
// gets past it, after two warnings.
class StartupLockCheck
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct Result
    {
        bool proceed = true;
        QString lockOwner; // the locking user, when the override name was typed
    };

    // No lock file: proceed at once.
    static Result check(const QString &lockFile, const QString &overrideName, Prompt &prompt);
};

} // namespace core::startup
