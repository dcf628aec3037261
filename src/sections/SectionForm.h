// What the section routines need of the main window: its progress bar and, per section, the
// editor widgets that section reads and writes. The main window implements it.
#pragma once

class QCheckBox;
class QProgressBar;
class MaskEdit;
class RadioGroup;

// The object-data fields stored in section 10.
struct ObjectDataFields {
    MaskEdit& nob;
    MaskEdit& szi;
    QCheckBox& opc1_0;
    QCheckBox& opc1_1;
    QCheckBox& opc1_2;
    RadioGroup& CFG1_RG;
    MaskEdit& tw1_ME;
};

class SectionForm
{
public:
    virtual QProgressBar& progressBar() = 0;
    virtual ObjectDataFields objectDataFields() = 0;

protected:
    ~SectionForm() = default;
};
