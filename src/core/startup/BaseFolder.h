#pragma once

#include <QString>

class QSettings;

namespace core::startup {

// The folder every file path of the program starts from ("Gridy" lives in it).
// It is the program's own folder, unless the program was copied there by the
// launcher: when the program folder lies under the local program root and holds
// "Fetchlet.log", that file's last line, if not empty, is the base folder,
// taken unchanged (the launcher writes it with its trailing separator).
// The result always ends with a separator when it is the program folder.
QString baseFolderFor(const QString &programFolder, const QString &localProgramRoot);

// The local program root the launcher copies programs under, from the settings.
QString localProgramRoot(const QSettings &registry);
// The base folder of the running program.
QString programBaseFolder(const QSettings &registry);

// The last line of a text file in code page 1250 (a final line break does not
// start another line); empty when the file cannot be read.
QString lastLineOf(const QString &filePath);

} // namespace core::startup
