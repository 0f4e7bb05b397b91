#pragma once
// The Qt pages of the advanced device settings sheet: each binds its controls to the values of
// its page model and asks the model which controls the user can act on.

#include "viruveza/cardpages/classic_analog_pages.h"
#include "viruveza/cardpages/classic_digital_pages.h"
#include "viruveza/cardpages/count_edits.h"

#include <QWidget>

#include <functional>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace doz::cardpages {

class CAdvCardSetPage : public QWidget {
    Q_OBJECT
public:
    CAdvCardSetPage(const SheetWords& words, const char* caption);

    virtual void setUp(const AdvancedValues& values, std::uint16_t adRange) = 0;
    virtual void result(AdvancedValues& values) const = 0;
    // The checks of leaving the page; false keeps the user on it (the page has beeped,
    // shown its message and moved the focus).
    virtual bool leave() { return true; }

signals:
    // The page's OK state changed (the M650 scan interval while typing).
    void okAllowed(bool allowed);

protected:
    // Controls into the page's values and the enabling rules onto the controls.
    virtual void refresh() = 0;

    // A count edit: checked on every change, its value handed to `store`. On leaving, an
    // empty edit keeps the focus, and one whose too-large value was cut gets the focus back
    // with its text selected.
    void watchCount(QLineEdit* edit, CountRule rule, std::function<void(std::uint16_t)> store);
    bool eventFilter(QObject* watched, QEvent* event) override;

    const SheetWords words_;
    bool updating_ = false;

private:
    // Keeps the focus in a count edit being left empty or after a cut; true when kept.
    bool countKept(QLineEdit* edit);

    // The count edits whose value was cut since they were last left.
    std::map<const QObject*, bool> countsCut_;
};

class CAdvCardSet_M610 : public CAdvCardSetPage {
    Q_OBJECT
public:
    explicit CAdvCardSet_M610(const SheetWords& words);
    void setUp(const AdvancedValues& values, std::uint16_t adRange) override;
    void result(AdvancedValues& values) const override;
    bool leave() override;

    QCheckBox* Chk_PreTrigger;
    QLineEdit* Edit_DataCount;

protected:
    void refresh() override;

private:
    M610Page page_;
};

class CAdvCardSet_M650 : public CAdvCardSetPage {
    Q_OBJECT
public:
    explicit CAdvCardSet_M650(const SheetWords& words);
    void setUp(const AdvancedValues& values, std::uint16_t adRange) override;
    void result(AdvancedValues& values) const override;
    bool leave() override;

    QLineEdit* Edit_ScanInterval;
    QRadioButton* Rad_LocalGround;
    QRadioButton* Rad_UserCommon;
    QRadioButton* Rad_SingleEnded;
    QRadioButton* Rad_Differential;
    QComboBox* Cmb_TriggerMode;
    QCheckBox* Chk_Retrigger;
    QCheckBox* Chk_MEnable;
    QLabel* Lbl_NScans;
    QLineEdit* Edit_NScans;
    QLineEdit* Edit_RetriggerNumber;
    QLineEdit* Edit_MScans;
    QRadioButton* Rad_NegativeEdge;
    QRadioButton* Rad_PositiveEdge;
    QRadioButton* Rad_DelaySamples;
    QRadioButton* Rad_DelayTimeBase;

protected:
    void refresh() override;

private:
    void show();
    M650Page page_;
};

class CAdvCardSet_M660 : public CAdvCardSetPage {
    Q_OBJECT
public:
    explicit CAdvCardSet_M660(const SheetWords& words);
    void setUp(const AdvancedValues& values, std::uint16_t adRange) override;
    void result(AdvancedValues& values) const override;

    QRadioButton* Rad_SingleEnded;
    QRadioButton* Rad_Differential;
    QComboBox* Cmb_TriggerMode;
    QLineEdit* Edit_PostCount;
    QRadioButton* Rad_DigitalPositive;
    QRadioButton* Rad_DigitalNegative;
    QRadioButton* Rad_ExternalPositive;
    QRadioButton* Rad_ExternalNegative;
    QCheckBox* Chk_ExternalGate;
    QCheckBox* Chk_Burst;
    QCheckBox* Chk_SampleHold;
    QLineEdit* Edit_BurstNumber;

protected:
    void refresh() override;

private:
    void show();
    M660Page page_;
};

class CAdvCardSet_S720 : public CAdvCardSetPage {
    Q_OBJECT
public:
    explicit CAdvCardSet_S720(const SheetWords& words);
    void setUp(const AdvancedValues& values, std::uint16_t adRange) override;
    void result(AdvancedValues& values) const override;

    QComboBox* Cmb_TriggerMode;
    QComboBox* Cmb_TriggerSource;
    QLineEdit* Edit_PostCount;
    QLineEdit* Edit_TriggerLevel;
    QRadioButton* Rad_PositiveSlope;
    QRadioButton* Rad_NegativeSlope;
    QRadioButton* Rad_ClockLower;
    QRadioButton* Rad_ClockHigher;

protected:
    void refresh() override;

private:
    void show();
    S720Page page_;
};

class CAdvCardSet_D210 : public CAdvCardSetPage {
    Q_OBJECT
public:
    explicit CAdvCardSet_D210(const SheetWords& words);
    void setUp(const AdvancedValues& values, std::uint16_t adRange) override;
    void result(AdvancedValues& values) const override;

    QCheckBox* Chk_WaitTrigger;
    QRadioButton* Rad_ItrgRising;
    QRadioButton* Rad_ItrgFalling;
    QRadioButton* Rad_IreqRising;
    QRadioButton* Rad_IreqFalling;
    QCheckBox* Chk_OutputRequest;

protected:
    void refresh() override;

private:
    void show();
    D210Page page_;
};

class CAdvCardSet_D260 : public CAdvCardSetPage {
    Q_OBJECT
public:
    explicit CAdvCardSet_D260(const SheetWords& words);
    void setUp(const AdvancedValues& values, std::uint16_t adRange) override;
    void result(AdvancedValues& values) const override;

    QCheckBox* Chk_Wait;
    QCheckBox* Chk_Terminator;
    QRadioButton* Rad_RequestRising;
    QRadioButton* Rad_RequestFalling;
    QRadioButton* Rad_AckRising;
    QRadioButton* Rad_AckFalling;
    QRadioButton* Rad_TriggerRising;
    QRadioButton* Rad_TriggerFalling;
    QCheckBox* Chk_ClearFifo;
    QCheckBox* Chk_DisableInput;
    QLineEdit* Edit_Threshold;

protected:
    void refresh() override;

private:
    void show();
    D260Page page_;
};

} // namespace doz::cardpages
