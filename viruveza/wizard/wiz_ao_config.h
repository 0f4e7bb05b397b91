/*
 * Declares the analog output page as a CWizParameterPage. Its public control pointers are set by
 * the constructor. showModel copies the model into those controls, and one private handler per
 * control sends user changes to the AoConfigModel returned by aoModel.
 */
#pragma once
// The classic Analog Output page ("AO Configuration").

#include "viruveza/wizard/wiz_parameter_page.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace doz::wizard {

class AoConfigModel;

class CWizAOConfig : public CWizParameterPage {
    Q_OBJECT
public:
    explicit CWizAOConfig(CMainWizard& sheet);

    QComboBox* Cmb_SubType;
    QComboBox* Cmb_OutputMode;
    QLabel* Lbl_OutputMode;
    QLineEdit* Edt_CardIndex;
    QLineEdit* Edt_Channel;
    QLineEdit* Edt_RefVoltage;
    QLineEdit* Edt_OutputValue;
    QLabel* Lbl_OutputUnit;

protected:
    void showModel() override;

private:
    AoConfigModel& aoModel();
    void Cmb_SubTypeChange(int position);
    void Cmb_OutputModeChange(int position);
    void Edt_CardIndexChange(const QString& text);
    void Edt_ChannelChange(const QString& text);
    void Edt_RefVoltageChange(const QString& text);
    void Edt_OutputValueChange(const QString& text);
};

} // namespace doz::wizard
