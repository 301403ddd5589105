// SPDX-License-Identifier: GPL-3.0-or-later
// Writes Chordlet's Rime schemas into a folder, from the article window's chord table, in one
// form: with the plugin's processor (plugin) or with Rime's chord_composer (chord_composer).
//   chordlet_rime_schemas plugin|chord_composer FOLDER
#include "chords/chordkeyboard.h"
#include "ime/logic/schemas.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

// The exit status is 2 for wrong usage, 1 when the schemas cannot be made or written, and 0 when
// every file is written.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString form = arguments.value(1);
    // value(1) yields an empty string when the argument is absent, so `form` can be read before
    // the count is checked. Exactly two arguments must follow the program name.
    if (arguments.size() != 3
        || (form != QLatin1String("plugin") && form != QLatin1String("chord_composer"))) {
        std::fputs("usage: chordlet_rime_schemas plugin|chord_composer FOLDER\n", stderr);
        return 2;
    }
    // The schemas come from the chord keyboard that includes the punctuation keys. Only the exact
    // words "plugin" or "chord_composer" reach this point.
    const ime::SchemaSet schemas = ime::chordletSchemas(
        chords::ChordKeyboard::withPunctuationKeys(),
        form == QLatin1String("plugin") ? ime::SchemaForm::Plugin : ime::SchemaForm::ChordComposer);
    if (!schemas.ok()) {
        std::fprintf(stderr, "chordlet_rime_schemas: %s\n", qPrintable(schemas.message()));
        return 1;
    }
    const QDir folder(arguments.at(2));
    // mkpath(".") creates the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "chordlet_rime_schemas: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    // Files are written in order, and the first failure stops the run. Files already written stay
    // in the folder.
    for (const ime::SchemaFile& schema : schemas.value()) {
        const platform::SaveResult saved
            = platform::replaceFile(folder.filePath(schema.fileName()), schema.text.toUtf8());
        if (!saved.ok()) {
            std::fprintf(stderr, "chordlet_rime_schemas: %s\n", qPrintable(saved.message()));
            return 1;
        }
    }
    return 0;
}
