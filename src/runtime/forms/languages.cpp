/*
 * Installs the translators for the program's own texts and for Qt's, owns them in a static list so
 * they can be taken out again, and records the chosen language for interfaceLanguage and
 * localNames. installTranslations first removes whatever was installed, then loads the program's
 * own .qm file. Qt's translation follows only when that load succeeds. It then sets the language
 * of system messages and the layout direction to match.
 */
#include "languages.h"

#include "datafiles.h"
#include "error.h"
#include "pseudolocale.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
// QCoreApplication keeps only a pointer to each installed translator, so the translators must stay
// alive here until removeTranslations takes them out.
std::vector<std::unique_ptr<QTranslator>> &installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void install(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
}

const QString prefix = QStringLiteral("zorv_");

QString &chosenLanguage() {
    static QString language;
    return language;
}

// Only windows have a direction: the command line's answers are translated without them.
void setLayoutDirection(Qt::LayoutDirection direction) {
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(direction);
}
} // namespace

QString translationsFolder() {
    for (const QString &folder : dataFolders()) {
        const QDir translations(QDir(folder).filePath(QStringLiteral("translations")));
        if (translations.exists())
            return translations.path();
    }
    return {};
}

QStringList availableLanguages(const QString &folder) {
    QStringList languages;
    if (folder.isEmpty())
        return languages;
    // For "zorv_de_DE.qm", mid() drops the prefix and chopped(3) drops ".qm", giving "de_DE";
    // QDir::Name keeps the result sorted.
    for (const QString &file :
         QDir(folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages.append(file.mid(prefix.size()).chopped(3));
    return languages;
}

QString installTranslations(const QLocale &locale) {
    return installTranslations(locale, translationsFolder());
}

QString installTranslations(const QLocale &locale, const QString &folder) {
    // Removing first means a second call never stacks two languages' translators.
    removeTranslations();
    if (qEnvironmentVariable("ZORV_PSEUDO_LOCALE") == u"1") {
        install(std::make_unique<PseudoTranslator>());
        chosenLanguage() = QStringLiteral("pseudo");
        return chosenLanguage();
    }
    auto own = std::make_unique<QTranslator>();
    // On failure nothing stays installed and the chosen language stays empty, as
    // removeTranslations left it, so every text stays English.
    if (folder.isEmpty() || !own->load(locale, QStringLiteral("zorv"), QStringLiteral("_"), folder))
        return {};
    // The language of the file actually loaded, not the locale's, picks Qt's translation, the
    // message language and the direction.
    const QString language = own->language();
    install(std::move(own));
    auto qt = std::make_unique<QTranslator>();
    // Qt has no translation of its own for some languages (Hindi): its few texts stay English.
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
    setMessageLanguage(language);
    setLayoutDirection(QLocale(language).textDirection());
    chosenLanguage() = language;
    return language;
}

void removeTranslations() {
    for (const auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    chosenLanguage().clear();
    setMessageLanguage({});
    setLayoutDirection(Qt::LeftToRight);
}

QString interfaceLanguage() {
    return chosenLanguage();
}

QStringList localNames(const QString &stem, const QString &suffix, const QString &language) {
    QStringList names;
    if (language.isEmpty())
        return names;
    // For "de_DE" this gives the "_de_DE" name, then the "_de" one; a language without '_' gives
    // only one name.
    names.append(stem + u'_' + language + suffix);
    if (language.contains(u'_'))
        names.append(stem + u'_' + language.section(u'_', 0, 0) + suffix);
    return names;
}
