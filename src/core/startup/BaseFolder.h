#pragma once

#include <QString>

namespace core::startup {

// The folder every file path of the program starts from ("Gridy" lives in it).
// It is the program's own folder, unless the program was copied there by the
// launcher: when the program folder lies under the local program root and holds
// "Fetchlet.log", that file's last line, if not empty, is the base folder,
// taken unchanged (the launcher writes it with its trailing separator).
// The result always ends with a separator when it is the program folder.
QString baseFolderFor(const QString &programFolder, const QString &localProgramRoot);

// Where the working files ("Gridy": Upgrade.log, the lock file, Login.log) go:
// the base folder when "Gridy" can be created and written there, otherwise
// (an installed program) the user's writable data folder. Ends with a separator.
QString workingFolderFor(const QString &baseFolder, const QString &userDataFolder);

// The last line of a text file in code page 1250 (a final line break does not
// start another line); empty when the file cannot be read.
QString lastLineOf(const QString &filePath);

} // namespace core::startup
