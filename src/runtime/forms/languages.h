#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The program's texts, and Qt's own (buttons of message boxes, the text box's menu shortcuts), in
// the user's language. The first of the locale's user-interface languages that the program has
// a translation for wins, and Qt's translation of that same language comes with it; with none,
// every text stays English, Qt's too, so that a window never mixes two languages. The C
// library's reasons in messages follow the same language (setMessageLanguage), and a
// right-to-left language mirrors the windows.
//
// With ZORV_PSEUDO_LOCALE=1 in the environment every text is lengthened and bracketed instead
// (pseudolocale.h), so that a text left untranslated or a caption that does not fit shows.
//
// Returns the language chosen ("de_DE", "pt_BR"), or an empty string when the texts stay English.
QString installTranslations(const QLocale &locale);
QString installTranslations(const QLocale &locale, const QString &folder); // tests

// The language that installTranslations chose ("de_DE", "pt_BR", "pseudo"), or an empty string
// when the texts are English.
QString interfaceLanguage();

// The names of a data file's copies in a language, most specific first: for "about/ZORV" and
// ".ABT" in "de_DE", "about/ZORV_de_DE.ABT" and "about/ZORV_de.ABT"; none for English.
QStringList localNames(const QString &stem, const QString &suffix,
                       const QString &language = interfaceLanguage());

// Back to the untranslated texts, left to right; for tests that switch languages.
void removeTranslations();

// The folder of the program's .qm files: beside the executable (the build tree) or in the
// installed data folder; empty when neither has one.
QString translationsFolder();

// Every language the program has a translation for in a folder, by the names of its .qm files.
QStringList availableLanguages(const QString &folder);
