// SPDX-License-Identifier: GPL-3.0-or-later
// Writes Chordlet's Rime schemas into a folder, from the article window's chord table:
//   chordlet_rime_schemas FOLDER
#include "chords/chordkeyboard.h"
#include "ime/logic/schemas.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: chordlet_rime_schemas FOLDER\n", stderr);
        return 2;
    }
    const ime::SchemaSet schemas
        = ime::chordletSchemas(chords::ChordKeyboard::withPunctuationKeys());
    if (!schemas.error.isEmpty()) {
        std::fprintf(stderr, "chordlet_rime_schemas: %s\n", qPrintable(schemas.error));
        return 1;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "chordlet_rime_schemas: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const ime::SchemaFile& schema : schemas.files) {
        const platform::SaveResult saved
            = platform::replaceFile(folder.filePath(schema.fileName()), schema.text.toUtf8());
        if (!saved.ok()) {
            std::fprintf(stderr, "chordlet_rime_schemas: %s\n", qPrintable(saved.error));
            return 1;
        }
    }
    return 0;
}
