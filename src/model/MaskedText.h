// What a masked field shows once the program has set a text into it, without the field: the
// characters laid into the mask's positions as the editor's masked edit lays them, read back in
// the fixed form the codecs take.
#pragma once

#include <QString>

#include "model/DelphiMask.h"

namespace model
{

// The positions after the text was set: literals, the blank in empty input positions.
QString laidIntoMask(const DelphiMask& mask, const QString& text);
// The fixed form of laid positions: blanks as spaces, literals only where the mask saves them,
// trimmed where it does not.
QString fixedForm(const DelphiMask& mask, const QString& positions);
// The positions after the program set the text into the field: a text already in the fixed form
// keeps its positions (a space there is an empty one), any other is laid in from the left.
QString setIntoMask(const DelphiMask& mask, const QString& text);
// Both: the fixed form a masked field gives for a text set into it.
QString maskedText(const DelphiMask& mask, const QString& text);
// Every required position of the laid positions filled, as the field's completeness test has it.
bool isComplete(const DelphiMask& mask, const QString& positions);
// How many positions of the mask take input.
qsizetype inputPositions(const DelphiMask& mask);

} // namespace model
