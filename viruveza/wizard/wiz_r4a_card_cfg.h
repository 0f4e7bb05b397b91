/*
 * Declares a wizard page that holds each control as a public member pointer, reacts to edits
 * through private handlers named after those controls, and writes the model's state back into the
 * controls through its showModel override. The handlers reach the page model as R4aCardCfgModel
 * through cfg().
 */
#pragma once
// The E400 card configuration page ("DAQ-E400 Continuous AI/AO configuration"): Single-Point
// AI, Continuous AI and Continuous AO on the E400 cards.

#include "viruveza/wizard/wiz_parameter_page.h"

// Forward declarations are enough here because the page holds only pointers to these widgets.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doz::wizard {

// Only named here: cfg() returns a reference, so this header does not need the full type.
class R4aCardCfgModel;

class CWizR4aCardCfg : public CWizParameterPage {
    Q_OBJECT
public:
    explicit CWizR4aCardCfg(CMainWizard& sheet);

    QGroupBox* Grp_Card;
    QComboBox* Cmb_SubType;
    QLineEdit* Edt_CardIndex;
    QRadioButton* Rad_SingleChannel;
    QRadioButton* Rad_MultiChannels;
    QLineEdit* Edt_Channel;
    QPushButton* Btn_ChannelsSetting;
    QLineEdit* Edt_ScanCount;
    QLineEdit* Edt_SampleInterval;
    QLineEdit* Edt_ScanInterval;
    QLineEdit* Edt_Iteration;
    QComboBox* Cmb_Clock;
    QComboBox* Cmb_ConversionSource;
    QComboBox* Cmb_DataFormat;
    QRadioButton* Rad_ToBuffer;
    QRadioButton* Rad_ToFile;
    QLineEdit* Edt_DataFile;
    QCheckBox* Chk_DoubleBuffer;
    QCheckBox* Chk_Sync;
    QCheckBox* Chk_AutoReset;
    QPushButton* Btn_Advanced;

protected:
    void showModel() override;

private:
    R4aCardCfgModel& cfg();
    // The model's answer to an edit, then every control as the model now has it.
    void apply(const EditOutcome& outcome);

    void Edt_CardIndexChange(const QString& text);
    // Takes no argument, so it has to read the radio buttons' checked state itself.
    void Rad_ChannelModeClick();
    void Edt_ChannelChange(const QString& text);
    void Edt_ScanCountChange(const QString& text);
    void Edt_SampleIntervalChange(const QString& text);
    void Edt_ScanIntervalChange(const QString& text);
    void Edt_IterationChange(const QString& text);
    void Cmb_ClockChange(int position);
    void Cmb_ConversionSourceChange(int position);
    void Cmb_DataFormatChange(int position);
    // Like Rad_ChannelModeClick, it gets no argument and must read the radio buttons itself.
    void Rad_DestinationClick();
    void Edt_DataFileChange(const QString& text);
    void Chk_DoubleBufferClick(bool checked);
    void Chk_SyncClick(bool checked);
    void Chk_AutoResetClick(bool checked);
    void Btn_ChannelsSettingClick();
    void Btn_AdvancedClick();
};

} // namespace doz::wizard
