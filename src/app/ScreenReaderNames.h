// The window's controls as a screen reader names them: every field by the name its caption gives
// (model/FieldCaptions.h: what stands beside it on its page, a row field by its row and column),
// with the unit its page shows beside it as its description; the section tree by its own name.
// The picture buttons are named by their hints where they are made.
#pragma once

class FieldBindings;
class SectionForm;
class QWidget;

// From now on a list is heard by its accessible name, its item as its value; before any list is
// made, since a list's interface is made once.
void hearListsByTheirNames();
void nameForScreenReaders(SectionForm& form, const FieldBindings& bound, QWidget& tree);
