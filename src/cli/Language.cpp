/*
 * Replaces the texts filed under Cli with their Polish translations when the user's first
 * interface language is Polish; otherwise, or when the catalogue will not load, they stay as they
 * are.
 */
#include "cli/Language.h"

#include <QLocale>
#include <QTranslator>

#include "base/Messages.h"

extern const unsigned char qb7PolishCatalogue[];
extern const unsigned int qb7PolishCatalogueSize;

namespace
{
// The catalogue's context: every text of qb7's own.
constexpr const char* Context = "qb7";
} // namespace

bool speaksPolish(const QStringList& languages)
{
    // Only the first language counts: an empty list gives false, and so does one with English
    // before Polish.
    return !languages.isEmpty() && languages.first().startsWith(QLatin1String("pl"));
}

bool loadPolishCatalogue(QTranslator& translator)
{
    return translator.load(qb7PolishCatalogue, int(qb7PolishCatalogueSize));
}

void speakTheUsersLanguage()
{
    if (!speaksPolish(QLocale::system().uiLanguages())) return;
    QTranslator polish;
    if (!loadPolishCatalogue(polish)) return;
    translateTexts("Cli", [&polish](const QString& english) {
        return polish.translate(Context, english.toUtf8().constData());
    });
}
