// What the section routines need of the main window: its progress bar and, per section, the
// editor widgets that section reads and writes. The main window implements it.
#pragma once

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class MaskEdit;
class RadioGroup;
struct RowGrid;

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

// The fields outside the row grid that sections 20 and 30 carry: the bases and phones in use and
// the two rate limits.
struct LinesAndReportsFields {
    QCheckBox& baz_sms1_CB;
    QCheckBox& baz_sms2_CB;
    QCheckBox& baz_sms3_CB;
    QCheckBox& baz_gprs1_CB;
    QCheckBox& baz_gprs2_CB;
    QCheckBox& baz_gprs3_CB;
    QCheckBox& baz_tel1_CB;
    QCheckBox& baz_tel2_CB;
    QCheckBox& baz_tel3_CB;
    MaskEdit& lim_a;
    MaskEdit& lim_ta;
    MaskEdit& lim_s;
    MaskEdit& lim_ts;
};

// The GPRS page's fields stored in section 40.
struct GprsPathFields {
    QLineEdit& apn_1;
    QLineEdit& apn_2;
    MaskEdit& local1_ip;
    MaskEdit& local2_ip;
    MaskEdit& dest1_ip;
    MaskEdit& dest2_ip;
    MaskEdit& dest3_ip;
    QComboBox& local_apn;
    QComboBox& dest1_apn;
    QComboBox& dest2_apn;
    QComboBox& dest3_apn;
    QComboBox& ilp_gprs;
    MaskEdit& okr_ping;
};

// The SMS page's fields and the PIN, stored in section 50.
struct SmsPathFields {
    MaskEdit& pbx_pin;
    MaskEdit& pbx1;
    MaskEdit& pbx2;
    MaskEdit& pbx3;
    MaskEdit& tl_1;
    MaskEdit& tl_2;
    MaskEdit& tl_3;
    QComboBox& pbxc; // editable
    QComboBox& ilp_sgm;
    QComboBox& typ_txt;
};

// The service page's fields stored in section 60.
struct ServiceFields {
    QCheckBox& w_tl_s1_CB;
    QCheckBox& w_tl_s2_CB;
    QCheckBox& w_tl_s3_CB;
    MaskEdit& tl_s1_ME;
    MaskEdit& tl_s2_ME;
    MaskEdit& tl_s3_ME;
    MaskEdit& ip_s1_ME;
    MaskEdit& ip_s2_ME;
    MaskEdit& ip_s3_ME;
};

class SectionForm
{
public:
    virtual QProgressBar& progressBar() = 0;
    virtual ObjectDataFields objectDataFields() = 0;

protected:
    ~SectionForm() = default;
};

// The whole editor as sections 20 to 60 reach it: the rows of lines and reports and the pages of
// the transmission paths and the service data.
class EditorSectionForm : public SectionForm
{
public:
    virtual RowGrid& rowGrid() = 0;
    virtual LinesAndReportsFields linesAndReportsFields() = 0;
    virtual GprsPathFields gprsPathFields() = 0;
    virtual SmsPathFields smsPathFields() = 0;
    virtual ServiceFields serviceFields() = 0;

protected:
    ~EditorSectionForm() = default;
};
