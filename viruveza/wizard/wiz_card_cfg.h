#pragma once
// CWizCardCfg: "AI Polling/ContOP Configuration", the classic page of Single-Point AI,
// Continuous AI, Continuous DI and Continuous DO. The controls mirror CardCfgModel.

#include "viruveza/wizard/wiz_parameter_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doz::wizard {

class CardCfgModel;

class CWizCardCfg : public CWizParameterPage {
    Q_OBJECT
public:
    CWizCardCfg(int index, CMainWizard& sheet, PagePlatform platform = systemPagePlatform());

    QGroupBox* Grp_Card;
    QLineEdit* Edit_CardIndex;
    QComboBox* Cmb_SubType;
    QRadioButton* Rad_Single;
    QRadioButton* Rad_Scan;
    QLabel* Lbl_Channel;
    QLineEdit* Edit_Channel;
    QLabel* Lbl_Rate;
    QLineEdit* Edit_Rate;
    QLabel* Lbl_RateUnit;
    QLabel* Lbl_Count;
    QLineEdit* Edit_ReadCount;
    QLineEdit* Edit_Iteration;
    QRadioButton* Rad_Bipolar;
    QRadioButton* Rad_Unipolar;
    QComboBox* Cmb_AdRange;
    QComboBox* Cmb_Clock;
    QComboBox* Cmb_DataFormat;
    QRadioButton* Rad_ToBuffer;
    QRadioButton* Rad_ToFile;
    QLineEdit* Edit_DataFile;
    QCheckBox* Chk_DoubleBuffer;
    QCheckBox* Chk_Sync;
    QComboBox* Cmb_BufferCount;
    QPushButton* Btn_Advanced;

    void Btn_AdvancedClick();

protected:
    void showModel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CardCfgModel& cfg();
    void connectHandlers();
    // Runs a handler of the model unless the page is writing its own controls.
    template <typename Handler> void handle(Handler handler);
};

} // namespace doz::wizard
