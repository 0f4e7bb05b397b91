#pragma once
// The digital I/O, counter and interrupt page ("DIO/CTR Configuration"). The same controls
// serve the four modes; their labels, lists and states come from the model.

#include "viruveza/wizard/wiz_parameter_page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace doz::wizard {

class DioConfigModel;

class CWizDIOConfig : public CWizParameterPage {
    Q_OBJECT
public:
    explicit CWizDIOConfig(CMainWizard& sheet);

    QComboBox* Cmb_SubType;
    QLineEdit* Edt_CardIndex;
    QLineEdit* Edt_Port;
    QLabel* Lbl_Port;
    QComboBox* Cmb_NamedPort;
    QLabel* Lbl_NamedPort;
    QComboBox* Cmb_ChannelMode;
    QLabel* Lbl_ChannelMode;
    QLineEdit* Edt_Line;
    QLabel* Lbl_Line;
    QLineEdit* Edt_Value;
    QLabel* Lbl_Value;
    QCheckBox* Chk_ReadBack;
    QGroupBox* Grp_Interrupt;
    QComboBox* Cmb_Source;
    QLabel* Lbl_Source;
    QComboBox* Cmb_Method;
    QLabel* Lbl_Method;
    QCheckBox* Chk_ManualReset;
    QGroupBox* Grp_Cos;
    std::array<QGroupBox*, 2> Grp_CosPorts;
    // "CtrlA", "CtrlB", "CtrlC" of the first group, then of the second.
    std::array<QCheckBox*, 6> Chk_Cos;

protected:
    void showModel() override;

private:
    DioConfigModel& dioModel();
    QGroupBox* buildInterruptGroup();
    QGroupBox* buildCosGroup();
    // A list choice can change other lists and labels: the whole page is shown again.
    void showChoice(const EditOutcome& outcome);
    void Cmb_SubTypeChange(int position);
    void Cmb_NamedPortChange(int position);
    void Cmb_ChannelModeChange(int position);
    void Cmb_SourceChange(int position);
    void Cmb_MethodChange(int position);
    void Chk_ReadBackClick(bool checked);
    void Chk_ManualResetClick(bool checked);
    void Chk_CosClick(int box, bool checked);
    void Edt_CardIndexChange(const QString& text);
    void Edt_PortChange(const QString& text);
    void Edt_LineChange(const QString& text);
    void Edt_ValueChange(const QString& text);
};

} // namespace doz::wizard
