// Test stand-in for the main window as the section routines see it: every widget they read and
// write, made with the masks, items and defaults of the editor's pages, and a bare row grid.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QWidget>
#include <memory>

#include "editor/MaskEdit.h"
#include "editor/RadioGroup.h"
#include "editor/RowGrid.h"
#include "sections/SectionForm.h"

class FakeSectionForm : public EditorSectionForm
{
public:
    static constexpr const char* IpMask = "!999.999.999.999;1;_";
    static constexpr const char* EmptyIp = "   .   .   .   ";

    FakeSectionForm() { buildRowGrid(); }

    QProgressBar& progressBar() override { return bar; }
    ObjectDataFields objectDataFields() override
    {
        return {nob, szi, opc1_0, opc1_1, opc1_2, CFG1_RG, tw1_ME};
    }
    RowGrid& rowGrid() override { return grid; }
    LinesAndReportsFields linesAndReportsFields() override
    {
        return {baz_sms1_CB,  baz_sms2_CB, baz_sms3_CB, baz_gprs1_CB, baz_gprs2_CB,
                baz_gprs3_CB, baz_tel1_CB, baz_tel2_CB, baz_tel3_CB,  lim_a,
                lim_ta,       lim_s,       lim_ts};
    }
    GprsPathFields gprsPathFields() override
    {
        return {apn_1,     apn_2,     local1_ip, local2_ip, dest1_ip, dest2_ip, dest3_ip,
                local_apn, dest1_apn, dest2_apn, dest3_apn, ilp_gprs, okr_ping};
    }
    SmsPathFields smsPathFields() override
    {
        return {pbx_pin, pbx1, pbx2, pbx3, tl_1, tl_2, tl_3, pbxc, ilp_sgm, typ_txt};
    }
    ServiceFields serviceFields() override
    {
        return {w_tl_s1_CB, w_tl_s2_CB, w_tl_s3_CB, tl_s1_ME, tl_s2_ME,
                tl_s3_ME,   ip_s1_ME,   ip_s2_ME,   ip_s3_ME};
    }

    // Every widget below is made as its child; declared first, so it exists before them.
    QWidget root;
    QProgressBar& bar = *new QProgressBar(&root);
    RowGrid grid;

    MaskEdit& nob = masked("nob", "!0000;0;_", "");
    MaskEdit& szi = masked("szi", "00000;0;_", "24680");
    QCheckBox& opc1_0 = box("opc1_0", true);
    QCheckBox& opc1_1 = box("opc1_1", true);
    QCheckBox& opc1_2 = box("opc1_2", false);
    RadioGroup& CFG1_RG = radio("CFG1_RG", {"Terminal", "Centralka"}, 0);
    MaskEdit& tw1_ME = masked("tw1_ME", "!999;0;_", "0");

    QCheckBox& baz_sms1_CB = box("baz_sms1_CB");
    QCheckBox& baz_sms2_CB = box("baz_sms2_CB");
    QCheckBox& baz_sms3_CB = box("baz_sms3_CB");
    QCheckBox& baz_gprs1_CB = box("baz_gprs1_CB");
    QCheckBox& baz_gprs2_CB = box("baz_gprs2_CB");
    QCheckBox& baz_gprs3_CB = box("baz_gprs3_CB");
    QCheckBox& baz_tel1_CB = box("baz_tel1_CB");
    QCheckBox& baz_tel2_CB = box("baz_tel2_CB");
    QCheckBox& baz_tel3_CB = box("baz_tel3_CB");
    MaskEdit& lim_a = masked("lim_a", "!00;0;_", "00");
    MaskEdit& lim_ta = masked("lim_ta", "!00;0;_", "00");
    MaskEdit& lim_s = masked("lim_s", "!00;0;_", "00");
    MaskEdit& lim_ts = masked("lim_ts", "!00;0;_", "00");

    QLineEdit& apn_1 = edit("apn_1", 23, "internet");
    QLineEdit& apn_2 = edit("apn_2", 23, "m2m.alarm");
    MaskEdit& local1_ip = masked("local1_ip", IpMask, EmptyIp);
    MaskEdit& local2_ip = masked("local2_ip", IpMask, EmptyIp);
    MaskEdit& dest1_ip = masked("dest1_ip", IpMask, EmptyIp);
    MaskEdit& dest2_ip = masked("dest2_ip", IpMask, EmptyIp);
    MaskEdit& dest3_ip = masked("dest3_ip", IpMask, EmptyIp);
    QComboBox& local_apn = list("local_apn", numbers(0, 2), -1);
    QComboBox& dest1_apn = list("dest1_apn", numbers(0, 2), -1);
    QComboBox& dest2_apn = list("dest2_apn", numbers(0, 2), -1);
    QComboBox& dest3_apn = list("dest3_apn", numbers(0, 2), -1);
    QComboBox& ilp_gprs = list("ilp_gprs", numbers(3, 15), 2); // "5"
    MaskEdit& okr_ping = masked("okr_ping", "999;0; ", "12");

    QComboBox& pbxc =
        editableList("pbxc", {"48601000310", "48602951111", "48501200777"}, "48601000310");
    MaskEdit& pbx1 = masked("pbx1", "00000000000;0;_", "48000000000");
    MaskEdit& pbx2 = masked("pbx2", "00000000000;0;_", "48000000000");
    MaskEdit& pbx3 = masked("pbx3", "00000000000;0;_", "48000000000");
    MaskEdit& tl_1 = masked("tl_1", "00000000000;0;_", "48000000000");
    MaskEdit& tl_2 = masked("tl_2", "00000000000;0;_", "48000000000");
    MaskEdit& tl_3 = masked("tl_3", "00000000000;0;_", "48000000000");
    QComboBox& ilp_sgm = list("ilp_sgm", numbers(2, 5), 0);
    QComboBox& typ_txt = list("typ_txt", {"z numerem obiektu", "bez numeru obiektu"}, 0);
    MaskEdit& pbx_pin = masked("pbx_pin", "!0000;0;_", "");

    QCheckBox& w_tl_s1_CB = box("w_tl_s1_CB");
    QCheckBox& w_tl_s2_CB = box("w_tl_s2_CB");
    QCheckBox& w_tl_s3_CB = box("w_tl_s3_CB");
    MaskEdit& tl_s1_ME = masked("tl_s1_ME", "000000000;0;_", "");
    MaskEdit& tl_s2_ME = masked("tl_s2_ME", "000000000;0;_", "");
    MaskEdit& tl_s3_ME = masked("tl_s3_ME", "000000000;0;_", "");
    MaskEdit& ip_s1_ME = masked("ip_s1_ME", IpMask, EmptyIp);
    MaskEdit& ip_s2_ME = masked("ip_s2_ME", IpMask, EmptyIp);
    MaskEdit& ip_s3_ME = masked("ip_s3_ME", IpMask, EmptyIp);

private:
    static QStringList numbers(int first, int last)
    {
        QStringList out;
        for (int n = first; n <= last; ++n)
            out << QString::number(n);
        return out;
    }

    template <typename W> W& make(const QString& name)
    {
        auto* w = new W(&root);
        w->setObjectName(name);
        return *w;
    }

    MaskEdit& masked(const QString& name, const char* mask, const char* text)
    {
        auto* e = &make<MaskEdit>(name);
        e->setEditMask(QString::fromLatin1(mask));
        e->setText(QString::fromLatin1(text));
        return *e;
    }

    QLineEdit& edit(const QString& name, int maxLength, const char* text)
    {
        auto* e = &make<QLineEdit>(name);
        e->setMaxLength(maxLength);
        e->setText(QString::fromLatin1(text));
        return *e;
    }

    QCheckBox& box(const QString& name, bool checked = false)
    {
        auto* b = &make<QCheckBox>(name);
        b->setChecked(checked);
        return *b;
    }

    QComboBox& list(const QString& name, const QStringList& items, int index)
    {
        auto* c = &make<QComboBox>(name);
        c->addItems(items);
        c->setCurrentIndex(index);
        return *c;
    }

    QComboBox& editableList(const QString& name, const QStringList& items, const char* text)
    {
        QComboBox& c = list(name, items, 0);
        c.setEditable(true);
        c.setEditText(QString::fromLatin1(text));
        return c;
    }

    RadioGroup& radio(const QString& name, const QStringList& items, int index)
    {
        auto* g = &make<RadioGroup>(name);
        g->setItems(items);
        g->setItemIndex(index);
        return *g;
    }

    // Bare row controls with the row grid's masks, items and first texts.
    void buildRowGrid()
    {
        // Named by column and row ("DelayTime3", "PathFlags2.0.3" for group, number, row).
        for (int r = RowGrid::FirstRow; r <= RowGrid::LastRow; ++r) {
            const auto name = [r](const char* column) {
                return QString::fromLatin1(column) + QString::number(r);
            };
            grid.ActiveFlag[r] = &box(name("ActiveFlag"));
            grid.LevelChoice[r] = &editableList(name("LevelChoice"), numbers(0, 1), "0");
            grid.DelayTime[r] = &masked(name("DelayTime"), "!000;0; ", "020");
            grid.SecondTime[r] = &masked(name("SecondTime"), "!000;0; ", "000");
            grid.SubsystemNumber[r] = &editableList(name("SubsystemNumber"), numbers(0, 8), "0");
            grid.AlarmCode[r] = &masked(name("AlarmCode"), "AA;0;", "00");
            grid.RestoreCode[r] = &masked(name("RestoreCode"), "AA;0;", "00");
            for (int g = 0; g < RowGrid::PathGroups; ++g)
                for (int b = 0; b < RowGrid::PathNumbers; ++b)
                    grid.PathFlags[g][b][r] =
                        &box(QStringLiteral("PathFlags%1.%2.%3").arg(g).arg(b).arg(r));
        }
        for (int line = RowGrid::FirstRow; line <= RowGrid::LastLine; ++line) {
            grid.AlarmText[line - 1] = &edit(QStringLiteral("AlarmText%1").arg(line), 32, "");
            grid.RestoreText[line - 1] = &edit(QStringLiteral("RestoreText%1").arg(line), 32, "");
        }
    }
};
