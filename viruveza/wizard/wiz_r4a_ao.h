/*
 * Declares the analog output page: public control pointers that its constructor creates and lays
 * out, and private handlers that pass each change to the R4aAoModel.
 */
#pragma once
// The E400 Analog Output page ("Property Page").

#include "viruveza/wizard/wiz_parameter_page.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doz::wizard {

class R4aAoModel;

class CWizR4aAO : public CWizParameterPage {
    Q_OBJECT
public:
    explicit CWizR4aAO(CMainWizard& sheet);

    QComboBox* Cmb_SubType;
    QLineEdit* Edt_CardIndex;
    QRadioButton* Rad_SingleChannel;
    QRadioButton* Rad_MultiChannels;
    QLineEdit* Edt_Channel;
    QPushButton* Btn_ChannelsSetting;
    // One edit per output value; edit n is bound to field Output0 + n.
    std::array<QLineEdit*, 8> Edt_Output;

protected:
    void showModel() override;

private:
    R4aAoModel& aoModel();
    void Edt_CardIndexChange(const QString& text);
    // Both radios share this handler, and the checked state of Rad_MultiChannels decides the mode.
    void Rad_ChannelModeClick();
    void Edt_ChannelChange(const QString& text);
    void Edt_OutputChange(int edit, const QString& text);
    void Btn_ChannelsSettingClick();
};

} // namespace doz::wizard
