// qb7 speaks Polish where the user's language is Polish, English otherwise: its own texts (the
// catalogue's entries named Cli…) are translated once, as it starts, from the Polish catalogue
// built into it. The window's texts it quotes are Polish in both.
#pragma once

#include <QStringList>

class QTranslator;

// True for a list of the user's languages (QLocale::uiLanguages) that puts Polish first.
bool speaksPolish(const QStringList& languages);
// The Polish catalogue built into the program; false when it would not load.
bool loadPolishCatalogue(QTranslator& translator);
// Before the command says anything: the texts in the user's language.
void speakTheUsersLanguage();
