#pragma once
// AdvCardSet_E400: the "DAQ-E400" page of the advanced device settings sheet. It binds its
// controls to the working values of the trigger page model and asks the model which controls
// the user can act on.

#include "viruveza/cardpages/e400_trigger_page.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace doz::cardpages {

class AdvCardSet_E400 : public QWidget {
    Q_OBJECT
public:
    explicit AdvCardSet_E400(const SheetWords& words);

    void setUp(const E400TriggerValues& values);
    // Packs the working values into `values`, which hold what the wizard page handed in.
    void result(E400TriggerValues& values) const;

    QComboBox* Cmb_TriggerMode;
    QComboBox* Cmb_TriggerSource;
    QCheckBox* Chk_Retrigger;
    QCheckBox* Chk_SecondEnable;
    QLabel* Lbl_NScans;
    QLineEdit* Edit_NScans;
    QLineEdit* Edit_RetriggerNumber;
    QLabel* Lbl_SecondCount;
    QLineEdit* Edit_SecondCount;
    QComboBox* Cmb_Delay2Source;
    QRadioButton* Rad_NegativeEdge;
    QRadioButton* Rad_PositiveEdge;
    QGroupBox* Grp_Delay;
    QRadioButton* Rad_DelaySamples;
    QRadioButton* Rad_DelayTimeBase;
    QComboBox* Cmb_CounterSource;
    QGroupBox* Grp_AnalogTrigger;
    QComboBox* Cmb_AnalogSource;
    QComboBox* Cmb_Condition;
    QLineEdit* Edit_HighLevel;
    QLineEdit* Edit_LowLevel;
    QComboBox* Cmb_StopMode;

private:
    // The working values onto the controls, with the model's rules, without their handlers.
    void refresh();
    // A control's change: `change` updates the working value, then everything is refreshed.
    void changed(const std::function<void()>& change);
    void watchList(QComboBox* list, E400List which, std::uint16_t E400TriggerPage::*field);
    void watchCount(QLineEdit* edit, std::uint16_t E400TriggerPage::*field);
    void checkLevel(QLineEdit* edit, bool high, bool typing);

    const SheetWords words_;
    E400TriggerPage page_;
    bool updating_ = false;
};

} // namespace doz::cardpages
