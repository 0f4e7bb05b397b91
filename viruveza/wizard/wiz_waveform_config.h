#pragma once
// The E465 waveform page ("DAQ-E465 Waveform"): the common controls above two group boxes,
// "Group A" (or "Group AB") and "Group B", that hold the same controls for each group.

#include "viruveza/wizard/waveform_model.h"
#include "viruveza/wizard/wiz_parameter_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace doz::wizard {

class CWizWaveformConfig : public CWizParameterPage {
    Q_OBJECT
public:
    explicit CWizWaveformConfig(CMainWizard& sheet);

    QLineEdit* Edt_CardIndex;
    QComboBox* Cmb_ClockSource;
    QComboBox* Cmb_RunningGroup;
    QComboBox* Cmb_DataLoading;
    QCheckBox* Chk_DoubleBuffer;
    QPushButton* Btn_ChannelsSetting;

    QGroupBox* Grp_GroupA;
    QComboBox* Cmb_ConversionSourceA;
    QComboBox* Cmb_DataFormatA;
    QLineEdit* Edt_UpdateIntervalA;
    QLineEdit* Edt_IterationA;
    QLineEdit* Edt_UpdateCountA;
    QCheckBox* Chk_DefiniteA;
    QPushButton* Btn_AdvancedA;

    QGroupBox* Grp_GroupB;
    QComboBox* Cmb_ConversionSourceB;
    QComboBox* Cmb_DataFormatB;
    QLineEdit* Edt_UpdateIntervalB;
    QLineEdit* Edt_IterationB;
    QLineEdit* Edt_UpdateCountB;
    QCheckBox* Chk_DefiniteB;
    QPushButton* Btn_AdvancedB;

protected:
    void showModel() override;

private:
    // The controls of one group box.
    struct GroupControls {
        QGroupBox* box;
        QComboBox* conversionSource;
        QComboBox* dataFormat;
        QLineEdit* updateInterval;
        QLineEdit* iteration;
        QLineEdit* updateCount;
        QCheckBox* definite;
        QPushButton* advanced;
    };

    WaveformModel& waveformModel();
    GroupControls buildGroup(WaveformGroup group);
    GroupControls groupControls(WaveformGroup group) const;
    void showGroup(WaveformGroup group);
    // A choice that may change titles, lists and states: everything shown again, then the
    // outcome (message, beep) carried out.
    void showChoice(const EditOutcome& outcome);

    void Edt_CardIndexChange(const QString& text);
    void Cmb_ClockSourceChange(int position);
    void Cmb_RunningGroupChange(int position);
    void Cmb_DataLoadingChange(int position);
    void Chk_DoubleBufferClick(bool checked);
    void Btn_ChannelsSettingClick();
    void Cmb_ConversionSourceChange(WaveformGroup group, int position);
    void Cmb_DataFormatChange(WaveformGroup group, int position);
    void Edt_UpdateIntervalChange(WaveformGroup group, const QString& text);
    void Edt_IterationChange(WaveformGroup group, const QString& text);
    void Edt_UpdateCountChange(WaveformGroup group, const QString& text);
    void Chk_DefiniteClick(WaveformGroup group, bool checked);
    void Btn_AdvancedClick(WaveformGroup group);
};

} // namespace doz::wizard
